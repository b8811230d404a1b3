/*
 * Compares, sorts and case-maps text in the program's locale. The settings and the ICU collators
 * built from them live in one state object, created on the first call that needs it. A comparison
 * or a sort key turns its option bits into a collator index, takes the cached collator or opens
 * it, and hands the text to ICU. Replacing the comparison locale closes the cached collators and
 * advances a generation number. The case mappings use neither the state nor the locale, and work
 * on one character at a time so that the length is kept.
 */
#include "core/socle/Locale.h"
#include "core/socle/CleTriLocale.h"

#include "core/socle/ClasseFinalisable.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Icu.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

// Word sort: hyphen and apostrophe ignorable at every level; a tie between texts that
// hold them is broken by the string sort.
constexpr char16_t RegleTriMots[] = u"&[last tertiary ignorable]=\\-=\\'";

// Eight collators: the two case and accent bits, times word or string sort.
constexpr std::size_t NombreCollateurs = 8;

// Bits 0 and 1 keep their places and the string sort flag moves to bit 2, so indexes below 4 are
// word sorts: options 3 give 3, options 0x1003 give 7. The mask drops other bits, which keeps the
// index inside the array.
std::size_t IndiceCollateur(uint32_t AOptions) {
    return (AOptions & 0x3) | ((AOptions & OptionComparaisonTriChaines) ? 4 : 0);
}

// The caller owns the collator returned. A fallback warning from ucol_open is not a failure, so a
// locale ICU has no data for gets the fallback order instead of raising.
UCollator *CreerCollateur(const QByteArray &ALocale, std::size_t AIndice) {
    UErrorCode e = U_ZERO_ERROR;
    UCollator *base = ucol_open(ALocale.constData(), &e);
    if (U_FAILURE(e)) LeverErreurIcu("ucol_open", e);
    UCollator *c = base;
    if (AIndice < 4) {
        int32_t longueur = 0;
        // The rules belong to base, so they are copied into a string of our own before base is
        // closed. They go first, which keeps the locale's own tailoring under the word sort rule.
        const UChar *regles = ucol_getRules(base, &longueur);
        const QString toutes =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(regles), longueur) +
            QString::fromUtf16(RegleTriMots);
        UParseError pe;
        c = ucol_openRules(Icu(toutes), LongueurIcu(toutes), UCOL_DEFAULT, UCOL_DEFAULT, &pe, &e);
        ucol_close(base);
        if (U_FAILURE(e)) LeverErreurIcu("ucol_openRules", e);
    }
    // The two low bits of the index have the values of the option flags, so they can be tested
    // with the same constants. Index 1 compares at secondary strength (accents count, case does
    // not), index 3 at primary strength (neither counts).
    const bool sansCasse = AIndice & OptionComparaisonSansCasse;
    const bool sansAccents = AIndice & OptionComparaisonSansAccents;
    UColAttributeValue force = UCOL_TERTIARY;
    if (sansAccents)
        force = UCOL_PRIMARY;
    else if (sansCasse)
        force = UCOL_SECONDARY;
    ucol_setStrength(c, force);
    // Accents ignored but case counting: the case level sits above the primary one.
    ucol_setAttribute(c, UCOL_CASE_LEVEL, sansAccents && !sansCasse ? UCOL_ON : UCOL_OFF, &e);
    // Normalisation makes an accented letter equal to its decomposed form, letter plus combining
    // accent. ICU calls do nothing once the error code holds a failure, so one test covers both
    // attributes.
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &e);
    if (U_FAILURE(e)) {
        ucol_close(c);
        LeverErreurIcu("ucol_setAttribute", e);
    }
    return c;
}

// The settings and the collators built for them.
class TEtatLocale {
public:
    TEtatLocale() : FParametres(TParametresLocale::Francais()) {
        FLocaleIcu = FParametres.LocaleComparaison.toLatin1();
    }
    ~TEtatLocale() { FermerCollateurs(); }

    const TParametresLocale &Parametres() const { return FParametres; }

    // The old locale must be compared before FParametres is overwritten. A change of separators or
    // formats alone keeps the collators and the generation, as neither depends on them.
    void Definir(const TParametresLocale &AParametres) {
        const bool autreLocale = AParametres.LocaleComparaison != FParametres.LocaleComparaison;
        FParametres = AParametres;
        if (autreLocale) {
            std::lock_guard verrou(FVerrou);
            FLocaleIcu = FParametres.LocaleComparaison.toLatin1();
            FermerCollateurs();
            FGeneration.fetch_add(1, std::memory_order_release);
        }
    }
    uint32_t Generation() const { return FGeneration.load(std::memory_order_acquire); }

