/*
 * Links imported divisions to imported MEFs, many to many, and answers from either side. Each
 * direction has its own index on the pair, which finds the relation rows. The methods returning
 * MEFs or divisions then replace those row numbers with the number at the other end of the link.
 */
#include "school/enseignements/RelationDivisionMEFGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationDivisionMEFGEP;

TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP &ADivisions,
                                                               TXiMEFGEP &AMEFs)
    : TXiClientServeur(u"TXiRelationDivisionMEFGEP"_s), FDivisions(ADivisions), FMEFs(AMEFs),
      FIndexDivisionMEF(CreerIndex(true, {u"NumeroDivision"_s, u"NumeroMEF"_s})),
      FIndexMEFDivision(CreerIndex(false, {u"NumeroMEF"_s, u"NumeroDivision"_s})) {
    // Both indexes are offered to the reference layer, one leading with each referenced field.
    Referencements().ProposerIndex(*FIndexDivisionMEF);
    Referencements().ProposerIndex(*FIndexMEFDivision);
}

void TXiRelationDivisionMEFGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDivision"_s}, &FDivisions, false);
    DeclarerReferencement({u"NumeroMEF"_s}, &FMEFs, false);
}

uint32_t TXiRelationDivisionMEFGEP::NumeroRelation(uint32_t ADivision, uint32_t AMEF) const {
    // Filled by position, so it relies on the field order Ident, NumeroDivision, NumeroMEF.
    // Swapping the last two in the structure would still compile and search for the wrong pair.
    const TypeLien cle{0, ADivision, AMEF};
    return FIndexDivisionMEF->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationDivisionMEFGEP::RelationsDeLaDivision(uint32_t ADivision) const {
    return NumerosDeChamp(*FIndexDivisionMEF, &TypeLien::NumeroDivision, ADivision, 1);
}

TCardinalDynArray TXiRelationDivisionMEFGEP::RelationsDuMEF(uint32_t AMEF) const {
    return NumerosDeChamp(*FIndexMEFDivision, &TypeLien::NumeroMEF, AMEF, 1);
}

TCardinalDynArray TXiRelationDivisionMEFGEP::MEFsDeLaDivision(uint32_t ADivision) const {
    TCardinalDynArray r = RelationsDeLaDivision(ADivision);
    // Reuses the array: each relation number is overwritten by the MEF it leads to, in ascending
    // order.
    for (uint32_t &n : r) n = Get(n)->NumeroMEF;
    return r;
}

TCardinalDynArray TXiRelationDivisionMEFGEP::DivisionsDuMEF(uint32_t AMEF) const {
    TCardinalDynArray r = RelationsDuMEF(AMEF);
    for (uint32_t &n : r) n = Get(n)->NumeroDivision;
    return r;
}
