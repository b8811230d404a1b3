/*
 * Sends two specialities sharing one orientation through a round trip, one with a sector and one
 * without.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetSpecialite.h"

#include "school/suivi/Orientation.h"
#include "school/suivi/SecteurDActivite.h"
#include "school/suivi/Specialite.h"

#include <gtest/gtest.h>

// A speciality names its orientation (required) and a sector (optional).
TEST(NetSpecialite, AllerRetour) {
    TBasesEcole b;
    const uint32_t orientation =
        b.Base->XiOrientation->Creer(TypeOrientation{0, QStringLiteral("Bac pro"), CycleLong});
    // The sector is the first of those the base starts with. On an empty list value(0) would give
    // 0, and this row would then no longer cover a sector reference.
    b.Base->XiSpecialite->Creer(TypeSpecialite{
        0, QStringLiteral("Cuisine 😀"), orientation,
        b.Base->XiSecteurDActivite->TousLesNumeros().value(0), QStringLiteral("221")});
    b.Base->XiSpecialite->Creer(
        TypeSpecialite{0, QStringLiteral("Service"), orientation, 0, QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
