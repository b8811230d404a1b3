/*
 * Sends a base holding one page-statistics row, its fields given distinct non-zero values, through
 * a write and a read, and expects no difference to be told.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetStatsPageInternet.h"

#include "school/communication/StatsPageInternet.h"

#include <gtest/gtest.h>

TEST(NetStatsPageInternet, AllerRetour) {
    TBasesEcole b;
    TypeStatsPageInternet s{};
    s.Onglet = TypeGenreOngletInternet(12);
    s.Espace = TypeGenreEspace(3);
    s.Date = 45000;
    s.NombreDAcces = 40;
    s.NombreDeVisualisation = 120;
    s.TempsSurPage = 0.0125;
    b.Base->XiStatsPageInternet->Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
