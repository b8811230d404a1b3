/*
 * Checks that two subjects whose labels differ only in the case of the first letter survive a
 * round trip, and that a PKV_DORVANE base of version 9 has no such table.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetSujetDeStage.h"

#include "school/stages/SujetDeStage.h"

#include <gtest/gtest.h>

// Labels differing by case are two subjects, and both travel.
TEST(NetSujetDeStage, AllerRetour) {
    TBasesEcole b;
    b.Base->XiSujetDeStage->Creer(TypeSujetDeStage{0, QStringLiteral("Vente 😀")});
    b.Base->XiSujetDeStage->Creer(TypeSujetDeStage{0, QStringLiteral("vente 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(
        TBasesEcole(false, {9, 0, 0, 0}, PKV_DORVANE).Net->Table(QStringLiteral("SUJETDESTAGE")),
        nullptr);
}
