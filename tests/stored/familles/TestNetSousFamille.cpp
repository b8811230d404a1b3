/*
 * Checks that a sub-family comes back with its link to a family, that a broken link is reported on
 * reading, and which tables a Dorvane base of 9.5 holds.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetSousFamille.h"

#include "school/familles/Famille.h"
#include "school/familles/SousFamille.h"

#include <gtest/gtest.h>

// A sub-family names its family (required); a Dorvane base of 9 stores the sub-families but not
// the sub-items.
TEST(NetSousFamille, AllerRetourEtVersions) {
    TBasesEcole b;
    const uint32_t famille = b.Base->XiFamille->Creer(TypeFamille{0, QStringLiteral("Arts 😀"), {}});
    b.Base->XiSousFamille->Creer(TypeSousFamille{0, QStringLiteral("Musique"), famille});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // Family ident 0 matches no row and the link is required, so the read has to report an error
    // that names the family table.
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetSousFamille>(
        QStringLiteral("SOUSFAMILLE"), {TypeNetSousFamille{1, QStringLiteral("X"), 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiFamille"))) << erreurs.toStdString();

    const TBasesEcole dorvane(false, {9, 5, 0, 0}, PKV_DORVANE);
    EXPECT_NE(dorvane.Net->Table(QStringLiteral("SOUSFAMILLE")), nullptr);
    EXPECT_EQ(dorvane.Net->Table(QStringLiteral("SOUSITEM")), nullptr);
}
