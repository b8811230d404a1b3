/*
 * Checks the write and read back of a support nature, then the making of the predefined ones,
 * which depends on the country of the base. TraiterArticlesInitiaux only checks when its flag is
 * true and makes rows when it is false.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetNatureSupport.h"

#include "school/PaysDistributionEssai.h"
#include "school/personnels/NatureSupport.h"

#include <gtest/gtest.h>

TEST(NetNatureSupport, AllerRetour) {
    TBasesEcole b;
    b.Base->XiNatureSupport->Creer(
        TypeNatureSupport{0, OCNS_Utilisateur, QStringLiteral("Tutorat 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Outside France none; in France the four, once, a user's "PEPS" adopted even when only
// checking (then nothing is made).
TEST(NetNatureSupport, NaturesPredefinies) {
    {
        TBasesEcole b(false);
        // The country has to be set before the initial rows are handled, since it decides whether
        // there are any.
        DefinirPaysDistribution(*b.Base, ITALIE);
        b.Base->TraiterArticlesInitiaux(TXiNatureSupport::ClassType(), false);
        EXPECT_EQ(b.Base->XiNatureSupport->NombreArticles(), 0);
    }
    TBasesEcole b(false);
    TXiNatureSupport &t = *b.Base->XiNatureSupport;
    const uint32_t peps = t.Creer(TypeNatureSupport{0, OCNS_Utilisateur, u"PEPS"_qs});
    b.Base->TraiterArticlesInitiaux(TXiNatureSupport::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCNS_Pre_PEPS), peps);
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiNatureSupport::ClassType(), false);
        // The adopted row and three new ones make 4; the second pass adds nothing.
        EXPECT_EQ(t.NombreArticles(), 4);
    }
    EXPECT_EQ(t.GetLibelle(t.NumeroDeOrigineCreation(OCNS_Pre_SNB)), u"SNB"_qs);
}
