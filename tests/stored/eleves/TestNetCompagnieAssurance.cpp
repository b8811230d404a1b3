/*
 * Writes one insurance company and reads it back, with a name holding a character beyond the basic
 * Unicode plane.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetCompagnieAssurance.h"

#include "school/eleves/CompagnieAssurance.h"

#include <gtest/gtest.h>

TEST(NetCompagnieAssurance, AllerRetour) {
    TBasesEcole b;
    b.Base->XiCompagnieAssurance->Creer(
        TypeCompagnieAssurance{0, QStringLiteral("Mutuelle des écoles 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
