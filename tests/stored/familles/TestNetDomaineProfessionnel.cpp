/*
 * Checks the round trip of a professional field and, product by product, whether its table is
 * stored.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetDomaineProfessionnel.h"

#include "school/familles/DomaineProfessionnel.h"

#include <gtest/gtest.h>

// The label travels whole; the table is not stored below its product's first version.
TEST(NetDomaineProfessionnel, AllerRetourEtVersionMinimale) {
    TBasesEcole b;
    b.Base->XiDomaineProfessionnel->Creer(
        TypeDomaineProfessionnel{0, QStringLiteral("Hôtellerie 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    const QString tag = QStringLiteral("DOMAINEPROFESSIONNEL");
    // For PKV_TAV the two rows sit on either side of the limit, 15 without the table and 16 with
    // it; the other products have one row apiece.
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stockee;
    } cas[] = {{PKV_TAV, {15, 0, 0, 0}, false},
               {PKV_TAV, {16, 0, 0, 0}, true},
               {PKV_DORVANE, {10, 0, 0, 0}, true},
               {PKV_DIZUDO, {19, 0, 0, 0}, false}};
    // A null table pointer means the table is not stored.
    for (const auto &c : cas) {
        TBasesEcole base(false, c.version, c.produit);
        EXPECT_EQ(base.Net->Table(tag) != nullptr, c.stockee)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
