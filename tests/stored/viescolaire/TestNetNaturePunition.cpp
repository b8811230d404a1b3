/*
 * Checks the storage of punishment kinds: the round trip, the reading of the layout before 26, and
 * the predefined kinds. The last test keeps one user's row through a check-only run and two real
 * ones, so it shows both the adoption of that row and the absence of duplicates.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetNaturePunition.h"

#include "school/viescolaire/NaturePunition.h"

#include <gtest/gtest.h>

TEST(NetNaturePunition, AllerRetour) {
    TBasesEcole b;
    TypeNaturePunition n = b.Base->XiNaturePunition->Defaut();
    n.Libelle = QStringLiteral("Copie à rendre 😀");
    n.GenrePunition = GP_Autre;
    n.Programmable = n.AvecARParent = true;
    b.Base->XiNaturePunition->Creer(n);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the family's acknowledgement is not stored: a row read keeps a new row's.
TEST(NetNaturePunition, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    TypeNetNaturePunitionAvant26_0_0 r{};
    r.Ident = 1;
    r.Libelle = QStringLiteral("Copie");
    r.GenrePunition = GP_Devoir;
    r.Programmable = true;
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetNaturePunitionAvant26_0_0>(
                      QStringLiteral("NATUREPUNITION"), {r}))
                  .toStdString(),
              "");
    const TXiNaturePunition &t = *cible.Base->XiNaturePunition;
    uint32_t n = 0;
    // Found by its label rather than by position, so other rows in the table would not matter.
    for (const uint32_t i : t.TousLesNumeros())
        if (t.GetLibelle(i) == u"Copie"_qs) n = i;
    ASSERT_NE(n, 0u);
    // Compared with the table's own default rather than a literal, because the record has no value
    // to give.
    EXPECT_EQ(t.GetAvecARParent(n), t.Defaut().AvecARParent);
    EXPECT_TRUE(t.GetProgrammable(n));
    EXPECT_EQ(t.GetGenrePunition(n), GP_Devoir);
}

// A new base gets the four, once; a user's "Retenue" takes the origin; checking only makes
// nothing.
TEST(NetNaturePunition, NaturesPredefinies) {
    TBasesEcole b(false);
    TXiNaturePunition &t = *b.Base->XiNaturePunition;
    TypeNaturePunition n = t.Defaut();
    n.Libelle = QStringLiteral("Retenue");
    n.GenrePunition = GP_Autre;
    const uint32_t retenue = t.Creer(n);
    b.Base->TraiterArticlesInitiaux(TXiNaturePunition::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiNaturePunition::ClassType(), false);
        // The adopted row and three new ones make 4 on the first pass; the second must leave that
        // count alone.
        EXPECT_EQ(t.NombreArticles(), 4);
    }
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCNP_Pre_Retenue), retenue);
    // Adoption keeps the genre the user chose, here GP_Autre.
    EXPECT_EQ(t.GetGenrePunition(retenue), GP_Autre);
    const uint32_t devoir = t.NumeroDeOrigineCreation(OCNP_Pre_DevoirsSupp);
    ASSERT_NE(devoir, 0u);
    EXPECT_EQ(t.GetLibelle(devoir), u"Devoir supplémentaire"_qs);
    EXPECT_EQ(t.GetGenrePunition(devoir), GP_Devoir);
}
