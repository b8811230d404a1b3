#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetMateriel.h"

#include "school/classes/Materiel.h"

#include <gtest/gtest.h>

TEST(NetMateriel, OctetsDeLEnregistrement) {
    const TypeNetMateriel m{9, QStringLiteral("Projecteur"), -2, QStringLiteral("salle B")};
    const QByteArray attendu = OctetsU32(9) + OctetsChaine(QStringLiteral("Projecteur")) +
                               QByteArray("\xFE\xFF\xFF\xFF", 4) +
                               OctetsChaine(QStringLiteral("salle B"));
    EXPECT_EQ(OctetsEnregistrement(m).toHex().toStdString(), attendu.toHex().toStdString());
}

// The count kept exactly, negatives included; stored from 27 only.
TEST(NetMateriel, AllerRetourEtVersion) {
    TBasesEcole b;
    for (const int32_t n : {-5, 0, 1, 2147483647})
        b.Base->XiMateriel->Creer(TypeMateriel{0, QStringLiteral("M%1 😀").arg(n), n,
                                               QStringLiteral("infos %1").arg(n), false});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()), QString());
    const uint32_t n = cible.Base->XiMateriel->MaterielDeNom(QStringLiteral("M-5 😀"));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Base->XiMateriel->GetArticleExistant(n)->NombreDOccurrences, -5);
    EXPECT_EQ(TBasesEcole(false, {26, 0, 0, 0}).Net->Table(QStringLiteral("MATERIEL")), nullptr);
}
