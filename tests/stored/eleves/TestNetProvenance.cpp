#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetProvenance.h"

#include "school/eleves/Provenance.h"

#include <gtest/gtest.h>

TEST(NetProvenance, AllerRetour) {
    TBasesEcole b;
    b.Base->XiProvenance->Creer(TypeProvenance{0, QStringLiteral("Collège de la Plaine 😀"),
                                               QStringLiteral("CLG"), QStringLiteral("0750001A")});
    b.Base->XiProvenance->Creer(
        TypeProvenance{0, QStringLiteral("Étranger"), QString(), QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The origins and the professions share one form and one threshold per product.
TEST(NetProvenance, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_DIZUDO, TypeVersion{19, 9, 0, 0}, false},
          std::tuple{PKV_DIZUDO, TypeVersion{20, 0, 0, 0}, true},
          std::tuple{PKV_DORVANE, TypeVersion{9, 0, 0, 0}, false},
          std::tuple{PKV_DORVANE, TypeVersion{10, 0, 0, 0}, true},
          std::tuple{PKV_TAV, TypeVersion{5, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        for (const char *tag : {"PROVENANCE", "PROFESSION"})
            EXPECT_EQ(b.Net->Table(QString::fromLatin1(tag)) != nullptr, stocke)
                << tag << " " << int(produit) << " " << version.EnChaine().toStdString();
    }
}
