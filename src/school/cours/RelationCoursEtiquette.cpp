/*
 * Records which label a course carries in each cycle and answers by course, by label, by cycle or
 * over a domain of cycles. Three indexes order the same rows differently, and the index a method
 * picks decides the order of its result. The domain methods either filter a course's rows by cycle
 * or probe the cycles one at a time. Labels are read from the rows, with 0 standing for no label.
 */
#include "school/cours/RelationCoursEtiquette.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/tables/TableEcole.h"
#include "school/types/VecteurCycleCardinal.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationCoursEtiquette;

TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base(TXiCours &ACours,
                                                               TXiEtiquetteCours &AEtiquettes)
    : TXiClientServeur(u"TXiRelationCoursEtiquette"_s), FCours(ACours), FEtiquettes(AEtiquettes) {
    FIndexCoursEtiquette =
        CreerIndex(false, {u"NumeroCours"_s, u"NumeroEtiquetteCours"_s, u"Cycle"_s});
    FIndexEtiquetteCours =
        CreerIndex(false, {u"NumeroEtiquetteCours"_s, u"NumeroCours"_s, u"Cycle"_s});
    // Leaves the label out of the key, so a course cannot have two labels in one cycle.
    FIndexCoursCycle = CreerIndex(true, {u"NumeroCours"_s, u"Cycle"_s});
    Referencements().ProposerIndex(*FIndexCoursEtiquette);
    Referencements().ProposerIndex(*FIndexEtiquetteCours);
}

void TXiRelationCoursEtiquette_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, false);
    DeclarerReferencement({u"NumeroEtiquetteCours"_s}, &FEtiquettes, false);
}

uint32_t TXiRelationCoursEtiquette::NumeroDeCoursEtCycle(uint32_t ACours, uint32_t ACycle) const {
    // Filled by position: Ident, course, label, cycle. The label stays 0 because this index does
    // not compare it.
    const TypeRelation cle{0, ACours, 0, ACycle};
    return FIndexCoursCycle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationCoursEtiquette::DeCours(uint32_t ACours) const {
    return NumerosDeChamp(*FIndexCoursCycle, &TypeRelation::NumeroCours, ACours, 1);
}

TCardinalDynArray TXiRelationCoursEtiquette::DEtiquette(uint32_t AEtiquette) const {
    return NumerosDeChamp(*FIndexEtiquetteCours, &TypeRelation::NumeroEtiquetteCours, AEtiquette,
                          1);
}

TCardinalDynArray TXiRelationCoursEtiquette::DeCoursSurDomaine(uint32_t ACours,
                                                               TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    for (const uint32_t n :
         NumerosDeChamp(*FIndexCoursEtiquette, &TypeRelation::NumeroCours, ACours, 1))
        if (ADomaine.Contient(Get(n)->Cycle)) r.append(n);
    return r;
}

void TXiRelationCoursEtiquette::RemplirVecteurEtiquettes(TVecteurCycleCardinal &AVecteur,
                                                         uint32_t ACours,
                                                         TypeDomaine ADomaine) const {
    for (const uint32_t n : DeCours(ACours)) {
        // The range test must come before the narrowing to uint8_t: a stored cycle of 257 would
        // otherwise be written as cycle 1.
        const TypeRelation *r = Get(n);
        // A stored cycle outside 1..62 names no value of the vector.
        if (r->Cycle >= 1 && r->Cycle <= TVecteurCycleCardinal::NombreCycles &&
            ADomaine.Contient(r->Cycle))
            AVecteur.SetValeur(uint8_t(r->Cycle), r->NumeroEtiquetteCours);
    }
}

bool TXiRelationCoursEtiquette::EtiquetteHomogene(uint32_t ACours, TypeDomaine ADomaine,
                                                  uint32_t &AEtiquette) const {
    // Set first so that the early return below also leaves 0 in the output.
    AEtiquette = 0;
    // Stays false when the domain holds no cycle, since the loop then tests nothing.
    bool homogene = false;
    uint32_t unique = 0;
    // Cycle 63 is probed although labels belong to 1 to 62: a domain that contains it fails unless
    // a row exists for it.
    for (uint32_t c = 1; c <= 63; ++c) {
        if (!ADomaine.Contient(c)) continue;
        // A cycle without a row gives null and ends the search. Over cycles 3 and 5, labels 8 and
        // 8 give true with 8; labels 8 and 9 stop at cycle 5 with false and 0.
        const TypeRelation *r = Get(NumeroDeCoursEtCycle(ACours, c));
        // A label differing from the first found makes the set hold two.
        homogene = r && (unique == 0 || r->NumeroEtiquetteCours == unique);
        if (!homogene) return false;
        // The value 0 in this variable means no label found yet, which works because the reference
        // to the label refuses 0.
        unique = r->NumeroEtiquetteCours;
    }
    if (homogene) AEtiquette = unique;
    return homogene;
}

uint32_t TXiRelationCoursEtiquette::EtiquetteDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroEtiquetteCours);
}
