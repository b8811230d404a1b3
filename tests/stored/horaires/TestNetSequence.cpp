/*
 * Sends one sequence through a write and a read, then opens bases of several products and versions
 * to see whether they hold the SEQUENCE table.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/horaires/NetSequence.h"

#include "school/horaires/Sequence.h"

#include <gtest/gtest.h>

// Every field comes back; the timetable bases store the sequences from 16, Dizudo bases from 20.
TEST(NetSequence, AllerRetourEtVersions) {
    TBasesEcole b;
    TypeSequence s{};
    s.CodeSequence = QStringLiteral("Matinée é");
    s.PlaceDebut = 2;
    // The largest 32-bit value shows up a field that is narrowed on the way.
    s.DureeSequence = 0xFFFFFFFF;
    ASSERT_NE(b.Base->XiSequence->Creer(s), 0u);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stockee;
    } cas[] = {{PKV_TAV, {16, 0, 0, 0}, true},
               {PKV_TAV, {15, 9, 0, 0}, false},
               {PKV_DIZUDO, {19, 0, 0, 0}, false},
               {PKV_DORVANE, {5, 0, 0, 0}, true}};
    // 15.9 under PKV_TAV falls just short of 16, while Dorvane 5 has the table, so the limit of 16
    // is not shared by every product.
    for (const auto &c : cas) {
        TBasesEcole v(false, c.version, c.produit);
        EXPECT_EQ(v.Net->Table(QStringLiteral("SEQUENCE")) != nullptr, c.stockee)
            << c.produit << " " << c.version.EnChaine().toStdString();
    }
}
