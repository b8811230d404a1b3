/*
 * Checks that a grade survives being written and read back, and that the initial pass completes
 * the predefined grades without doubling one the user already has.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetGrade.h"

#include "school/etablissement/Grade.h"

#include <gtest/gtest.h>

TEST(NetGrade, AllerRetour) {
    TBasesEcole b;
    b.Base->XiGrade->Creer(TypeGrade{0, OCG_Utilisateur, QStringLiteral("CERTIFIE 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The three grades, a user's "AE" given its origin; nothing with the flag.
TEST(NetGrade, GradesPredefinis) {
    TBasesEcole b(false);
    TXiGrade &t = *b.Base->XiGrade;
    const uint32_t ae = t.Creer(TypeGrade{0, OCG_Utilisateur, QStringLiteral("AE")});
    b.Base->TraiterArticlesInitiaux(TXiGrade::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(ae)->OrigineCreation, OCG_Utilisateur);
    b.Base->TraiterArticlesInitiaux(TXiGrade::ClassType(), false);
    // The user's "AE" is one of the three, so only two rows are made; a second "AE" would give
    // four.
    EXPECT_EQ(t.NombreArticles(), 3);
    EXPECT_EQ(t.GetArticleExistant(ae)->OrigineCreation, OCG_Pre_AE);
    EXPECT_NE(t.NumeroGradeDeLibelle(QStringLiteral("PEGC")), 0u);
    b.Base->TraiterArticlesInitiaux(TXiGrade::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 3);
}
