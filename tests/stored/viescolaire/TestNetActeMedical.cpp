/*
 * Checks that medical acts come back whole from a written base, and that their table exists in a
 * base only for the products and versions that store it.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetActeMedical.h"

#include "school/viescolaire/ActeMedical.h"

#include <gtest/gtest.h>

TEST(NetActeMedical, AllerRetour) {
    TBasesEcole b;
    b.Base->XiActeMedical->Creer(TypeActeMedical{0, QStringLiteral("Pansement 😀")});
    b.Base->XiActeMedical->Creer(TypeActeMedical{0, QStringLiteral("Appel au 15")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Stored from 16 in a timetable base, 20 in a Dizudo one, at every version in the others.
TEST(NetActeMedical, VersionMinimale) {
    // The cases sit around each product's threshold: for PKV_TAV 15.9 is still refused and 16.0
    // accepted, so a high minor number does not make up for the major one.
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    } cas[] = {{PKV_TAV, {15, 9}, false},
               {PKV_TAV, {16, 0, 0, 0}, true},
               {PKV_DIZUDO, {19, 0}, false},
               {PKV_DORVANE, {10, 0, 0, 0}, true},
               {PKV_QA, {1}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        // Table gives null when the product and version do not store the acts.
        EXPECT_EQ(b.Net->Table(QStringLiteral("ACTEMEDICAL")) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.Numeros.first();
    }
}
