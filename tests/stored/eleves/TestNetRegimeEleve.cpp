#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetRaisonNonCotisationMutuelle.h"
#include "stored/eleves/NetRegimeEleve.h"

#include "school/eleves/RaisonNonCotisationMutuelle.h"
#include "school/eleves/RegimeEleve.h"

#include <gtest/gtest.h>

// Statuses and mutual-insurance refusals travel with every field.
TEST(NetRegimeEleve, AllerRetour) {
    TBasesEcole b;
    TypeRegimeEleve r = b.Base->XiRegimeEleve->Defaut();
    r.LibelleCourt = QStringLiteral("DP4");
    r.LibelleLong = QStringLiteral("Demi-pension 4 jours 😀");
    r.GenreRegime = {RepasMidi};
    r.CodeSconet = QStringLiteral("29");
    b.Base->XiRegimeEleve->Creer(r);
    b.Base->XiRaisonNonCotisationMutuelle->Creer(
        TypeRaisonNonCotisationMutuelle{0, QStringLiteral("Refus de la famille")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// An empty table gets the three statuses with their meals, once; a table that had rows gets
// none.
TEST(NetRegimeEleve, RegimesInitiaux) {
    {
        TBasesEcole b(false);
        TXiRegimeEleve &t = *b.Base->XiRegimeEleve;
        EXPECT_EQ(b.Lire(FichierAncien<TypeNetRegimeEleve>(QStringLiteral("REGIMEELEVE"), {}))
                      .toStdString(),
                  "");
        ASSERT_EQ(t.NombreArticles(), 3);
        const uint32_t interne =
            t.NumeroParLibelleLong(QStringLiteral("INTERNE DANS L'ETABLISSEMENT"));
        ASSERT_NE(interne, 0u);
        EXPECT_TRUE(t.EstInternat(interne));
        EXPECT_TRUE(t.PrendRepasSoir(interne));
        const uint32_t demi =
            t.NumeroParLibelleLong(QStringLiteral("DEMI-PENSIONNAIRE DANS L'ETABLISSEMENT"));
        EXPECT_TRUE(t.PrendRepasMidi(demi));
        EXPECT_FALSE(t.PrendRepasSoir(demi));
        b.Base->TraiterArticlesInitiaux(TXiRegimeEleve::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 3);
    }
    {
        TBasesEcole source;
        source.Base->XiRegimeEleve->Vider();
        TypeRegimeEleve seul = source.Base->XiRegimeEleve->Defaut();
        seul.LibelleLong = QStringLiteral("Régime unique");
        source.Base->XiRegimeEleve->Creer(seul);
        TBasesEcole cible(false);
        EXPECT_EQ(cible.Lire(source.Ecrire()).toStdString(), "");
        EXPECT_EQ(cible.Base->XiRegimeEleve->NombreArticles(), 1);
    }
}

// Stored from 20 in a Dizudo base, always in the others; the refusals from 22.
TEST(NetRegimeEleve, VersionsMinimales) {
    EXPECT_EQ(
        TBasesEcole(false, {19, 0, 0, 0}, PKV_DIZUDO).Net->Table(QStringLiteral("REGIMEELEVE")),
        nullptr);
    EXPECT_NE(TBasesEcole(false, {5, 0, 0, 0}, PKV_TAV).Net->Table(QStringLiteral("REGIMEELEVE")),
              nullptr);
    const QString raison = QStringLiteral("RAISONNONCOTISATIONMUTUELLE");
    EXPECT_EQ(TBasesEcole(false, {21, 0, 0, 0}).Net->Table(raison), nullptr);
    EXPECT_NE(TBasesEcole(false, {22, 0, 0, 0}).Net->Table(raison), nullptr);
}
