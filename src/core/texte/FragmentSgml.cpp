/*
 * Converts between plain text and text holding SGML references, and builds HTML from plain text.
 * The fixed encoder and decoder treat four markup characters through ordered replacements over the
 * whole text, while DecoderEntites and EncoderNonRepresentables resolve names and characters
 * through a table given by the caller. Text positions passed between the functions count from 1,
 * and a search result of 0 means not found. CodePoint and RemplacerCaractere serve
 * EncoderNonRepresentables, so that a surrogate pair is compared and replaced as one character.
 */
#include "core/texte/FragmentSgml.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/texte/Chaine.h"
#include "core/texte/Encodage.h"
#include "core/texte/EntiteSgml.h"

#include <QHash>
#include <QList>

TAV_RESSOURCE(FragmentSgml, RS_EntiteNonTerminee_S,
              "Une entité n'est pas terminée dans la chaîne \"%0:s\".")
TAV_RESSOURCE(FragmentSgml, RS_DifferenceNonTrouvee, "Erreur de conversion UTF-16 vers UCS-4.")

namespace {

// Both positions count from 1 and frame the name: in "a&lt;b", Debut is 2 and Fin is 5, so the
// name starts at 3 and has 5 - 2 - 1 = 2 characters.
struct TReference {
    qsizetype Debut; // position of "&"
    qsizetype Fin;   // position of ";"
};

// The code point at APosition and its code units.
char32_t CodePoint(const QString &ATexte, qsizetype APosition, qsizetype &ALargeur) {
    const QChar c = ATexte[APosition - 1];
    // As APosition counts from 1, ATexte[APosition] is the unit after c; the size test keeps that
    // read inside the text when a high surrogate comes last.
    if (c.isHighSurrogate() && APosition < ATexte.size() && ATexte[APosition].isLowSurrogate()) {
        ALargeur = 2;
        return QChar::surrogateToUcs4(c, ATexte[APosition]);
    }
    // A lone surrogate is returned as its own value with a width of 1, so a caller's walk still
    // advances.
    ALargeur = 1;
    return c.unicode();
}

// Every occurrence of the character ACodePoint (whole characters only: a lone surrogate
// never matches half of a pair) replaced by ARemplacement.
QString RemplacerCaractere(const QString &ATexte, char32_t ACodePoint,
                           const QString &ARemplacement) {
    QString r;
    for (qsizetype p = 1, largeur = 1; p <= ATexte.size(); p += largeur) {
        if (CodePoint(ATexte, p, largeur) == ACodePoint)
            r += ARemplacement;
        else
            r += SousChaine(ATexte, p, largeur);
    }
    return r;
}

} // namespace

QString EncoderEntitesSgml(const QString &ATexte, bool AAvecGuillemets) {
    // "&" goes first: replaced later, it would turn a freshly written "&lt;" into "&amp;lt;".
    QString r = RemplacerTout(ATexte, QStringLiteral("&"), QStringLiteral("&amp;"));
    r = RemplacerTout(r, QStringLiteral("<"), QStringLiteral("&lt;"));
    r = RemplacerTout(r, QStringLiteral(">"), QStringLiteral("&gt;"));
    if (AAvecGuillemets) r = RemplacerTout(r, QStringLiteral("\""), QStringLiteral("&quot;"));
    return r;
}

