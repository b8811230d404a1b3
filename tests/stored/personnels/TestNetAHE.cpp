/*
 * Checks the AHE rows at three levels: a round trip through a whole base, the exact bytes of one
 * record, and the versions from which each product stores the table. The byte check matters
 * because a round trip alone would also pass if writing and reading changed together.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetAHE.h"

#include "school/personnels/AHE.h"

#include <gtest/gtest.h>

TEST(NetAHE, AllerRetourEtOctets) {
    TBasesEcole b;
    b.Base->XiAHE->Creer(TypeAHE{0, QStringLiteral("0750"), QStringLiteral("Paris"),
                                 QStringLiteral("Académie de Paris 😀"), TypeGenreAHE::Academie,
                                 true});
    // Has an empty last text, the other genre and a false flag, where the row above fills or sets
    // each of them.
    b.Base->XiAHE->Creer(TypeAHE{0, QStringLiteral("E1"), QStringLiteral("Bassin"), QString(),
                                 TypeGenreAHE::Etablissement, false});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // The genre in one byte, then the Boolean.
    EXPECT_EQ(OctetsEnregistrement(TypeNetAHE{2, QStringLiteral("C"), QStringLiteral("L"),
                                              QString(), TypeGenreAHE::Academie, true})
                  .toHex()
                  .toStdString(),
              (OctetsU32(2) + OctetsChaine(QStringLiteral("C")) +
               OctetsChaine(QStringLiteral("L")) + OctetsChaine(QString()) +
               QByteArray("\x01\x01", 2))
                  .toHex()
                  .toStdString());
}

// From 20 for Dizudo, from 12 for Dorvane, always for the other products.
TEST(NetAHE, VersionMinimaleSelonProduit) {
    // Each limit is taken from both sides, 19 and 20 for PKV_DIZUDO, 11 and 12 for PKV_DORVANE.
    // PKV_TAV needs one case at 10, since it has no lower limit to bracket.
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stockee;
    } cas[] = {{PKV_DIZUDO, {19, 0, 0, 0}, false},
               {PKV_DIZUDO, {20, 0, 0, 0}, true},
               {PKV_DORVANE, {11, 0, 0, 0}, false},
               {PKV_DORVANE, {12, 0, 0, 0}, true},
               {PKV_TAV, {10, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString() + " " + std::to_string(c.produit));
        const TBasesEcole v(false, c.version, c.produit);
        EXPECT_EQ(v.Net->Table(QStringLiteral("AHE")) != nullptr, c.stockee);
    }
}
