/*
 * Checks that two grants survive a write and a read, one of them with an empty second text and a
 * false flag, and that the BOURSE table exists from version 24 but not in 23.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetBourse.h"

#include "school/familles/Bourse.h"

#include <gtest/gtest.h>

TEST(NetBourse, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiBourse->Creer(TypeBourse{0, QStringLiteral("BN"), QStringLiteral("Nat."),
                                       QStringLiteral("Bourse nationale 😀"), true});
    b.Base->XiBourse->Creer(
        TypeBourse{0, QStringLiteral("BD"), QString(), QStringLiteral("Départementale"), false});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {23, 0, 0, 0}).Net->Table(QStringLiteral("BOURSE")), nullptr);
    EXPECT_NE(TBasesEcole(false, {24, 0, 0, 0}).Net->Table(QStringLiteral("BOURSE")), nullptr);
}
