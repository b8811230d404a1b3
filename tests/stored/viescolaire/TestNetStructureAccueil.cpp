#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetStructureAccueil.h"

#include "school/viescolaire/StructureAccueil.h"

#include <gtest/gtest.h>

// A structure names its contact details (optional), which the file brings.
TEST(NetStructureAccueil, AllerRetour) {
    TBasesEcole b;
    b.Base->XiStructureAccueil->Creer(
        TypeStructureAccueil{0, QStringLiteral("Maison des jeunes 😀"),
                             b.Base->CreerCoordonnees(QStringLiteral("1 place"))});
    b.Base->XiStructureAccueil->Creer(TypeStructureAccueil{0, QStringLiteral("Mairie"), 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
