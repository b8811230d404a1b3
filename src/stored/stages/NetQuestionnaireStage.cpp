#include "stored/stages/NetQuestionnaireStage.h"

#include "data/net/NetBase.h"

void TGestionnaireArticlesInitiauxQuestionnaireStage::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (AVerificationSeule || !b || !b->XiQuestionnaireStage) return;
    TXiQuestionnaireStage &questionnaires = *b->XiQuestionnaireStage;
    if (questionnaires.NumeroDeOrigine(OCQS_Standard)) return;
    Essayer([&] {
        // The row operation of the questionnaire service's creation from a model
        // (IServiceQuestionnaireStage.CreerSurModele).
        TypeQuestionnaireStage q = questionnaires.Defaut();
        q.OrigineCreation = OCQS_Standard;
        q.Nom = LibelleOrigineQuestionnaire(OCQS_Standard);
        return questionnaires.Creer(q);
    });
}

TNetXi *TInstanciateurQuestionnaireStage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetQuestionnaireStage>(), TXiQuestionnaireStage::ClassType(),
        QStringLiteral("QUESTIONNAIRESTAGE"), TypeVersion{2017, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiQuestionnaireStage::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxQuestionnaireStage>(
                                             ABase.BaseXi(), QStringLiteral("QUESTIONNAIRESTAGE")));
    return net;
}
