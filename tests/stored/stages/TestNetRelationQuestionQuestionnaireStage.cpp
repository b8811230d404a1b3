#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetRelationQuestionQuestionnaireStage.h"

#include "school/stages/QuestionStage.h"
#include "school/stages/QuestionnaireStage.h"
#include "school/stages/RelationQuestionQuestionnaireStage.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

const QString KTagQuestions = QStringLiteral("RELATIONQUESTIONQUESTIONNAIRESTAGE");

// The standard questionnaire and the standard questions but the contacts (origin 7).
uint32_t QuestionnaireStandardEssai(TBaseEcoleEssai &ABase) {
    const uint32_t q = ABase.XiQuestionnaireStage->Creer(
        TypeQuestionnaireStage{0, QStringLiteral("Standard"), OCQS_Standard});
    for (int o = OCQUS_Acceuil; o <= OCQUS_AmbianceGenerale; ++o)
        if (o != OCQUS_Contacts)
            ABase.XiQuestionStage->Creer(TypeQuestionStage{0, QStringLiteral("Question %1").arg(o),
                                                           TypeOrigineCreationQuestionStage(o)});
    return q;
}

// The rank of each question of the questionnaire, by the question's origin.
QMap<int, int32_t> RangsDesQuestions(const TBaseEcoleEssai &ABase, uint32_t AQuestionnaire) {
    QMap<int, int32_t> rangs;
    const TXiRelationQuestionQuestionnaireStage &t = *ABase.XiRelationQuestionQuestionnaireStage;
    for (const uint32_t n : t.RelationsDeQuestionnaire(AQuestionnaire)) {
        const TypeRelationQuestionQuestionnaireStage *r = t.GetArticleExistant(n);
        rangs.insert(
            ABase.XiQuestionStage->GetArticleExistant(r->NumeroQuestionStage)->OrigineCreation,
            r->Ordre);
    }
    return rangs;
}

} // namespace

// The standard questions join the standard questionnaire at the rank of their origin, once; a
// question already there keeps its rank, a missing one leaves its rank free; nothing with the
// check-only flag.
TEST(NetRelationQuestionQuestionnaireStage, QuestionsStandard) {
    // A bare base: the questionnaires' and questions' managers have not run there.
    TBasesEcole b(false);
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t q = QuestionnaireStandardEssai(e);
    e.XiRelationQuestionQuestionnaireStage->Creer(TypeRelationQuestionQuestionnaireStage{
        0, q, e.XiQuestionStage->NumeroDOrigine(OCQUS_PresentationVisite), 42});
    const auto gestionnaire =
        Creer<TGestionnaireArticlesInitiauxRelationQuestionQuestionnaireStage>(b.Base.get(),
                                                                               KTagQuestions);
    gestionnaire->CreerArticlesInitiaux(true);
    EXPECT_EQ(RangsDesQuestions(e, q), (QMap<int, int32_t>{{OCQUS_PresentationVisite, 42}}));
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        gestionnaire->CreerArticlesInitiaux(false);
        EXPECT_EQ(TexteErreur(gestionnaire->PrendreErreurs()), QString());
        EXPECT_EQ(RangsDesQuestions(e, q), (QMap<int, int32_t>{{OCQUS_Acceuil, 1},
                                                               {OCQUS_PresentationVisite, 42},
                                                               {OCQUS_DisponibiliteEtEcoute, 3},
                                                               {OCQUS_AccompagnementTuteur, 4},
                                                               {OCQUS_IntegrationEquipe, 5},
                                                               {OCQUS_EspaceDeTravail, 6},
                                                               {OCQUS_RelationsHierarchiques, 8},
                                                               {OCQUS_AmbianceGenerale, 9}}));
    }
}

// A base without the standard questionnaire gets nothing and no error.
TEST(NetRelationQuestionQuestionnaireStage, SansQuestionnaireStandard) {
    TBasesEcole b(false);
    const auto gestionnaire =
        Creer<TGestionnaireArticlesInitiauxRelationQuestionQuestionnaireStage>(b.Base.get(),
                                                                               KTagQuestions);
    gestionnaire->CreerArticlesInitiaux(false);
    EXPECT_EQ(TexteErreur(gestionnaire->PrendreErreurs()), QString());
    EXPECT_EQ(b.Base->XiRelationQuestionQuestionnaireStage->TousLesNumeros().size(), 0);
}

// The record's bytes, and the relations written and read back.
TEST(NetRelationQuestionQuestionnaireStage, AllerRetour) {
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationQuestionQuestionnaireStage{1, 2, 3, -1})
                  .toHex()
                  .toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + OctetsU32(0xFFFFFFFFu))
                  .toHex()
                  .toStdString());
    // The standard questionnaire, its questions and their links come from the managers.
    TBasesEcole b;
    const uint32_t q = b.Base->XiQuestionnaireStage->NumeroQuestionnaireStandard();
    ASSERT_FALSE(RangsDesQuestions(*b.Base, q).isEmpty());
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
