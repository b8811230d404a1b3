/*
 * Builds the table of earlier years' sessions with its three indexes and its link to the kinds of
 * internship, and finds a session's number from its year, kind and label.
 */
#include "school/stages/SessionDeStageHistorique.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiSessionDeStageHistorique_Base::TXiSessionDeStageHistorique_Base(TXiTypeDeStage &ATypes)
    : TXiClientServeur(u"TXiSessionDeStageHistorique"_s), FTypes(ATypes) {
    FIndexAnneeTypeLibelle = CreerIndex(true, {u"Annee"_s, u"NumeroTypeDeStage"_s, u"Libelle"_s});
    FIndexLibelleAnnee = CreerIndex(false, {u"Libelle"_s, u"Annee"_s});
    FIndexType = CreerIndex(false, {u"NumeroTypeDeStage"_s});
    Referencements().ProposerIndex(*FIndexType);
}

void TXiSessionDeStageHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroTypeDeStage"_s}, &FTypes, false);
}

uint32_t TXiSessionDeStageHistorique::NumeroSessionHistorique(int32_t AAnnee, uint32_t AType,
                                                              const QString &ALibelle) const {
    // The values follow the field order of the struct, not that of the parameters: label, kind,
    // then year. Ident stays 0 because the index does not compare it.
    const TypeSessionDeStageHistorique cle{0, ALibelle, AType, AAnnee};
    return FIndexAnneeTypeLibelle->NumeroDeCle(&cle);
}
