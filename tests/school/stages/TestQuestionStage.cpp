/*
 * Checks the table of internship questions: lookup by origin and by label, and the refusal of
 * duplicates. Two rules are at work: a label is unique to the letter, and a predefined origin is
 * used by one question at most, while the user origin may be shared.
 */
#include "school/stages/QuestionStage.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/stages/OrigineCreationQuestionnaireStage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(QuestionStage, LibellesEtOrigines) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiQuestionStage &Q = *Base->XiQuestionStage;
    const uint32_t accueil = Q.Creer(TypeQuestionStage{0, u"L'accueil"_s, OCQUS_Acceuil});
    const uint32_t a = Q.Creer(TypeQuestionStage{0, u"Le repas"_s, OCQUS_Utilisateur});
    const uint32_t b = Q.Creer(TypeQuestionStage{0, u"Les horaires"_s, OCQUS_Utilisateur});
    // Texts differing by case only are two questions.
    const uint32_t casse = Q.Creer(TypeQuestionStage{0, u"LE REPAS"_s, OCQUS_Utilisateur});

    // Three user questions exist, so this origin points to no single row and gives 0.
    EXPECT_EQ(Q.NumeroDOrigine(OCQUS_Utilisateur), 0u);
    EXPECT_EQ(Q.NumeroDOrigine(OCQUS_Acceuil), accueil);
    EXPECT_EQ(Q.NumeroDOrigine(OCQUS_Contacts), 0u);
    EXPECT_EQ(Q.NumeroDeLibelle(u"Le repas"_s), a);
    EXPECT_EQ(Q.NumeroDeLibelle(u"LE REPAS"_s), casse);
    // The lookup is exact too: this spelling matches neither of the two stored ones.
    EXPECT_EQ(Q.NumeroDeLibelle(u"le repas"_s), 0u);
    EXPECT_EQ(Q.LibelleDeQuestion(b), u"Les horaires"_s);
    EXPECT_EQ(Q.LibelleDeQuestion(0), QString());
    EXPECT_EQ(Q.LibelleDeQuestion(999), QString());

    EXPECT_THROW(Q.Creer(TypeQuestionStage{0, u"Les horaires"_s, OCQUS_Utilisateur}),
                 EExceptionCreationImpossible);
    // The label is new, so the refusal comes from the origin already taken by accueil.
    EXPECT_THROW(Q.Creer(TypeQuestionStage{0, u"Bienvenue"_s, OCQUS_Acceuil}),
                 EExceptionCreationImpossible);
    // The predefined questions are edited and deleted like the others.
    EXPECT_TRUE(Q.EstModifiable(accueil));
    EXPECT_TRUE(Q.EstSupprimable(accueil));
}
