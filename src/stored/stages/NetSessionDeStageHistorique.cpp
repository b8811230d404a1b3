/*
 * Converts internship periods of past years between memory and file, and creates their table from
 * version 22. Reading and writing mirror each other: the label and the year are copied as they
 * are, while the kind of internship changes between its number in memory and its identifier on
 * file.
 */
#include "stored/stages/NetSessionDeStageHistorique.h"

#include "school/stages/TypeDeStage.h"

#include "data/net/NetBase.h"

void TNetSessionDeStageHistorique::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetSessionDeStageHistorique &ANet,
                                                      TypeSessionDeStageHistorique &AArticle,
                                                      uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // The kind is required, as the true says. Without a base a null table is passed on, which
    // avoids dereferencing a null pointer here.
    AArticle.NumeroTypeDeStage =
        TraduireIdentEnNumero(BaseViVur() ? BaseViVur()->XiTypeDeStage : nullptr,
                              ANet.IdentTypeDeStage, true, this, AErreurs);
    AArticle.Annee = ANet.Annee;
}

void TNetSessionDeStageHistorique::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                    const TypeSessionDeStageHistorique &AArticle,
                                                    TypeNetSessionDeStageHistorique &ANet, uint8_t,
                                                    uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    // Takes the opposite path to the reading above with the same table and the same required flag,
    // so a change to one belongs in the other.
    ANet.IdentTypeDeStage =
        TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiTypeDeStage : nullptr,
                              AArticle.NumeroTypeDeStage, true, this, AErreurs);
    ANet.Annee = AArticle.Annee;
}

TNetXi *TInstanciateurSessionDeStageHistorique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    // A single layout covers all versions that hold this table, so no form is chosen by version.
    return ABase.CreerNetTable(ClasseNetXi<TNetSessionDeStageHistorique>(),
                               TXiSessionDeStageHistorique::ClassType(),
                               QStringLiteral("SESSIONDESTAGEHISTORIQUE"), TypeVersion{22, 0, 0, 0},
                               ATaille, AOption, false);
}
