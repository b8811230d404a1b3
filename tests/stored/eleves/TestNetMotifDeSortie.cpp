#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetMotifDeSortie.h"

#include "school/PaysDistributionEssai.h"
#include "school/eleves/MotifDeSortie.h"

#include <gtest/gtest.h>

TEST(NetMotifDeSortie, AllerRetour) {
    TBasesEcole b;
    b.Base->XiMotifDeSortie->Creer(TypeMotifDeSortie{0, QStringLiteral("Déménagement 😀"),
                                                     QStringLiteral("Dém."), QStringLiteral("7")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Outside Italy no reason is added; in Italy the nineteen of the nomenclature, each once, a
// reason of the same long label standing for its row.
TEST(NetMotifDeSortie, MotifsItaliens) {
    {
        TBasesEcole b(false);
        b.Base->TraiterArticlesInitiaux(TXiMotifDeSortie::ClassType(), false);
        EXPECT_EQ(b.Base->XiMotifDeSortie->NombreArticles(), 0);
    }
    TBasesEcole b(false);
    DefinirPaysDistribution(*b.Base, ITALIE);
    TXiMotifDeSortie &t = *b.Base->XiMotifDeSortie;
    t.Creer(TypeMotifDeSortie{0, QStringLiteral("DECESSO"), QStringLiteral("D"), QString()});
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiMotifDeSortie::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), TXiMotifDeSortie::NombreMotifsItaliens);
    }
    const uint32_t apostrophe = t.MotifDeLibelle(u"PASSAGGIO ALL’ISTRUZIONE PARENTALE"_qs);
    ASSERT_NE(apostrophe, 0u);
    EXPECT_EQ(t.GetArticleExistant(apostrophe)->CodeSconet, QString());
    EXPECT_EQ(t.GetArticleExistant(t.MotifDeLibelle(u"DECESSO"_qs))->LibelleCourt, u"D"_qs);
}

// Stored at every version of a timetable base, from 20 in a Dizudo one.
TEST(NetMotifDeSortie, VersionMinimale) {
    EXPECT_NE(TBasesEcole(false, {19, 0}, PKV_TAV).Net->Table(u"MOTIFDESORTIE"_qs), nullptr);
    EXPECT_EQ(TBasesEcole(false, {19, 0}, PKV_DIZUDO).Net->Table(u"MOTIFDESORTIE"_qs), nullptr);
}