QString DecoderEntitesSgml(const QString &ATexte, bool AAvecGuillemets) {
    QString r = ATexte;
    if (AAvecGuillemets) r = RemplacerTout(r, QStringLiteral("&quot;"), QStringLiteral("\""));
    r = RemplacerTout(r, QStringLiteral("&gt;"), QStringLiteral(">"));
    r = RemplacerTout(r, QStringLiteral("&lt;"), QStringLiteral("<"));
    // Decoded any earlier, the "&amp;" of "&amp;lt;" would leave "&lt;" for the next replacement,
    // which would wrongly give "<".
    return RemplacerTout(r, QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString DecoderEntites(const QString &ATexte, const TEntitesSgml &AEntites, bool AGarderAscii) {
    // The whole text is scanned before any name is resolved, so that an unterminated
    // reference is reported first.
    QList<TReference> references;
    // The search resumes after the ";", so a second "&" met before it belongs to the name: "a & b
    // &lt;" holds one reference, named " b &lt".
    for (qsizetype p = PositionDepuis(QStringLiteral("&"), ATexte, 1); p > 0;) {
        const qsizetype fin = PositionDepuis(QStringLiteral(";"), ATexte, p + 1);
        if (fin == 0)
            throw Exception(Format(
                ChargerChaineRessourceTraduite(FragmentSgml_RS_EntiteNonTerminee_S), ATexte));
        references.append({p, fin});
        p = PositionDepuis(QStringLiteral("&"), ATexte, fin + 1);
    }
    if (references.isEmpty()) return ATexte;
    // Each distinct name resolved once; a kept reference maps to itself.
    QHash<QString, QString> remplacements;
    for (const TReference &ref : std::as_const(references)) {
        const QString nom = SousChaine(ATexte, ref.Debut + 1, ref.Fin - ref.Debut - 1);
        if (remplacements.contains(nom)) continue;
        const TPtr<IEntiteSgml> e = AEntites.ChercherEntiteParNom(nom);
        // With AGarderAscii, a reference to character 60 keeps its own spelling, so escaped markup
        // stays escaped, while one to character 233 is decoded.
        remplacements.insert(nom, AGarderAscii && e->GetCodePoint() < 128 ? u'&' + nom + u';'
                                                                          : e->GetCaractere());
    }
    // One pass over the text: what a replacement writes is never read again, so that
    // "&amp;lt;" gives "&lt;" and "&#38;amp;" gives "&amp;".
    QString r;
    // Position of the first character not yet copied. For "a&lt;b" the loop copies "a", adds the
    // replacement and sets suite to 6, which leaves "b" for the return.
    qsizetype suite = 1;
    for (const TReference &ref : std::as_const(references)) {
        r += SousChaine(ATexte, suite, ref.Debut - suite);
        r += remplacements.value(SousChaine(ATexte, ref.Debut + 1, ref.Fin - ref.Debut - 1));
        suite = ref.Fin + 1;
    }
    // The count asked for is the full size, more than what remains once a reference was met; this
    // relies on SousChaine stopping at the end of the text.
    return r + SousChaine(ATexte, suite, ATexte.size());
}

QString EncoderNonRepresentables(const QString &ATexte, const TEncodage *AEncodage,
                                 const TEntitesSgml &AEntites) {
    QString texte = ATexte;
    // Each round converts the text, finds the first character that came back different and
    // replaces it everywhere. The loop ends when a conversion gives the text back unchanged.
    for (;;) {
        const QString converti = ConvertirParEncodage(texte, AEncodage);
        if (converti == texte) return texte;
        char32_t different = 0;
        bool trouve = false;
        // Each text advances by the width of its own character, so the walks stay in step when a
        // pair in texte has come back as a single unit. If one text is merely the beginning of the
        // other, trouve stays false and the exception below is raised.
        for (qsizetype p = 1, q = 1, lp = 1, lq = 1; p <= texte.size() && q <= converti.size();
             p += lp, q += lq) {
            const char32_t a = CodePoint(texte, p, lp);
            if (a != CodePoint(converti, q, lq)) {
                different = a;
                trouve = true;
                break;
            }
        }
        const QString entite =
            trouve ? AEntites.ChercherEntiteParCaractere(different)->GetEntite() : QString();
        // An entity the encoding cannot hold either would be replaced for ever.
        if (!trouve || RemplacerCaractere(entite, different, QString()) != entite)
            throw Exception(ChargerChaineRessourceTraduite(FragmentSgml_RS_DifferenceNonTrouvee));
        texte = RemplacerCaractere(texte, different, entite);
    }
}

QString SautsDeLigneEnHtml(const QString &ATexte) {
    return RemplacerTout(ATexte, QStringLiteral("\r\n"), QStringLiteral("<br>\r\n"));
}

QString TexteEnHtml(const QString &ATexte) {
    // Escaping must come before the line breaks, or the "<br>" just added would become
    // "&lt;br&gt;".
    return SautsDeLigneEnHtml(EncoderEntitesSgml(ATexte, false));
}
