/*
 * Stores forecast classes and reads them back, once from rows created through the table and once
 * from a hand-built file record that gives no level.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/previsionnel/NetClassePrev.h"

#include "school/classes/Niveau.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

TEST(NetClassePrev, AllerRetour) {
    TBasesEcole b;
    b.Base->XiClassePrev->Creer(
        TypeClassePrev{0, QStringLiteral("2nde 1"), b.Base->XiNiveau->NumeroNiveau2ND(), false});
    b.Base->XiClassePrev->Creer(TypeClassePrev{0, QStringLiteral("à répartir"), 0, false});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// From the file the level is optional, even for a named forecast class.
TEST(NetClassePrev, LeFichierPeutOmettreLeNiveau) {
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetClassePrev>(
        QStringLiteral("CLASSEPREV"), {{4, QStringLiteral("2nde 2"), 0}}));
    EXPECT_EQ(erreurs, QString());
    // The row is counted too, because an empty error text alone would not show that it was kept.
    EXPECT_EQ(cible.Base->XiClassePrev->NombreArticles(), 1);
}
