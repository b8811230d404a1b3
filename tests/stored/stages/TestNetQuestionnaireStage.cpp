/*
 * Tests the questionnaires and questions that a base makes for itself, and the storage of those a
 * user adds. The first test runs the initial-article step on both tables, in check-only mode and
 * then twice for real, and looks the results up by origin. The second sends a user's rows through
 * a full write and read, then looks for both tables on each side of the version limit.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetQuestionStage.h"
#include "stored/stages/NetQuestionnaireStage.h"

#include "school/stages/QuestionStage.h"
#include "school/stages/QuestionnaireStage.h"

#include <gtest/gtest.h>

// A new base gets the standard questionnaire and the nine standard questions, once; only
// checking makes none; a question found by its origin keeps its text.
TEST(NetQuestionnaireStage, QuestionnaireEtQuestionsStandard) {
    TBasesEcole b(false);
    TXiQuestionnaireStage &questionnaires = *b.Base->XiQuestionnaireStage;
    TXiQuestionStage &questions = *b.Base->XiQuestionStage;
    for (const TClass c : {TXiQuestionnaireStage::ClassType(), TXiQuestionStage::ClassType()})
        b.Base->TraiterArticlesInitiaux(c, true);
    EXPECT_EQ(questionnaires.NombreArticles(), 0);
    EXPECT_EQ(questions.NombreArticles(), 0);
    // Made before the first real pass, so that pass meets a question already holding the welcome
    // origin. The count must then end at 9, not 10, and this text must survive.
    const uint32_t accueil = questions.Creer(
        TypeQuestionStage{0, QStringLiteral("Accueil, à notre façon"), OCQUS_Acceuil});
    // The second pass must find everything by origin and add nothing.
    for (int passe = 0; passe < 2; ++passe) {
        for (const TClass c : {TXiQuestionnaireStage::ClassType(), TXiQuestionStage::ClassType()})
            b.Base->TraiterArticlesInitiaux(c, false);
        EXPECT_EQ(questionnaires.NombreArticles(), 1) << passe;
        EXPECT_EQ(questions.NombreArticles(), 9) << passe;
    }
    const uint32_t standard = questionnaires.NumeroQuestionnaireStandard();
    ASSERT_NE(standard, 0u);
    EXPECT_EQ(questionnaires.GetArticleExistant(standard)->Nom, QStringLiteral("Standard"));
    EXPECT_EQ(questions.NumeroDOrigine(OCQUS_Acceuil), accueil);
    EXPECT_EQ(questions.LibelleDeQuestion(accueil), QStringLiteral("Accueil, à notre façon"));
    EXPECT_EQ(questions.LibelleDeQuestion(questions.NumeroDOrigine(OCQUS_AmbianceGenerale)),
              QStringLiteral("L'ambiance générale de travail"));
}

// Both tables are stored from 2017; a user's questionnaire and question travel.
TEST(NetQuestionnaireStage, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiQuestionnaireStage->Creer(
        TypeQuestionnaireStage{0, QStringLiteral("Bilan 😀"), OCQS_Utilisateur});
    b.Base->XiQuestionStage->Creer(
        TypeQuestionStage{0, QStringLiteral("La ponctualité"), OCQUS_Utilisateur});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    for (const QString &tag :
         {QStringLiteral("QUESTIONNAIRESTAGE"), QStringLiteral("QUESTIONSTAGE")}) {
        // 27.0.2 is below the limit because 27 is less than 2017.
        EXPECT_EQ(TBasesEcole(false, {27, 0, 2, 0}).Net->Table(tag), nullptr);
        EXPECT_NE(TBasesEcole(false, {2017, 0, 0, 0}).Net->Table(tag), nullptr);
    }
}
