#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetStatutEleve.h"

#include "school/PaysDistributionEssai.h"
#include "school/eleves/StatutEleve.h"

#include <gtest/gtest.h>

TEST(NetStatutEleve, AllerRetour) {
    TBasesEcole b;
    b.Base->XiStatutEleve->Creer(TypeStatutEleve{0, QStringLiteral("Auditeur libre 😀"),
                                                 QStringLiteral("Aud."), QStringLiteral("AL")});
    b.Base->XiStatutEleve->Creer(
        TypeStatutEleve{0, QStringLiteral("Élève à distance"), QString(), QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Outside Italy no status is added; in Italy the six of the nomenclature, in its order, each
// once, a status of the same long label standing for its row.
TEST(NetStatutEleve, StatutsItaliens) {
    {
        TBasesEcole b(false);
        b.Base->TraiterArticlesInitiaux(TXiStatutEleve::ClassType(), false);
        EXPECT_EQ(b.Base->XiStatutEleve->NombreArticles(), 0);
    }
    TBasesEcole b(false);
    DefinirPaysDistribution(*b.Base, ITALIE);
    TXiStatutEleve &t = *b.Base->XiStatutEleve;
    const uint32_t itinerante =
        t.Creer(TypeStatutEleve{0, QStringLiteral("ITINERANTE"), QStringLiteral("IT"), QString()});
    for (int passe = 0; passe < 2; ++passe) {
        // Made whatever the flag: the nomenclature is what an Italian base must hold.
        b.Base->TraiterArticlesInitiaux(TXiStatutEleve::ClassType(), passe == 1);
        EXPECT_EQ(t.NombreArticles(), TXiStatutEleve::NombreStatutsPredefinis) << passe;
    }
    const auto numeros = t.NumerosStatutsPredefinis();
    EXPECT_EQ(numeros[4], itinerante);
    EXPECT_EQ(t.GetArticleExistant(itinerante)->LibelleCourt, QStringLiteral("IT"));
    for (size_t i = 1; i < 4; ++i) EXPECT_GT(numeros[i], numeros[i - 1]) << i;
    EXPECT_GT(numeros[5], numeros[3]);
    EXPECT_EQ(t.GetArticleExistant(numeros[0])->CodeSconet, QString());
}

// Stored from 20 in a Dizudo base, 10 in a Dorvane one, always in a timetable one.
TEST(NetStatutEleve, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(QStringLiteral("STATUTELEVE"), {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                              {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                              {PKV_DORVANE, {9, 0, 0, 0}, false},
                                                              {PKV_DORVANE, {10, 0, 0, 0}, true},
                                                              {PKV_TAV, {1, 0, 0, 0}, true}}),
              QString());
}
