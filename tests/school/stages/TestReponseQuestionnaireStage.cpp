/*
 * Checks how questions are placed in internship questionnaires and how internships answer them,
 * then the labels of the satisfaction scale. A question is reached through the relation that gives
 * it a rank in one questionnaire, and an answer names an internship and such a relation, so each
 * scene creates questionnaires, then questions, relations and answers. Later steps use the numbers
 * returned by the earlier ones. The tables are queried from each side, and creations or deletions
 * that would break a link are expected to throw.
 */
#include "school/stages/EtatSatisfaction.h"
#include "school/stages/RelationQuestionQuestionnaireStage.h"
#include "school/stages/ReponseQuestionnaireStage.h"

#include "school/stages/StagesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/stages/OrigineCreationQuestionnaireStage.h"
#include "school/stages/QuestionStage.h"
#include "school/stages/QuestionnaireStage.h"

using namespace Qt::StringLiterals;

namespace {
// The helpers pass 0 as the record's own number and hand back the one Creer returns. They catch
// nothing, so a refused creation reaches the EXPECT_THROW around the call.
struct TQuestionnairesStageEssai : TStagesBaseEssai {
    TXiRelationQuestionQuestionnaireStage &R = *Base->XiRelationQuestionQuestionnaireStage;
    TXiReponseQuestionnaireStage &A = *Base->XiReponseQuestionnaireStage;
    uint32_t Questionnaire(const QString &ANom) {
        return Base->XiQuestionnaireStage->Creer(TypeQuestionnaireStage{0, ANom, OCQS_Utilisateur});
    }
    uint32_t Question(const QString &ALibelle) {
        return Base->XiQuestionStage->Creer(TypeQuestionStage{0, ALibelle, OCQUS_Utilisateur});
    }
    uint32_t Mettre(uint32_t AQuestionnaire, uint32_t AQuestion, int32_t AOrdre) {
        return R.Creer(
            TypeRelationQuestionQuestionnaireStage{0, AQuestionnaire, AQuestion, AOrdre});
    }
    uint32_t Repondre(uint32_t AStage, uint32_t ARelation,
                      TypeEtatSatisfaction AEtat = Tes_Satisfait) {
        return A.Creer(TypeReponseQuestionnaireStage{0, AStage, ARelation, AEtat});
    }
};
} // namespace

TEST_F(TQuestionnairesStageEssai, QuestionsDUnQuestionnaire) {
    const uint32_t q1 = Questionnaire(u"Q1"_s), q2 = Questionnaire(u"Q2"_s);
    const uint32_t accueil = Question(u"Accueil"_s), tuteur = Question(u"Tuteur"_s),
                   locaux = Question(u"Locaux"_s);
    // Ranks are 2, 1 and 2, so locaux comes first. The tie keeps the order in which the relations
    // were created: sorting it by question would put accueil, the older question, before tuteur.
    const uint32_t rTuteur = Mettre(q1, tuteur, 2);
    const uint32_t rLocaux = Mettre(q1, locaux, 1);
    const uint32_t rAccueil = Mettre(q1, accueil, 2); // shares its rank with the tutor
    const uint32_t r2 = Mettre(q2, tuteur, 0);
    EXPECT_EQ(R.RelationsDeQuestionnaire(q1), TableauCardinal({rLocaux, rTuteur, rAccueil}));
    EXPECT_EQ(R.RelationsDeQuestion(tuteur), TableauCardinal({rTuteur, r2}));
    EXPECT_EQ(R.QuestionnairesDeQuestion(tuteur), TableauCardinal({q1, q2}));
    EXPECT_EQ(R.NumeroRelation(q2, tuteur), r2);
    EXPECT_EQ(R.NumeroRelation(q2, accueil), 0u);
    // The pair of questionnaire and question must be unique: a new rank, 5 instead of 2, does not
    // make it another relation.
    EXPECT_THROW(Mettre(q1, tuteur, 5), EExceptionCreationImpossible);
    EXPECT_THROW(Mettre(0, tuteur, 5), EExceptionReferencementInvalide);
    EXPECT_THROW(Mettre(q2, 0, 5), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroQuestionDeRelation(rLocaux), locaux);
    EXPECT_EQ(R.NumeroQuestionDeRelation(0), 0u);
    // This relation can go because no answer names it. Its number then gives 0, like a number that
    // was never given.
    R.Supprimer({rLocaux});
    EXPECT_EQ(R.NumeroQuestionDeRelation(rLocaux), 0u);
}

TEST_F(TQuestionnairesStageEssai, Reponses) {
    const uint32_t q1 = Questionnaire(u"Q1"_s), q2 = Questionnaire(u"Q2"_s);
    const uint32_t tuteur = Question(u"Tuteur"_s), locaux = Question(u"Locaux"_s);
    // The ranks run against the creation order, 1 then 0. The answers expected below follow the
    // relations as created, with r1 before r1b, and not the ranks.
    const uint32_t r1 = Mettre(q1, tuteur, 1), r1b = Mettre(q1, locaux, 0);
    const uint32_t r2 = Mettre(q2, tuteur, 1);
    const uint32_t autre = NouveauStage(Session);
    // Answered in an order the queries do not follow.
    const uint32_t a2 = Repondre(Stage, r2);
    const uint32_t a1autre = Repondre(autre, r1, Tes_TresSatisfait);
    const uint32_t a1 = Repondre(Stage, r1);
    const uint32_t a1b = Repondre(Stage, r1b);
    // An internship answers a relation once: a different satisfaction is still a second answer,
    // and is refused.
    EXPECT_THROW(Repondre(Stage, r1, Tes_Insatisfait), EExceptionCreationImpossible);
    EXPECT_THROW(Repondre(0, r1), EExceptionReferencementInvalide);
    EXPECT_THROW(Repondre(autre, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(A.NumeroReponse(Stage, r1), a1);
    EXPECT_EQ(A.NumeroReponse(autre, r2), 0u);
    EXPECT_EQ(A.ReponsesDeRelation(r1), TableauCardinal({a1autre, a1}));
    EXPECT_EQ(A.ReponsesDeStage(Stage), TableauCardinal({a1, a1b, a2}));
    EXPECT_EQ(A.ReponsesDeQuestionnaire(q1), TableauCardinal({a1autre, a1, a1b}));
    // The first relation's answers first, each relation's in its own order.
    EXPECT_EQ(A.ReponsesDeQuestion(tuteur), TableauCardinal({a1autre, a1, a2}));
    EXPECT_TRUE(A.ReponsesDeQuestion(999).isEmpty());
    // A question leaves no questionnaire while answers name it.
    EXPECT_THROW(R.Supprimer({r2}), EExceptionReferencementArticleSurSuppression);
}

// The last case casts 5, which is none of the named values used here, and expects an empty label,
// the same as for Tes_NonEvalue.
TEST(EtatSatisfaction, Libelles) {
    const struct {
        TypeEtatSatisfaction etat;
        const char16_t *libelle;
    } cas[] = {{Tes_NonEvalue, u""},
               {Tes_TresInsatisfait, u"Très insatisfait"},
               {Tes_Insatisfait, u"Insatisfait"},
               {Tes_Satisfait, u"Satisfait"},
               {Tes_TresSatisfait, u"Très satisfait"},
               {TypeEtatSatisfaction(5), u""}};
    for (const auto &c : cas)
        EXPECT_EQ(LibelleEtatSatisfaction(c.etat), QString::fromUtf16(c.libelle)) << int(c.etat);
}
