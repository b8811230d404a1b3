/*
 * Tests how trade records are stored: a round trip between two bases, the byte layout of a single
 * record, and the presence of the table by product and version. One label holds accents and a
 * character outside the Basic Multilingual Plane, so a lossy text encoding would show up in the
 * round trip.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetMetier.h"

#include "school/stages/Metier.h"

#include <gtest/gtest.h>

TEST(NetMetier, AllerRetour) {
    TBasesEcole b;
    b.Base->XiMetier->Creer(TypeMetier{0, QStringLiteral("Ébéniste 😀")});
    b.Base->XiMetier->Creer(TypeMetier{0, QStringLiteral("Boulanger")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

TEST(NetMetier, OctetsDeLEnregistrement) {
    EXPECT_EQ(OctetsEnregistrement(TypeNetMetier{9, QStringLiteral("M")}).toHex().toStdString(),
              (OctetsU32(9) + OctetsChaine(QStringLiteral("M"))).toHex().toStdString());
}

// Stored from 20 whatever the product.
TEST(NetMetier, VersionMinimale) {
    // Versions compare by major number first, so 2017 counts as later than 20.
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    } cas[] = {{PKV_TAV, {19, 0, 0, 0}, false},
               {PKV_TAV, {20, 0, 0, 0}, true},
               {PKV_DORVANE, {19, 0, 0, 0}, false},
               {PKV_DIZUDO, {2017, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("METIER")) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
