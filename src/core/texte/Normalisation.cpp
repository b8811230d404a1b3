/*
 * Folds text for comparison, display or file names, using ICU for normal forms and numeric
 * properties. ReplierChaine checks its options, then runs the chosen steps in a fixed order, each
 * taking the previous one's result. The character-wise steps go through ParCaractere, which hands
 * whole code points to a small function, while the normal forms work on the whole text. The other
 * public functions are built on these steps or on plain replacements.
 */
#include "core/texte/Normalisation.h"

#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Icu.h"
#include "core/socle/Locale.h"
#include "core/texte/Encodage.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <cerrno>

namespace {

// Any bit outside this set makes ReplierChaine refuse the call, so a new option must be added here
// as well as in the header.
constexpr uint32_t OptionsRepliConnues = ReplierZoneCompatibilite | ReplierPrecomposes |
                                         ReplierDecomposes | ReplierChiffres | ReplierLigatures;

using TInstanceNormalisation = const UNormalizer2 *(*)(UErrorCode *);

// The instance returned is a singleton owned by ICU and must not be freed.
const UNormalizer2 *Normaliseur(TInstanceNormalisation AInstance) {
    UErrorCode e = U_ZERO_ERROR;
    const UNormalizer2 *n = AInstance(&e);
    if (U_FAILURE(e)) LeverErreurIcu("unorm2_getInstance", e);
    return n;
}

QString Normaliser(const QString &ATexte, TInstanceNormalisation AInstance) {
    const UNormalizer2 *n = Normaliseur(AInstance);
    return TexteIcu(ATexte.size() + 8, "unorm2_normalize",
                    [&](UChar *ASortie, int32_t ACapacite, UErrorCode *AErreur) {
                        return unorm2_normalize(n, Icu(ATexte), LongueurIcu(ATexte), ASortie,
                                                ACapacite, AErreur);
                    });
}

// Applies AFonction to each character (a surrogate pair as one); AFonction appends the
// character's replacement to the result.
template <class F> QString ParCaractere(const QString &ATexte, F AFonction) {
    QString r;
    r.reserve(ATexte.size());
    const qsizetype n = ATexte.size();
    for (qsizetype i = 0; i < n;) {
        UChar32 c = ATexte[i].unicode();
        qsizetype largeur = 1;
        // The bound is tested before the next unit is read; an unpaired surrogate is passed on
        // alone with a width of 1.
        if (U16_IS_LEAD(c) && i + 1 < n && U16_IS_TRAIL(ATexte[i + 1].unicode())) {
            c = U16_GET_SUPPLEMENTARY(c, ATexte[i + 1].unicode());
            largeur = 2;
        }
        AFonction(c, QStringView(ATexte).mid(i, largeur), r);
        i += largeur;
    }
    return r;
}

// Normalising a single character keeps its neighbours out of it, so nothing around it is composed
// by accident.
QString FormeCompatible(QStringView ACaractere) {
    return Normaliser(ACaractere.toString(), unorm2_getNFKCInstance);
}

// These characters have a compatibility decomposition that spells their letters, U+FB01 giving
// "fi" for instance. Æ, Œ and ß have none, which is why Ligatures writes them out itself.
bool EstLigatureCompatible(UChar32 C) {
    return C == 0x0132 || C == 0x0133 || (C >= 0x01C4 && C <= 0x01CC) ||
           (C >= 0x01F1 && C <= 0x01F3) || (C >= 0xFB00 && C <= 0xFB06);
}

QString Ligatures(const QString &ATexte) {
    return ParCaractere(ATexte, [](UChar32 C, QStringView ACaractere, QString &R) {
        switch (C) {
        case 0x00C6: R += QLatin1String("AE"); return;
        case 0x00E6: R += QLatin1String("ae"); return;
        case 0x0152: R += QLatin1String("OE"); return;
        case 0x0153: R += QLatin1String("oe"); return;
        case 0x00DF: R += QLatin1String("ss"); return;
        default:
            if (EstLigatureCompatible(C))
                R += FormeCompatible(ACaractere);
            else
                R += ACaractere;
        }
    });
}

QString ZoneCompatibilite(const QString &ATexte) {
    return ParCaractere(ATexte, [](UChar32 C, QStringView ACaractere, QString &R) {
        // A full-width U+FF21 becomes "A"; characters outside the range are copied unchanged, even
        // when they have a compatibility form.
        if (C >= 0xF900 && C <= 0xFFEF)
            R += FormeCompatible(ACaractere);
        else
            R += ACaractere;
    });
}

QString Chiffres(const QString &ATexte) {
    return ParCaractere(ATexte, [](UChar32 C, QStringView ACaractere, QString &R) {
        const int32_t genre = u_getIntPropertyValue(C, UCHAR_NUMERIC_TYPE);
        // ASCII digits are already in their final form. The digit type also takes in superscripts
        // and circled digits, so U+00B2 gives "2", whereas a fraction such as ½ is of another type
        // and stays.
        if (C >= 0x80 && (genre == U_NT_DECIMAL || genre == U_NT_DIGIT)) {
            const double v = u_getNumericValue(C);
            // The bounds ensure that exactly one character from 0 to 9 is written, and exclude the
            // negative value ICU returns for no number.
            if (v >= 0 && v <= 9) {
                R += QChar(char16_t(u'0' + int(v)));
                return;
            }
        }
        R += ACaractere;
    });
}

} // namespace

