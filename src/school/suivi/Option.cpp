/*
 * Stores combinations of up to three options and tests how well one combination suits another. Two
 * tests exist: EstCompatibleAvec compares as many positions as the shorter combination has
 * options, CouvreOptionsDe as many as the longer one has. The list methods apply one of them to a
 * set of candidates and return sorted numbers without duplicates. Both tests rest on
 * ContientOption, which looks in all three fields, so the candidate's own order does not matter.
 */
#include "school/suivi/Option.h"

#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// ASCII letters only: an accented letter never equals its plain form, nor its capital.
bool EgalSansCasseAscii(const QString &A, const QString &B) {
    // Equal lengths are checked first, which keeps B[i] in range in the loop.
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t a = A[i].unicode(), b = B[i].unicode();
        // Adding 32 turns an ASCII capital into its small letter: "A" is 65 and "a" is 97.
        if (a >= u'A' && a <= u'Z') a = char16_t(a + 32);
        if (b >= u'A' && b <= u'Z') b = char16_t(b + 32);
        if (a != b) return false;
    }
    return true;
}

// Positions run from 0 to 2, and anything other than 0 or 1 gives Option3. Callers stay in range
// because NombreOptions is at most 3.
const QString &OptionDe(const TypeOption &A, int APosition) {
    return APosition == 0 ? A.Option1 : APosition == 1 ? A.Option2 : A.Option3;
}
} // namespace

int32_t TypeOption::NombreOptions() const {
    return int32_t(!Option1.isEmpty()) + int32_t(!Option2.isEmpty()) + int32_t(!Option3.isEmpty());
}

// An empty code counts as held, which lets CouvreOptionsDe run past the last option chosen.
bool TypeOption::ContientOption(const QString &ACode) const {
    return ACode.isEmpty() || EgalSansCasseAscii(ACode, Option1) ||
           EgalSansCasseAscii(ACode, Option2) || EgalSansCasseAscii(ACode, Option3);
}

bool TypeOption::EstCompatibleAvec(const TypeOption &AAutre) const {
    // With this holding A and B and AAutre holding B, C and D, n is 2: B is found, C is not, so
    // the result is false. Had AAutre held B, A and D, the result would be true, as D is not
    // looked at.
    const int32_t n = std::min(NombreOptions(), AAutre.NombreOptions());
    for (int32_t i = 0; i < n; ++i)
        if (!ContientOption(OptionDe(AAutre, i))) return false;
    return true;
}

bool TypeOption::CouvreOptionsDe(const TypeOption &AChoisie) const {
    // With this holding A and B and AChoisie holding A, B and C, n is 3 and C fails. The other way
    // round, the third field of the choice is empty and passes.
    const int32_t n = std::max(NombreOptions(), AChoisie.NombreOptions());
    for (int32_t i = 0; i < n; ++i)
        if (!ContientOption(OptionDe(AChoisie, i))) return false;
    return true;
}

TXiOption_Base::TXiOption_Base() : TXiClientServeur(u"TXiOption"_s) {
    FIndexOptions = CreerIndex(true, {u"Option1"_s, u"Option2"_s, u"Option3"_s});
    FIndexOption2 = CreerIndex(false, {u"Option2"_s, u"Option1"_s, u"Option3"_s});
    FIndexOption3 = CreerIndex(false, {u"Option3"_s, u"Option1"_s, u"Option2"_s});
}

uint32_t TXiOption::NumeroDeOptions(const QString &AOption1, const QString &AOption2,
                                    const QString &AOption3) const {
    // The key is compared field by field, so a combination stored as A, B is not found by asking
    // for B, A.
    const TypeOption cle{0, AOption1, AOption2, AOption3};
    return FIndexOptions->NumeroDeCle(&cle);
}

QString TXiOption::GetLibelle(uint32_t ANumero) const {
    const TypeOption *r = Get(ANumero);
    if (!r) return QString();
    QString texte;
    for (const QString *o : {&r->Option1, &r->Option2, &r->Option3}) {
        if (o->isEmpty()) continue;
        // The separator depends on the text built so far, not on the position: an empty Option1
        // followed by X and Y gives "X - Y".
        if (!texte.isEmpty()) texte += u" - "_s;
        texte += o->trimmed();
    }
    return texte;
}

TCardinalDynArray TXiOption::OptionsCompatibles(uint32_t ANumero,
                                                std::span<const uint32_t> ACandidats) const {
    TCardinalDynArray r;
    const TypeOption *reference = Get(ANumero);
    if (!reference) return r;
    for (const uint32_t c : ACandidats)
        if (const TypeOption *candidat = Get(c);
            candidat && candidat->EstCompatibleAvec(*reference))
            r.append(c);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiOption::OptionsCompatiblesAvecToutes(std::span<const uint32_t> AOptions,
                                        std::span<const uint32_t> ACandidats) const {
    TCardinalDynArray r(ACandidats.begin(), ACandidats.end());
    TrierSansDoublons(r);
    // Each pass filters what the previous one kept, so a missing combination in AOptions empties
    // the result. With no AOptions, the candidates come back without a check that they exist.
    for (const uint32_t o : AOptions) r = OptionsCompatibles(o, r);
    return r;
}

TCardinalDynArray TXiOption::OptionsCouvrantToutes(std::span<const uint32_t> AChoisies,
                                                   std::span<const uint32_t> ACandidats) const {
    TCardinalDynArray r;
    for (const uint32_t c : ACandidats) {
        const TypeOption *candidat = Get(c);
        if (!candidat) continue;
        bool couvre = true;
        // A missing choice is skipped here rather than ruling the candidate out, and with no
        // choices each existing candidate is kept.
        for (const uint32_t o : AChoisies)
            if (const TypeOption *choisie = Get(o);
                choisie && !candidat->CouvreOptionsDe(*choisie)) {
                couvre = false;
                break;
            }
        if (couvre) r.append(c);
    }
    TrierSansDoublons(r);
    return r;
}
