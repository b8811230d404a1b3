#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetJeuCoefficient.h"

#include "school/familles/JeuCoefficient.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

TEST(NetJeuCoefficient, AllerRetour) {
    TBasesEcole b;
    const uint32_t classe = CreerClasseStockable(*b.Base, QStringLiteral("4B"));
    const uint32_t periode = b.Base->XiPeriodeNotation->TousLesNumeros().value(0);
    b.Base->XiJeuCoefficient->Creer(
        TypeJeuCoefficient{0, classe, periode, QStringLiteral("Jeu 😀")});
    b.Base->XiJeuCoefficient->Creer(TypeJeuCoefficient{0, classe, periode, QStringLiteral("Bis")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The class and the period are required.
TEST(NetJeuCoefficient, SansClasse) {
    TBasesEcole cible(false);
    const uint32_t periode = cible.Base->XiPeriodeNotation->TousLesNumeros().value(0);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetJeuCoefficient>(
        QStringLiteral("JEUCOEFFICIENT"),
        {{1, 0, cible.Base->XiPeriodeNotation->IdentDeNumero(periode), QStringLiteral("J")}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiClasse"))) << erreurs.toStdString();
}
