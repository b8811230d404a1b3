/*
 * Writes a base holding two situations and reads it back, the texts including an emoji, accents
 * and an empty string, and expects no difference. It then opens bases of chosen versions and
 * products to see whether the SITUATION table is there at all.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetSituation.h"

#include "school/familles/Situation.h"

#include <gtest/gtest.h>

// Every field travels; the table is absent from an older Dizudo base only.
TEST(NetSituation, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiSituation->Creer(TypeSituation{0, QStringLiteral("Célibataire 😀"),
                                             QStringLiteral("Cél."), QStringLiteral("1")});
    b.Base->XiSituation->Creer(
        TypeSituation{0, QStringLiteral("Marié(e)"), QString(), QStringLiteral("2")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // Version 9 under PKV_TAV has the table although Dizudo 19 lacks it, so the limit depends on
    // the product too.
    for (const auto &[version, produit, stockee] :
         {std::tuple{TypeVersion{19, 0, 0, 0}, PKV_DIZUDO, false},
          std::tuple{TypeVersion{20, 0, 0, 0}, PKV_DIZUDO, true},
          std::tuple{TypeVersion{9, 0, 0, 0}, PKV_TAV, true}}) {
        TBasesEcole v(true, version, produit);
        EXPECT_EQ(v.Net->Table(QStringLiteral("SITUATION")) != nullptr, stockee)
            << version.Numeros[0];
    }
}
