#include "stored/cahierdetextes/NetRelationExecutionQCMRepondant.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/ExecutionQCM.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationExecutionQCMRepondant, RS_GenreRepondant, "RepondantQuestionnaire")

const TReferenceVuz<TypeRelationExecutionQCMRepondant, TypeNetRelationExecutionQCMRepondant>
    TDescriptionNetRelationExecutionQCMRepondant::References[1] = {
        {&TypeRelationExecutionQCMRepondant::NumeroExecutionQCM,
         &TypeNetRelationExecutionQCMRepondant::IdentExecutionQCM,
         &TableVuz<&TBaseViVur::XiExecutionQCM>, true}};
const TReferenceGenreVuz<TypeRelationExecutionQCMRepondant, TypeNetRelationExecutionQCMRepondant>
    TDescriptionNetRelationExecutionQCMRepondant::Genres[1] = {
        {&TypeRelationExecutionQCMRepondant::NumeroRepondant,
         &TypeNetRelationExecutionQCMRepondant::IdentRepondant,
         &GenreDeVuz<TypeRelationExecutionQCMRepondant,
                     &TypeRelationExecutionQCMRepondant::GenreRepondant>,
         &TableDeGenreVuz<TypeGenreRepondantQuestionnaire>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationExecutionQCMRepondant_RS_GenreRepondant, true, false, false}};

TNetXi *TInstanciateurRelationExecutionQCMRepondant::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationExecutionQCMRepondant>(),
                               TXiRelationExecutionQCMRepondant::ClassType(),
                               QStringLiteral("RELATIONEXECUTIONQCMREPONDANT"),
                               TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
}
