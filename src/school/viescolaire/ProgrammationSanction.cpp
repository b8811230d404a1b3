/*
 * Keeps the periods over which sanctions run and lists those of one sanction from an index sorted
 * by sanction, then first day.
 */
#include "school/viescolaire/ProgrammationSanction.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Sanction.h"

using namespace Qt::StringLiterals;

TXiProgrammationSanction::TXiProgrammationSanction(TXiSanction &ASanctions)
    : TXiClientServeur(u"TXiProgrammationSanction"_s), FSanctions(ASanctions) {
    FIndexSanctionDebut = CreerIndex(true, {u"NumeroSanction"_s, u"DateDebut"_s});
    FIndexDebut = CreerIndex(false, {u"DateDebut"_s});
    // Offered because its first column, NumeroSanction, is the one declared as a reference below;
    // the date index starts with no reference.
    Referencements().ProposerIndex(*FIndexSanctionDebut);
}

void TXiProgrammationSanction::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSanction"_s}, &FSanctions, false);
}

TCardinalDynArray TXiProgrammationSanction::ProgrammationsDeSanction(uint32_t ASanction) const {
    // Matching one key column of two leaves DateDebut to set the order.
    return NumerosDeChamp(*FIndexSanctionDebut, &TypeProgrammationSanction::NumeroSanction,
                          ASanction, 1);
}
