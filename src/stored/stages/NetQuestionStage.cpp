#include "stored/stages/NetQuestionStage.h"

#include "data/net/NetBase.h"

void TGestionnaireArticlesInitiauxQuestionStage::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (AVerificationSeule || !b || !b->XiQuestionStage) return;
    TXiQuestionStage &questions = *b->XiQuestionStage;
    for (int o = OCQUS_Acceuil; o <= OCQUS_AmbianceGenerale; ++o) {
        const auto origine = TypeOrigineCreationQuestionStage(o);
        if (questions.NumeroDOrigine(origine)) continue;
        Essayer([&] {
            // The row operation of the question service's creation from a model
            // (IServiceQuestionStage.CreerSurModele).
            TypeQuestionStage q = questions.Defaut();
            q.OrigineCreation = origine;
            q.Libelle = LibelleOrigineQuestion(origine);
            return questions.Creer(q);
        });
    }
}

TNetXi *TInstanciateurQuestionStage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetQuestionStage>(), TXiQuestionStage::ClassType(),
        QStringLiteral("QUESTIONSTAGE"), TypeVersion{2017, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiQuestionStage::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxQuestionStage>(
                                             ABase.BaseXi(), QStringLiteral("QUESTIONSTAGE")));
    return net;
}
