/*
 * Round-trips two compatibility groups, one with its flag true and one with it false, so that
 * neither value of the flag goes untested.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/previsionnel/NetGroupeCompatibiliteEleve.h"

#include "school/previsionnel/GroupeCompatibiliteEleve.h"

#include <gtest/gtest.h>

TEST(NetGroupeCompatibiliteEleve, AllerRetour) {
    TBasesEcole b;
    b.Base->XiGroupeCompatibiliteEleve->Creer(
        TypeGroupeCompatibiliteEleve{0, u"Ensemble"_qs, true});
    b.Base->XiGroupeCompatibiliteEleve->Creer(
        TypeGroupeCompatibiliteEleve{0, u"Séparés"_qs, false});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
