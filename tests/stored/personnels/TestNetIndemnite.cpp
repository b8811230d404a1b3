/*
 * Checks that a row survives a write and a read back, and that a base opened at version 26.0.5 has
 * no table under this tag.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetIndemnite.h"

#include "school/personnels/Indemnite.h"

#include <gtest/gtest.h>

TEST(NetIndemnite, AllerRetour) {
    TBasesEcole b;
    b.Base->XiIndemnite->Creer(TypeIndemnite{0, QStringLiteral("Prime de suivi 😀"),
                                             QStringLiteral("ISOE"), QStringLiteral("Suivi"),
                                             QStringLiteral("0123")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {26, 0, 5}).Net->Table(u"INDEMNITE"_qs), nullptr);
}