    // Built on first use and kept until the locale changes: opening a collator costs far
    // more than many comparisons.
    UCollator *Collateur(std::size_t AIndice) {
        // Fast path without the lock: the acquire load pairs with the release store below, so a
        // thread that sees the pointer sees a fully built collator. The second load, under the
        // lock, stops two threads from opening the same one twice. The pointer stays owned by this
        // object and dies at the next locale change.
        UCollator *c = FCollateurs[AIndice].load(std::memory_order_acquire);
        if (c) return c;
        std::lock_guard verrou(FVerrou);
        c = FCollateurs[AIndice].load(std::memory_order_relaxed);
        if (!c) {
            // If this raises, the slot stays null and the lock is released, so the next call tries
            // again.
            c = CreerCollateur(FLocaleIcu, AIndice);
            FCollateurs[AIndice].store(c, std::memory_order_release);
        }
        return c;
    }

private:
    void FermerCollateurs() {
        for (auto &c : FCollateurs)
            if (UCollator *p = c.exchange(nullptr)) ucol_close(p);
    }

    TParametresLocale FParametres;
    QByteArray FLocaleIcu;
    std::mutex FVerrou;
    std::array<std::atomic<UCollator *>, NombreCollateurs> FCollateurs{};
    std::atomic<uint32_t> FGeneration{0};
};

class TLocaleProgramme : public TClasseFinalisable {
public:
    static TEtatLocale *Etat() {
        if (!FEtat) {
            FEtat = new TEtatLocale;
            EnregistrerClasse<TLocaleProgramme>();
        }
        return FEtat;
    }

    // Clearing the pointer matters: a later call to Etat then builds a new state, with the French
    // settings, instead of using a deleted one.
    static void Finaliser() {
        delete FEtat;
        FEtat = nullptr;
    }

private:
    static inline TEtatLocale *FEtat = nullptr;
};

int32_t Signe(UCollationResult AResultat) {
    return AResultat == UCOL_LESS ? -1 : AResultat == UCOL_GREATER ? 1 : 0;
}

bool ContientTiretOuApostrophe(QStringView ATexte) {
    return ATexte.contains(u'-') || ATexte.contains(u'\'');
}

// The simple mapping of each character; ASCII, the common case, skips ICU.
template <bool AMajuscules> UChar32 Correspondance(UChar32 ACaractere) {
    if (ACaractere < 0x80) {
        if (AMajuscules && ACaractere >= 'a' && ACaractere <= 'z') return ACaractere - 32;
        if (!AMajuscules && ACaractere >= 'A' && ACaractere <= 'Z') return ACaractere + 32;
        return ACaractere;
    }
    return AMajuscules ? u_toupper(ACaractere) : u_tolower(ACaractere);
}

// Writes exactly one output unit per input unit. A mapping that would change between one unit and
// a pair is refused and the original kept.
template <bool AMajuscules> QString Correspondre(QStringView ATexte) {
    QString r(ATexte.size(), Qt::Uninitialized);
    char16_t *sortie = reinterpret_cast<char16_t *>(r.data());
    const char16_t *t = ATexte.utf16();
    const qsizetype n = ATexte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = t[i];
        // The bound on i + 1 lets a lead surrogate end the text: it then falls through to the
        // single-unit case, which copies lone surrogates unchanged.
        if (U16_IS_LEAD(u) && i + 1 < n && U16_IS_TRAIL(t[i + 1])) {
            const UChar32 p = Correspondance<AMajuscules>(U16_GET_SUPPLEMENTARY(u, t[i + 1]));
            const bool paire = U_IS_SUPPLEMENTARY(p);
            sortie[i] = paire ? char16_t(U16_LEAD(p)) : u;
            sortie[i + 1] = paire ? char16_t(U16_TRAIL(p)) : t[i + 1];
            ++i;
            continue;
        }
        const UChar32 p = U16_IS_SURROGATE(u) ? u : Correspondance<AMajuscules>(u);
        sortie[i] = U_IS_BMP(p) ? char16_t(p) : u;
    }
    return r;
}

} // namespace

