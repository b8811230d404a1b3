#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetCollecteurTaxeApprentissage.h"

#include "school/etablissement/CollecteurTaxeApprentissage.h"

#include <gtest/gtest.h>

TEST(NetCollecteurTaxeApprentissage, AllerRetour) {
    TBasesEcole b;
    b.Base->XiCollecteurTaxeApprentissage->Creer(
        TypeCollecteurTaxeApprentissage{0, QStringLiteral("Chambre des métiers 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TypeNetCollecteurTaxeApprentissage n{7, QStringLiteral("é")};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(7) + OctetsChaine(QStringLiteral("é"))).toHex().toStdString());
}
