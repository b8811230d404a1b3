/*
 * Writes a filled constraints record and checks that it reads back unchanged, then checks from
 * which version on a product has the table at all. In the second test the table is looked up by
 * its tag, and a null pointer means that this version does not store it.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetContraintesClasse.h"

#include "school/classes/ContraintesClasse.h"

#include <gtest/gtest.h>

TEST(NetContraintesClasse, AllerRetour) {
    TBasesEcole b;
    TypeContraintesClasse c{};
    c.TravailEnDemiJournee = true;
    c.MaxHeuresParJour = 7;
    c.MaxHeuresMatin = 4;
    c.MaxHeuresApresMidi = 3;
    c.MaxMatinsTravailles = 5;
    c.MaxApresMidisTravailles = 4;
    c.JoursEcourtesAuPlusTotGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTot = 2;
    c.JoursEcourtesAuPlusTardGarantis = 3;
    c.NombreHeuresEcourteesAuPlusTard = 0xFFFFFFFF;
    b.Base->XiContraintesClasse->Creer(c);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

TEST(NetContraintesClasse, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    };
    // The first three products are tried below and at their bound: PKV_DIZUDO has no table at 19.9
    // and has one at 20. PKV_NONASSIGNE has it even at 5.
    const Cas cas[] = {
        {PKV_DIZUDO, {19, 9}, false}, {PKV_DIZUDO, {20, 0, 0, 0}, true},
        {PKV_TAV, {15, 9}, false},    {PKV_TAV, {16, 0, 0, 0}, true},
        {PKV_DORVANE, {11}, false},   {PKV_DORVANE, {12, 0, 0, 0}, true},
        {PKV_NONASSIGNE, {5}, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("CONTRAINTESCLASSE")) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
