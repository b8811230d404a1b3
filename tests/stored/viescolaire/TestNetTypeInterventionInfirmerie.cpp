#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetTypeInterventionInfirmerie.h"

#include "school/viescolaire/TypeInterventionInfirmerie.h"

#include <gtest/gtest.h>

// The predefined kinds and a user's travel with their origins; absent below 24.
TEST(NetTypeInterventionInfirmerie, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiTypeInterventionInfirmerie->Creer(
        TypeTypeInterventionInfirmerie{0, OCTIII_Utilisateur, QStringLiteral("Soin 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {23, 0, 0, 0}, PKV_DORVANE)
                  .Net->Table(QStringLiteral("TYPEINTERVENTIONINFIRMERIE")),
              nullptr);
}

// A new base gets the three kinds once, in their order; a base read holding one of them by
// another label keeps it and gets only the missing ones.
TEST(NetTypeInterventionInfirmerie, ArticlesInitiaux) {
    const auto libelles = [](const TXiTypeInterventionInfirmerie &ATypes) {
        QStringList l;
        for (const uint32_t n : ATypes) {
            const TypeTypeInterventionInfirmerie *t = ATypes.GetArticleExistant(n);
            l << QStringLiteral("%1 %2").arg(int(t->OrigineCreation)).arg(t->Libelle);
        }
        return l;
    };
    TBasesEcole b;
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(libelles(*b.Base->XiTypeInterventionInfirmerie),
              (QStringList{QStringLiteral("1 Brève"), QStringLiteral("2 Prolongée"),
                           QStringLiteral("3 Temporaire")}));

    TBasesEcole cible(false);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetTypeInterventionInfirmerie>(
                      QStringLiteral("TYPEINTERVENTIONINFIRMERIE"),
                      {TypeNetTypeInterventionInfirmerie{5, OCTIII_Pre_Prolongee,
                                                         QStringLiteral("Longue")}}))
                  .toStdString(),
              "");
    const QStringList lus = libelles(*cible.Base->XiTypeInterventionInfirmerie);
    EXPECT_EQ(lus.size(), 3);
    EXPECT_TRUE(lus.contains(QStringLiteral("2 Longue")));
    EXPECT_FALSE(lus.contains(QStringLiteral("2 Prolongée")));
}