QString ReplierChaine(const QString &ATexte, uint32_t AOptions) {
    const bool composes = AOptions & ReplierPrecomposes;
    const bool decomposes = AOptions & ReplierDecomposes;
    // The checks come before any step, so a refused combination never gives a partly folded text.
    if (AOptions == 0 || (AOptions & ~OptionsRepliConnues) || (composes && decomposes) ||
        ((AOptions & ReplierLigatures) && (composes || decomposes)))
        throw ExceptionErreurSysteme(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS), EINVAL,
            QStringLiteral("FoldString"));
    QString r = ATexte;
    // The normal forms come last so that they also cover what the earlier steps wrote: U+FF21
    // followed by U+0301 first becomes "A" and the accent, then "Á" with ReplierPrecomposes.
    if (AOptions & ReplierZoneCompatibilite) r = ZoneCompatibilite(r);
    if (AOptions & ReplierChiffres) r = Chiffres(r);
    if (AOptions & ReplierLigatures) r = Ligatures(r);
    if (decomposes) r = Normaliser(r, unorm2_getNFDInstance);
    if (composes) r = Normaliser(r, unorm2_getNFCInstance);
    return r;
}

QString SupprimerAccents(const QString &ATexte) {
    QString r = ReplierChaine(ATexte, ReplierDecomposes);
    // "é" has become "e" and U+0301, of which only the "e" remains. A letter without a
    // decomposition, such as "ø", is left as it is.
    r.removeIf([](QChar C) { return C.unicode() >= 0x0300 && C.unicode() <= 0x036F; });
    // Composing again restores what decomposition split but the removal did not touch, such as
    // Hangul syllables.
    return ReplierChaine(r, ReplierPrecomposes);
}

QString DevelopperLigatures(const QString &ATexte) {
    return ReplierChaine(ATexte, ReplierLigatures);
}

QString NormaliserITurc(const QString &ATexte) {
    QString r = ATexte;
    r.replace(QChar(0x0131), u'i').replace(QChar(0x0130), u'I');
    return r;
}

QString NormaliserPourComparaison(const QString &ATexte, uint32_t AOptions, bool ATurc) {
    // The dotless ı has no decomposition, so removing accents would not bring it to "i"; it needs
    // this step of its own.
    QString r = ATurc && AOptions != 0 ? NormaliserITurc(ATexte) : ATexte;
    if (AOptions & 0x2) r = SupprimerAccents(r);
    if (AOptions & 0x1) r = Minuscules(r);
    return r;
}

QString NomDeFichierAscii(const QString &ATexte) {
    // Ligatures are expanded before encoding because ASCII cannot hold them: "œuvre 1" becomes
    // "oeuvre 1", then "oeuvre_1".
    QString r = QString::fromLatin1(
        EncodageDePageDeCode(PageDeCodeAscii)->Encoder(DevelopperLigatures(ATexte)));
    r.replace(u' ', u'_');
    // Forbidden characters are removed, not replaced, so "a:b" gives "ab" and a name made only of
    // them gives an empty text.
    r.removeIf([](QChar C) { return QStringView(u"?*,\"~/\\<>:|").contains(C); });
    return r;
}
