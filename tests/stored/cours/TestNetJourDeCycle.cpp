#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetJourDeCycle.h"

#include "school/cours/JourDeCycle.h"

#include <gtest/gtest.h>

TEST(NetJourDeCycle, AllerRetour) {
    TBasesEcole b;
    TypeJourDeCycle jour{};
    jour.Indice = 40;
    jour.ConcerneParDemiPension = true;
    jour.DemiJourneesLibres.Inclure(TypeDemiJournee::ApresMidi);
    jour.IgnorePourJoursLibres = true;
    jour.NomAffiche = QStringLiteral("Mercredi 😀");
    b.Base->XiJourDeCycle->Creer(jour);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base without days gets the defaults once; one with a day gets nothing; nothing with the
// check-only flag.
TEST(NetJourDeCycle, JoursParDefaut) {
    TBasesEcole vide(false);
    ASSERT_EQ(vide.Base->XiJourDeCycle->NombreArticles(), 0);
    vide.InitialisationJoursDeCycle->Initialisations = 0;
    vide.Base->TraiterArticlesInitiaux(TXiJourDeCycle::ClassType(), true);
    EXPECT_EQ(vide.InitialisationJoursDeCycle->Initialisations, 0);
    vide.Base->TraiterArticlesInitiaux(TXiJourDeCycle::ClassType(), false);
    EXPECT_EQ(vide.InitialisationJoursDeCycle->Initialisations, 1);
    EXPECT_GT(vide.Base->XiJourDeCycle->NombreArticles(), 0);
    vide.Base->TraiterArticlesInitiaux(TXiJourDeCycle::ClassType(), false);
    EXPECT_EQ(vide.InitialisationJoursDeCycle->Initialisations, 1);

    TBasesEcole un(false);
    TypeJourDeCycle jour{};
    jour.Indice = 3;
    un.Base->XiJourDeCycle->Creer(jour);
    un.InitialisationJoursDeCycle->Initialisations = 0;
    un.Base->TraiterArticlesInitiaux(TXiJourDeCycle::ClassType(), false);
    EXPECT_EQ(un.InitialisationJoursDeCycle->Initialisations, 0);
    EXPECT_EQ(un.Base->XiJourDeCycle->NombreArticles(), 1);
}
