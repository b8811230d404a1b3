/*
 * Stores and finds the answers internships give to questionnaire questions. An answer does not
 * name its question or questionnaire: it points to the relation row joining the two. Queries by
 * question or by questionnaire therefore go through FRelations first, then gather the answers of
 * each relation found. Queries by internship or by relation read an index directly.
 */
#include "school/stages/ReponseQuestionnaireStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeReponse = TypeReponseQuestionnaireStage;

TXiReponseQuestionnaireStage_Base::TXiReponseQuestionnaireStage_Base(
    TXiRelationQuestionQuestionnaireStage &ARelations, TXiStage &AStages)
    : TXiClientServeur(u"TXiReponseQuestionnaireStage"_s), FRelations(ARelations),
      FStages(AStages) {
    // An internship answers a given question of a given questionnaire at most once. The same
    // question in another questionnaire is another relation and can have its own answer.
    FIndexStageRelation =
        CreerIndex(true, {u"NumeroStage"_s, u"NumeroRelationQuestionQuestionnaireStage"_s});
    // Gives access from the relation alone, on which the searches by question and by questionnaire
    // both depend.
    FIndexRelation = CreerIndex(false, {u"NumeroRelationQuestionQuestionnaireStage"_s});
    Referencements().ProposerIndex(*FIndexStageRelation);
    Referencements().ProposerIndex(*FIndexRelation);
}

void TXiReponseQuestionnaireStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroRelationQuestionQuestionnaireStage"_s}, &FRelations, false);
    DeclarerReferencement({u"NumeroStage"_s}, &FStages, false);
}

uint32_t TXiReponseQuestionnaireStage::NumeroReponse(uint32_t AStage, uint32_t ARelation) const {
    TypeReponse cle{};
    cle.NumeroStage = AStage;
    cle.NumeroRelationQuestionQuestionnaireStage = ARelation;
    return FIndexStageRelation->NumeroDeCle(&cle);
}

TCardinalDynArray TXiReponseQuestionnaireStage::ReponsesDeRelation(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelation, &TypeReponse::NumeroRelationQuestionQuestionnaireStage,
                          ARelation);
}

TCardinalDynArray TXiReponseQuestionnaireStage::ReponsesDeStage(uint32_t AStage) const {
    // The final 1 compares the internship only, so the rows come sorted by relation number, not by
    // the rank of the questions.
    return NumerosDeChamp(*FIndexStageRelation, &TypeReponse::NumeroStage, AStage, 1);
}

TCardinalDynArray
TXiReponseQuestionnaireStage::ReponsesDeQuestionnaire(uint32_t AQuestionnaire) const {
    TCardinalDynArray r;
    for (const uint32_t relation : FRelations.RelationsDeQuestionnaire(AQuestionnaire))
        r.append(ReponsesDeRelation(relation));
    // The gathering follows the rank of the questions, and this sort replaces it with answer
    // number. If the first relation has answers 30 and 31 and the next has answer 5, the list 30,
    // 31, 5 becomes 5, 30, 31.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiReponseQuestionnaireStage::ReponsesDeQuestion(uint32_t AQuestion) const {
    TCardinalDynArray r;
    // An answer belongs to a single relation, so nothing is gathered twice. The list is left
    // unsorted: answer 20 of relation 4 comes before answer 6 of relation 9.
    for (const uint32_t relation : FRelations.RelationsDeQuestion(AQuestion))
        r.append(ReponsesDeRelation(relation));
    return r;
}
