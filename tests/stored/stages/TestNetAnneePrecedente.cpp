#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetAnneePrecedente.h"

#include "school/stages/AnneePrecedente.h"

#include <gtest/gtest.h>

TEST(NetAnneePrecedente, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiAnneePrecedente->Creer(
        TypeAnneePrecedente{0, QStringLiteral("2024-2025 😀"), 45536.25, 45870.75});
    b.Base->XiAnneePrecedente->Creer(TypeAnneePrecedente{0, QStringLiteral("Sans dates"), 0, 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {19, 0, 0, 0}).Net->Table(QStringLiteral("ANNEEPRECEDENTE")),
              nullptr);
}
