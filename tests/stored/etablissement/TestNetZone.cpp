#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetZone.h"

#include "school/etablissement/Zone.h"

#include <gtest/gtest.h>

namespace {

QStringList Zones(const TXiZone &AZones) {
    QStringList l;
    for (const uint32_t n : AZones) {
        const TypeZone *z = AZones.GetArticleExistant(n);
        l << QStringLiteral("%1 %2").arg(int(z->OrigineCreation)).arg(z->Libelle);
    }
    return l;
}

} // namespace

// The predefined zones and a user's travel with their origins.
TEST(NetZone, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiZone->Creer(TypeZone{0, OCZ_Utilisateur, QStringLiteral("Bassin nord 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    for (const auto &[version, produit, stockee] :
         {std::tuple{TypeVersion{19, 0, 0, 0}, PKV_DIZUDO, false},
          std::tuple{TypeVersion{15, 0, 0, 0}, PKV_TAV, false},
          std::tuple{TypeVersion{16, 0, 0, 0}, PKV_TAV, true},
          std::tuple{TypeVersion{9, 0, 0, 0}, PKV_DORVANE, true}}) {
        TBasesEcole v(true, version, produit);
        EXPECT_EQ(v.Net->Table(QStringLiteral("ZONE")) != nullptr, stockee) << version.Numeros[0];
    }
}

// A new base gets the six zones once, in their order; a base read holding some of them gets
// only the missing ones, its own kept under their labels.
TEST(NetZone, ArticlesInitiaux) {
    TBasesEcole b;
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(Zones(*b.Base->XiZone),
              (QStringList{QStringLiteral("1 PR Académie"), QStringLiteral("2 Étranger"),
                           QStringLiteral("6 PU Secteur"), QStringLiteral("5 PU Hors Secteur"),
                           QStringLiteral("3 PU Académie"), QStringLiteral("4 PU Hors Académie")}));

    TBasesEcole cible(false);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetZone>(
                      QStringLiteral("ZONE"),
                      {TypeNetZone{7, OCZ_Pre_Etranger, QStringLiteral("Hors de France")}}))
                  .toStdString(),
              "");
    const QStringList lues = Zones(*cible.Base->XiZone);
    EXPECT_EQ(lues.size(), 6);
    EXPECT_TRUE(lues.contains(QStringLiteral("2 Hors de France")));
    EXPECT_FALSE(lues.contains(QStringLiteral("2 Étranger")));
}