TParametresLocale TParametresLocale::Francais() {
    TParametresLocale p;
    p.LocaleComparaison = QStringLiteral("fr_FR");
    p.SeparateurDecimal = u',';
    p.SeparateurMilliers = QChar(0x00A0);
    p.SeparateurDate = u'/';
    p.SeparateurHeure = u':';
    p.FormatDateCourt = QStringLiteral("dd/MM/yyyy");
    p.FormatDateLong = QStringLiteral("dddd d MMMM yyyy");
    p.FormatHeureCourt = QStringLiteral("hh:nn");
    p.FormatHeureLong = QStringLiteral("hh:nn:ss");
    p.NomsJoursCourts = {QStringLiteral("dim."), QStringLiteral("lun."), QStringLiteral("mar."),
                         QStringLiteral("mer."), QStringLiteral("jeu."), QStringLiteral("ven."),
                         QStringLiteral("sam.")};
    p.NomsJoursLongs = {QStringLiteral("dimanche"), QStringLiteral("lundi"),
                        QStringLiteral("mardi"),    QStringLiteral("mercredi"),
                        QStringLiteral("jeudi"),    QStringLiteral("vendredi"),
                        QStringLiteral("samedi")};
    return p;
}

const TParametresLocale &ParametresLocale() { return TLocaleProgramme::Etat()->Parametres(); }

void DefinirParametresLocale(const TParametresLocale &AParametres) {
    TLocaleProgramme::Etat()->Definir(AParametres);
}

// Two steps: the collator for the options decides first, and a word sort that finds equality may
// then ask the string sort collator with the same case and accent bits.
int32_t ComparerTexteLocale(QStringView A, QStringView B, uint32_t AOptions) {
    TEtatLocale *l = TLocaleProgramme::Etat();
    const std::size_t k = IndiceCollateur(AOptions);
    int32_t r =
        Signe(ucol_strcoll(l->Collateur(k), Icu(A), LongueurIcu(A), Icu(B), LongueurIcu(B)));
    // "co-op" and "coop" are equal in the word sort, so the collator at k | 4 separates them.
    // Texts without hyphen or apostrophe skip this second comparison, since the two collators
    // differ by those characters only.
    if (r == 0 && k < 4 && (ContientTiretOuApostrophe(A) || ContientTiretOuApostrophe(B)))
        r = Signe(
            ucol_strcoll(l->Collateur(k | 4), Icu(A), LongueurIcu(A), Icu(B), LongueurIcu(B)));
    return r;
}

int32_t ComparerTexteSansCasseNiAccents(QStringView A, QStringView B) {
    return ComparerTexteLocale(A, B, OptionComparaisonSansCasse | OptionComparaisonSansAccents);
}

// The key comes from the first collator alone, without the tie-break of ComparerTexteLocale: in a
// word sort "co-op" and "coop" share one key.
QByteArray CleTriTexteLocale(QStringView ATexte, uint32_t AOptions) {
    const UCollator *c = TLocaleProgramme::Etat()->Collateur(IndiceCollateur(AOptions));
    QByteArray r(64, Qt::Uninitialized);
    for (;;) {
        const int32_t n = ucol_getSortKey(c, Icu(ATexte), LongueurIcu(ATexte),
                                          reinterpret_cast<uint8_t *>(r.data()), int32_t(r.size()));
        // ucol_getSortKey answers the full length needed even when the buffer is too small. A key
        // of 100 bytes fails the first pass at 64, then fits exactly on the second.
        if (n <= r.size()) {
            // The key ends with its terminating zero, which equal keys share.
            r.truncate(n);
            return r;
        }
        r.resize(n);
    }
}

// Sort keys compare meaningfully only when made under the same locale, so a number different from
// the one noted with a key means that the key must be made again.
uint32_t GenerationLocaleComparaison() { return TLocaleProgramme::Etat()->Generation(); }

QChar MajusculeCaractere(QChar ACaractere) {
    const char16_t u = ACaractere.unicode();
    // Half of a surrogate pair is not a character by itself and comes back unchanged; Majuscules
    // handles whole pairs.
    if (U16_IS_SURROGATE(u)) return ACaractere;
    const UChar32 p = Correspondance<true>(u);
    return U_IS_BMP(p) ? QChar(char16_t(p)) : ACaractere;
}

QString Majuscules(QStringView ATexte) { return Correspondre<true>(ATexte); }

QString Minuscules(QStringView ATexte) { return Correspondre<false>(ATexte); }
