#include "stored/stages/NetRelationQuestionQuestionnaireStage.h"

#include "stored/socle/ChoixForme.h"

#include "school/stages/QuestionStage.h"
#include "school/stages/QuestionnaireStage.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationQuestionQuestionnaireStage,
                    TypeNetRelationQuestionQuestionnaireStage>
    TDescriptionNetRelationQuestionQuestionnaireStage::References[2] = {
        {&TypeRelationQuestionQuestionnaireStage::NumeroQuestionnaireStage,
         &TypeNetRelationQuestionQuestionnaireStage::IdentQuestionnaireStage,
         &TableVuz<&TBaseViVur::XiQuestionnaireStage>, true},
        {&TypeRelationQuestionQuestionnaireStage::NumeroQuestionStage,
         &TypeNetRelationQuestionQuestionnaireStage::IdentQuestionStage,
         &TableVuz<&TBaseViVur::XiQuestionStage>, true}};

void TGestionnaireArticlesInitiauxRelationQuestionQuestionnaireStage::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *base = BaseViVur();
    if (!base) return;
    TXiRelationQuestionQuestionnaireStage &relations = *base->XiRelationQuestionQuestionnaireStage;
    TypeRelationQuestionQuestionnaireStage r{};
    r.NumeroQuestionnaireStage = base->XiQuestionnaireStage->NumeroQuestionnaireStandard();
    r.Ordre = 1;
    for (int o = OCQUS_Acceuil; o <= OCQUS_AmbianceGenerale; ++o, ++r.Ordre) {
        r.NumeroQuestionStage =
            base->XiQuestionStage->NumeroDOrigine(TypeOrigineCreationQuestionStage(o));
        if (AVerificationSeule || !r.NumeroQuestionnaireStage || !r.NumeroQuestionStage ||
            relations.NumeroRelation(r.NumeroQuestionnaireStage, r.NumeroQuestionStage))
            continue;
        // The row operation of the questionnaire service's addition of a question.
        Essayer([&] { return relations.Creer(r); });
    }
}

TNetXi *TInstanciateurRelationQuestionQuestionnaireStage::Instancier(TNetBase &ABase,
                                                                     uint32_t ATaille,
                                                                     uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetRelationQuestionQuestionnaireStage>(),
                                      TXiRelationQuestionQuestionnaireStage::ClassType(),
                                      QStringLiteral("RELATIONQUESTIONQUESTIONNAIRESTAGE"),
                                      TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiRelationQuestionQuestionnaireStage::ClassType(),
        Creer<TGestionnaireArticlesInitiauxRelationQuestionQuestionnaireStage>(
            ABase.BaseXi(), QStringLiteral("RELATIONQUESTIONQUESTIONNAIRESTAGE")));
    return net;
}
