/*
 * Pairs professions with employment situations and lists the links from either side. Each
 * direction has a two-field index that starts with the known number, so matching that first field
 * selects the links and the second field orders them.
 */
#include "school/stages/RelationProfessionSituation.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProfessionSituation;

TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base(
    TXiProfession &AProfessions, TXiSituation &ASituations)
    : TXiClientServeur(u"TXiRelationProfessionSituation"_s), FProfessions(AProfessions),
      FSituations(ASituations) {
    FIndexProfessionSituation = CreerIndex(true, {u"NumeroProfession"_s, u"NumeroSituation"_s});
    // Needs no uniqueness of its own: it covers the same two fields as the index above, which
    // already rejects a repeated pair.
    FIndexSituationProfession = CreerIndex(false, {u"NumeroSituation"_s, u"NumeroProfession"_s});
    Referencements().ProposerIndex(*FIndexProfessionSituation);
    Referencements().ProposerIndex(*FIndexSituationProfession);
}

void TXiRelationProfessionSituation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Ties each number to its table, after the base class has made its own declarations.
    DeclarerReferencement({u"NumeroProfession"_s}, &FProfessions, false);
    DeclarerReferencement({u"NumeroSituation"_s}, &FSituations, false);
}

TCardinalDynArray
TXiRelationProfessionSituation::RelationsDeProfession(uint32_t AProfession) const {
    return NumerosDeChamp(*FIndexProfessionSituation, &TypeRelation::NumeroProfession, AProfession,
                          1);
}

TCardinalDynArray TXiRelationProfessionSituation::RelationsDeSituation(uint32_t ASituation) const {
    // Only the situation is matched; its links come out by increasing profession.
    return NumerosDeChamp(*FIndexSituationProfession, &TypeRelation::NumeroSituation, ASituation,
                          1);
}
