#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetAlerte.h"

#include "school/communication/Alerte.h"

#include <gtest/gtest.h>

// An alert of no model reads back without error; the table is stored from 2017.
TEST(NetAlerte, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiAlerte->Creer(TypeAlerte{0, 0, true, false});
    b.Base->XiAlerte->Creer(TypeAlerte{0, 0, false, true});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {27, 0, 0, 0}).Net->Table(QStringLiteral("ALERTE")), nullptr);
    EXPECT_NE(TBasesEcole(false, {2017, 0, 0, 0}).Net->Table(QStringLiteral("ALERTE")), nullptr);
}
