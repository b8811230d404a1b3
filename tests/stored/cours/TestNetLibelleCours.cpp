#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetLibelleCours.h"

#include "school/cours/LibelleCours.h"

#include <gtest/gtest.h>

TEST(NetLibelleCours, AllerRetour) {
    TBasesEcole b;
    b.Base->XiLibelleCours->Creer(
        TypeLibelleCours{0, OCLC_Utilisateur, QStringLiteral("Soutien 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Renamed defaults keep their names; a user's "Travaux dirigés" takes the origin and is not
// made twice; nothing with the check-only flag.
TEST(NetLibelleCours, LibellesPredefinis) {
    TBasesEcole b(false);
    TXiLibelleCours &t = *b.Base->XiLibelleCours;
    const uint32_t general =
        t.Creer(TypeLibelleCours{0, OCLC_Pre_General, QStringLiteral("Cours")});
    const uint32_t td =
        t.Creer(TypeLibelleCours{0, OCLC_Utilisateur, QStringLiteral("Travaux dirigés")});
    b.Base->TraiterArticlesInitiaux(TXiLibelleCours::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 2);
    EXPECT_EQ(t.GetArticleExistant(td)->OrigineCreation, OCLC_Utilisateur);
    b.Base->TraiterArticlesInitiaux(TXiLibelleCours::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 3);
    EXPECT_EQ(t.GetArticleExistant(general)->Libelle, QStringLiteral("Cours"));
    EXPECT_EQ(t.GetArticleExistant(td)->OrigineCreation, OCLC_Pre_TD);
    b.Base->TraiterArticlesInitiaux(TXiLibelleCours::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 3);
}
