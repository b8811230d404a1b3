/*
 * Checks that an establishment's export settings survive being written and read back, and that
 * their table is stored in version 26 but not in 25.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetExportationParEtablissement.h"

#include "school/echanges/ExportationParEtablissement.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

TEST(NetExportationParEtablissement, AllerRetour) {
    TBasesEcole b;
    TypeExportationParEtablissement e{};
    e.NumeroEtablissement = b.Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    e.ExportActif = true;
    e.Chemin = QStringLiteral("/srv/exports/é 😀");
    e.URL = QStringLiteral("https://exemple.test/depot");
    b.Base->XiExportationParEtablissement->Creer(e);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{25, 0, 0, 0}, false}, std::pair{TypeVersion{26, 0, 0, 0}, true}}) {
        TBasesEcole v(true, version, PKV_TAV);
        EXPECT_EQ(v.Net->Table(QStringLiteral("EXPORTATIONPARETABLISSEMENT")) != nullptr, stockee);
    }
}
