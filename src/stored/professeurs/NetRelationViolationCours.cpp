/*
 * Converts a course's share in a violation between memory and storage. Course, accomplice and
 * violation are translated between in-memory numbers and stored idents through the tables of the
 * base, while the amount is packed into a fixed block of bytes by a pair of functions that undo
 * each other. The fathers of the two courses are worked out on reading, from numbers already
 * translated.
 */
#include "stored/professeurs/NetRelationViolationCours.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/professeurs/Violation.h"

#include "data/net/NetBase.h"

#include <cstddef>

namespace {

// Number of 32-bit counts in the per-day layout: three for each of 21 days, so 63.
constexpr size_t KNombreComptes = sizeof(TypeNbCoursParJour) / sizeof(int32_t);
// 63 counts of 4 bytes fill the 252 exactly. A change in the number of days or counts stops the
// build here instead of shifting the stored data.
static_assert(KNombreComptes * 4 == std::tuple_size_v<TypeNetQuantiteViolation>);

// Without a base or its course relations the course counts as its own father, so the caller gets a
// number in every case.
uint32_t PereOuLuiMeme(const TBaseViVur *ABase, uint32_t ACours) {
    return ABase && ABase->XiRelationCours ? ABase->XiRelationCours->CoursPereOuLuiMeme(ACours)
                                           : ACours;
}

} // namespace

TypeNetQuantiteViolation OctetsQuantiteViolation(const TypeQuantiteViolation &AQuantite) {
    TypeNetQuantiteViolation o{};
    for (size_t j = 0; j < AQuantite.DemiJours.size(); ++j) {
        const TypeNbCoursDuJour &d = AQuantite.DemiJours[j];
        // This order fixes the place of each count in the block; reading must use the same one.
        const int32_t comptes[3] = {d.TotalMatin, d.TotalMidi, d.TotalSoir};
        for (size_t k = 0; k < 3; ++k) {
            // Shifting an unsigned value keeps the bit pattern of a negative count: -1 gives four
            // bytes of 255.
            const uint32_t v = uint32_t(comptes[k]);
            // Day 1, evening: (1 * 3 + 2) * 4 = 20. The last count, day 20 evening, starts at 248
            // and ends at 251, the block's last byte.
            const size_t i = (j * 3 + k) * 4;
            // Lowest byte first, whatever the processor: 300 is written as 44, 1, 0, 0.
            o[i] = uint8_t(v);
            o[i + 1] = uint8_t(v >> 8);
            o[i + 2] = uint8_t(v >> 16);
            o[i + 3] = uint8_t(v >> 24);
        }
    }
    return o;
}

TypeQuantiteViolation QuantiteViolationDeOctets(const TypeNetQuantiteViolation &AOctets) {
    // Has no initial value of its own; the loop below fills every day.
    TypeQuantiteViolation q;
    for (size_t j = 0; j < q.DemiJours.size(); ++j) {
        int32_t comptes[3];
        for (size_t k = 0; k < 3; ++k) {
            const size_t i = (j * 3 + k) * 4;
            // Each byte is widened to unsigned before the shift. Left as a plain int, a top byte
            // of 128 or more would be shifted into the sign bit.
            comptes[k] = int32_t(uint32_t(AOctets[i]) | uint32_t(AOctets[i + 1]) << 8 |
                                 uint32_t(AOctets[i + 2]) << 16 | uint32_t(AOctets[i + 3]) << 24);
        }
        q.DemiJours[j] = {comptes[0], comptes[1], comptes[2]};
    }
    return q;
}

void TNetRelationViolationCours::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetRelationViolationCours &ANet,
                                                    TypeRelationViolationCours &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.FDomaineVioleSiCoursAbsent = ANet.FDomaineVioleSiCoursAbsent;
    // The course and the violation are required, as the true argument says; the accomplice below
    // is passed with false, since a share may have none.
    AArticle.FNumeroCours =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, ANet.FIdentCours, true, this, AErreurs);
    AArticle.FNumeroViolation = TraduireIdentEnNumero(b ? b->XiViolation : nullptr,
                                                      ANet.FIdentViolation, true, this, AErreurs);
    TypeContributionViolation &c = AArticle.FContribution;
    c.FNumeroCompliceEsclave =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, ANet.FNetContribution.FIdentCompliceEsclave,
                              false, this, AErreurs);
    c.FDomaineContribue = ANet.FNetContribution.FDomaineContribue;
    c.FQuantiteContribuee = QuantiteViolationDeOctets(ANet.FNetContribution.FQuantiteContribuee);
    // Must stay after both translations: it takes in-memory numbers, and a stored ident would look
    // up the wrong course.
    AArticle.FNumeroCoursPere = PereOuLuiMeme(b, AArticle.FNumeroCours);
    c.FNumeroPereDeCompliceEsclave = PereOuLuiMeme(b, c.FNumeroCompliceEsclave);
}

// Mirror of the reading, field for field, except that the two father numbers have no stored
// counterpart and are left out.
void TNetRelationViolationCours::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                  const TypeRelationViolationCours &AArticle,
                                                  TypeNetRelationViolationCours &ANet, uint8_t,
                                                  uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.FIdentCours = TraduireNumeroEnIdent(b ? b->XiCours : nullptr, AArticle.FNumeroCours, true,
                                             this, AErreurs);
    ANet.FIdentViolation = TraduireNumeroEnIdent(b ? b->XiViolation : nullptr,
                                                 AArticle.FNumeroViolation, true, this, AErreurs);
    ANet.FDomaineVioleSiCoursAbsent = AArticle.FDomaineVioleSiCoursAbsent;
    const TypeContributionViolation &c = AArticle.FContribution;
    ANet.FNetContribution.FIdentCompliceEsclave = TraduireNumeroEnIdent(
        b ? b->XiCours : nullptr, c.FNumeroCompliceEsclave, false, this, AErreurs);
    ANet.FNetContribution.FDomaineContribue = c.FDomaineContribue;
    ANet.FNetContribution.FQuantiteContribuee = OctetsQuantiteViolation(c.FQuantiteContribuee);
}

TNetXi *TInstanciateurRelationViolationCours::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationViolationCours>(), TXiRelationViolationCours::ClassType(),
        QStringLiteral("RELATIONVIOLATIONCOURS"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
