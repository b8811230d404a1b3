/*
 * Describes how an answer to an internship questionnaire moves between memory and file. Its two
 * references are given as a table of rows for the generic relation class, which needs no
 * conversion code of its own here, and the factory creates the storage table from version 2017.
 */
#include "stored/stages/NetReponseQuestionnaireStage.h"

#include "data/net/NetBase.h"

using TReponse = TypeReponseQuestionnaireStage;
using TNetReponse = TypeNetReponseQuestionnaireStage;

// The closing true of both rows makes the reference required, as an answer means nothing without
// its internship and its question.
const TReferenceVuz<TReponse, TNetReponse> TDescriptionNetReponseQuestionnaireStage::References[2] =
    {{&TReponse::NumeroStage, &TNetReponse::IdentStage, TableVuz<&TBaseViVur::XiStage>, true},
     {&TReponse::NumeroRelationQuestionQuestionnaireStage,
      &TNetReponse::IdentRelationQuestionQuestionnaireStage,
      TableVuz<&TBaseViVur::XiRelationQuestionQuestionnaireStage>, true}};

TNetXi *TInstanciateurReponseQuestionnaireStage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetReponseQuestionnaireStage>(),
                               TXiReponseQuestionnaireStage::ClassType(),
                               QStringLiteral("REPONSEQUESTIONNAIRESTAGE"),
                               TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
