/*
 * Attaches disciplines to journalled sign-on failures and lists the disciplines of one failure.
 * The rows are found through the index that begins with the failure.
 */
#include "school/eleves/RelationJournalisationEchecCASDiscipline.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationJournalisationEchecCASDiscipline_Base::TXiRelationJournalisationEchecCASDiscipline_Base(
    TXiClientServeur_ &ADisciplines, TXiJournalisationEchecCAS &AJournal)
    : TXiClientServeur(u"TXiRelationJournalisationEchecCASDiscipline"_s),
      FDisciplines(ADisciplines), FJournal(AJournal) {
    // The discipline as second field prevents a repeated pair and sorts the disciplines of a
    // failure.
    FIndexEchec = CreerIndex(true, {u"NumeroJournalisationEchecCAS"_s, u"NumeroDiscipline"_s});
    FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"_s});
    // Each index begins with one of the two referencing fields declared below.
    for (auto *index : {FIndexEchec, FIndexDiscipline}) Referencements().ProposerIndex(*index);
}

void TXiRelationJournalisationEchecCASDiscipline_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, false);
    DeclarerReferencement({u"NumeroJournalisationEchecCAS"_s}, &FJournal, false);
}

TCardinalDynArray
TXiRelationJournalisationEchecCASDiscipline::DisciplinesDeEchec(uint32_t AEchec) const {
    // Stays empty for a failure without rows; otherwise each row found is replaced by its
    // discipline number.
    TCardinalDynArray r;
    for (const uint32_t n :
         NumerosDeChamp(*FIndexEchec,
                        &TypeRelationJournalisationEchecCASDiscipline::NumeroJournalisationEchecCAS,
                        AEchec, 1))
        r.append(Get(n)->NumeroDiscipline);
    return r;
}
