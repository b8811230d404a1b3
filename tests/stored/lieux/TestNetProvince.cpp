/*
 * Checks that provinces and departments come back unchanged from a stored base, and that each
 * table is present only where the version and the product call for it. The first test fills both
 * tables and expects an empty report from the round trip. The second reads and writes nothing: it
 * builds a base per case and asks its stored side for the two tables by tag, a null answer meaning
 * that the base has none.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/lieux/NetDepartement.h"
#include "stored/lieux/NetProvince.h"

#include "school/lieux/Departement.h"
#include "school/lieux/Province.h"

#include <gtest/gtest.h>

TEST(NetProvince, AllerRetour) {
    TBasesEcole b;
    b.Base->XiProvince->Creer(TypeProvince{0, QStringLiteral("TO"), QStringLiteral("Torino")});
    // The code is left empty, and the last character lies outside the 16-bit range, so it takes
    // two UTF-16 units that must stay together.
    b.Base->XiProvince->Creer(TypeProvince{0, QString(), QStringLiteral("Forlì-Cesena 😀")});
    b.Base->XiDepartement->Creer(
        TypeDepartement{0, QStringLiteral("2A"), QStringLiteral("Corse-du-Sud")});
    b.Base->XiDepartement->Creer(
        TypeDepartement{0, QStringLiteral("973"), QStringLiteral("Guyane 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The provinces from 26 whatever the product; the departments from 20 in a Dizudo base, from
// 16 in a timetable base, always in the others.
TEST(NetProvince, VersionsMinimales) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool province;
        bool departement;
    };
    // The rows for PKV_TAV sit on both sides of each bound: 15.9 has neither table, 16.0 gains the
    // departments, 25.9 still lacks the provinces and 26.0 has both.
    const Cas cas[] = {
        {PKV_TAV, {15, 9, 0, 0}, false, false},    {PKV_TAV, {16, 0, 0, 0}, false, true},
        {PKV_TAV, {25, 9, 0, 0}, false, true},     {PKV_TAV, {26, 0, 0, 0}, true, true},
        {PKV_DIZUDO, {19, 0, 0, 0}, false, false}, {PKV_DIZUDO, {26, 0, 0, 0}, true, true},
        {PKV_DORVANE, {5, 0, 0, 0}, false, true},  {PKV_NONASSIGNE, {20, 0, 0, 0}, false, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        // Names the failing case by product number and version, since the expectations share the
        // same two lines for the whole table.
        const std::string contexte =
            std::to_string(int(c.produit)) + " " + c.version.EnChaine().toStdString();
        EXPECT_EQ(b.Net->Table(QStringLiteral("PROVINCE")) != nullptr, c.province) << contexte;
        EXPECT_EQ(b.Net->Table(QStringLiteral("DEPARTEMENT")) != nullptr, c.departement)
            << contexte;
    }
}
