#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetLienParente.h"

#include "school/familles/LienParente.h"

#include <gtest/gtest.h>

TEST(NetLienParente, AllerRetour) {
    TBasesEcole b;
    b.Base->XiLienParente->Creer(TypeLienParente{0, QStringLiteral("Grand-mère 😀"),
                                                 QStringLiteral("GM"), QStringLiteral("20")});
    b.Base->XiLienParente->Creer(
        TypeLienParente{0, QStringLiteral("Tuteur"), QString(), QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

TEST(NetLienParente, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{14, 0, 0, 0}, true},
          std::tuple{PKV_TAV, TypeVersion{13, 0, 0, 0}, false},
          std::tuple{PKV_DORVANE, TypeVersion{10, 0, 0, 0}, true},
          std::tuple{PKV_DIZUDO, TypeVersion{19, 0, 0, 0}, false}}) {
        TBasesEcole b(true, version, produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("LIENPARENTE")) != nullptr, stocke)
            << version.EnChaine().toStdString();
    }
}
