/*
 * Keeps the rows that tie a questionnaire run to those who answer it, and finds them by run or by
 * respondent. The constructor creates one index for each direction, and the lookups go through
 * these. A respondent is named by genre and number, since pupils and guardians have separate
 * tables. ExecutionARepondants asks the run table first and searches the rows only afterwards.
 */
#include "school/cahierdetextes/RelationExecutionQCMRepondant.h"

#include "data/tables/references/Referencement.h"
#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRepondant = TypeRelationExecutionQCMRepondant;

TXiRelationExecutionQCMRepondant_Base::TXiRelationExecutionQCMRepondant_Base(
    TXiEleve &, TXiExecutionQCM &AExecutions, TXiResponsable &)
    : TXiClientServeur(u"TXiRelationExecutionQCMRepondant"_s), FExecutions(AExecutions) {
    // The genre is part of the key because pupil 5 and guardian 5 are different respondents of the
    // same run.
    FIndexExecutionRepondant =
        CreerIndex(true, {u"NumeroExecutionQCM"_s, u"GenreRepondant"_s, u"NumeroRepondant"_s});
    FIndexRepondant = CreerIndex(false, {u"GenreRepondant"_s, u"NumeroRepondant"_s});
    Referencements().ProposerIndex(*FIndexExecutionRepondant);
    Referencements().ProposerIndex(*FIndexRepondant);
}

void TXiRelationExecutionQCMRepondant_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroExecutionQCM"_s}, &FExecutions, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreRepondantQuestionnaire>(), false,
                                  {u"NumeroRepondant"_s}, u"GenreRepondant"_s, false);
}

uint32_t TXiRelationExecutionQCMRepondant::NumeroDeCle(uint32_t AExecution,
                                                       TypeGenreRepondantQuestionnaire AGenre,
                                                       uint32_t ARepondant) const {
    TypeRepondant cle{};
    cle.NumeroExecutionQCM = AExecution;
    cle.GenreRepondant = AGenre;
    cle.NumeroRepondant = ARepondant;
    return FIndexExecutionRepondant->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationExecutionQCMRepondant::DExecution(uint32_t AExecution) const {
    // Matches the run column alone, so respondents of both genres come back.
    return NumerosDeChamp(*FIndexExecutionRepondant, &TypeRepondant::NumeroExecutionQCM, AExecution,
                          1);
}

TCardinalDynArray
TXiRelationExecutionQCMRepondant::DeRepondant(uint32_t ARepondant,
                                              TypeGenreRepondantQuestionnaire AGenre) const {
    TypeRepondant cle{};
    cle.GenreRepondant = AGenre;
    cle.NumeroRepondant = ARepondant;
    return FIndexRepondant->NumerosDeCle(&cle);
}

bool TXiRelationExecutionQCMRepondant::ExecutionARepondants(uint32_t AExecution) const {
    // Comes before the search, so such a run answers false even if it has rows.
    if (FExecutions.EstSurContenuSansDevoir(AExecution)) return false;
    return NumeroDeChamp(*FIndexExecutionRepondant, &TypeRepondant::NumeroExecutionQCM, AExecution,
                         1) != 0;
}
