/*
 * Writes three orientations, each with a different cycle and the last with a null label, and
 * expects the round-trip check to return an empty text.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetOrientation.h"

#include "school/suivi/Orientation.h"

#include <gtest/gtest.h>

TEST(NetOrientation, AllerRetour) {
    TBasesEcole b;
    b.Base->XiOrientation->Creer(TypeOrientation{0, QStringLiteral("Seconde GT 😀"), CycleLong});
    b.Base->XiOrientation->Creer(TypeOrientation{0, QStringLiteral("CAP"), CycleCourt});
    b.Base->XiOrientation->Creer(TypeOrientation{0, QString(), CycleIndetermine});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
