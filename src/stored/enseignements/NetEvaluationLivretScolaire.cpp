#include "stored/enseignements/NetEvaluationLivretScolaire.h"

#include "school/classes/Eleve.h"
#include "school/enseignements/ItemLivretScolaire.h"

#include "data/net/NetBase.h"

void TNetEvaluationLivretScolaire::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetEvaluationLivretScolaire &ANet,
                                                      TypeEvaluationLivretScolaire &AArticle,
                                                      uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, this, AErreurs);
    AArticle.NumeroItemLivretScolaire = TraduireIdentEnNumero(
        b ? b->XiItemLivretScolaire : nullptr, ANet.IdentItemLivretScolaire, true, this, AErreurs);
    AArticle.Evaluation = ANet.Evaluation;
}

void TNetEvaluationLivretScolaire::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                    const TypeEvaluationLivretScolaire &AArticle,
                                                    TypeNetEvaluationLivretScolaire &ANet, uint8_t,
                                                    uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.IdentItemLivretScolaire =
        TraduireNumeroEnIdent(b ? b->XiItemLivretScolaire : nullptr,
                              AArticle.NumeroItemLivretScolaire, true, this, AErreurs);
    ANet.Evaluation = AArticle.Evaluation;
}

TNetXi *TInstanciateurEvaluationLivretScolaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetEvaluationLivretScolaire>(),
                               TXiEvaluationLivretScolaire::ClassType(),
                               QStringLiteral("EVALUATIONLIVRETSCOLAIRE"), TypeVersion{23, 0, 0, 0},
                               ATaille, AOption, false);
}
