/*
 * Checks that a meal control and a closed half-day survive being written and read back, then looks
 * at the raw bytes of a control record to fix the order of a pair of counts.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetControleDemiPension.h"
#include "stored/viescolaire/NetDemiJourneeFermeeDEP.h"

#include "school/viescolaire/ControleDemiPension.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include <gtest/gtest.h>

// The checks keep each meal's numbers apart; the closed half-days their half.
TEST(NetControleDemiPension, AllerRetour) {
    TBasesEcole b;
    TypeControleDemiPension c{};
    c.Date = 45000;
    c.Heure = 0.5;
    c.Verrouille = {true, false};
    // The two counts differ, so a swap would show, and 300 does not fit in one byte, so a narrowed
    // field would show too.
    c.NombreInscrits = {300, 40};
    c.NombreAbsentsPrevus = {12, 3};
    c.NombreRepasAPreparer = {288, 37};
    c.NombreRepasServisSup = {5, 0};
    b.Base->XiControleDemiPension->Creer(c);
    b.Base->XiDemiJourneeFermeeDEP->Creer(
        TypeDemiJourneeFermeeDEP{0, 45001, TypeDemiJournee::ApresMidi});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TypeNetControleDemiPension n{};
    n.NombreInscrits = {1, 2};
    // The pair starts at byte 22 (4 + 8 + 8 + 2) and takes 8 bytes: the 32-bit value 1, then 2.
    EXPECT_EQ(OctetsEnregistrement(n).mid(4 + 8 + 8 + 2, 8).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2)).toHex().toStdString());
}
