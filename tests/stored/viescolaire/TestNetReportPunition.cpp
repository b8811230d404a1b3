/*
 * Checks the storage of postponed punitions: a round trip in the current layout, the reading of
 * the longer record used before 26, and the lowest version that stores the table for each product
 * tried.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetReportPunition.h"

#include "school/viescolaire/ReportPunition.h"

#include <gtest/gtest.h>

TEST(NetReportPunition, AllerRetour) {
    TBasesEcole b;
    b.Base->XiReportPunition->Creer(TypeReportPunition{0, 45123.0, 17, 0, 0, 0});
    b.Base->XiReportPunition->Creer(TypeReportPunition{0, 45124.0, 0, 0, 0, 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 a state follows the record: it is read past and dropped, whatever it holds; no
// supervisor nor place gives 0 without an error.
TEST(NetReportPunition, LuAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    // The two rows have different states. If the trailing state were not read past, the second row
    // would start at the wrong place and its date 45001 and place 4 would not come out.
    const TypeNetReportPunitionAvant26_0_0 ancien[] = {{1, 45000.0, 3, 0, 0, 0, TE_Non},
                                                       {2, 45001.0, 4, 0, 0, 0, TE_Oui}};
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetReportPunitionAvant26_0_0>(
                  QStringLiteral("REPORTPUNITION"), {ancien[0], ancien[1]})),
              QString());
    const TCardinalDynArray n = cible.Base->XiReportPunition->TousLesNumeros();
    ASSERT_EQ(n.size(), 2);
    // Relies on the numbers being listed in the order of the rows in the file.
    for (int i = 0; i < 2; ++i) {
        const TypeReportPunition *r = cible.Base->XiReportPunition->GetArticleExistant(n[i]);
        EXPECT_EQ(r->DateReport, ancien[i].DateReport);
        EXPECT_EQ(r->PlaceReport, ancien[i].PlaceReport);
        EXPECT_EQ(r->NumeroLieuDossier, 0u);
        EXPECT_EQ(r->NumeroProfesseurSurveillant, 0u);
    }
}

// The cases surround each limit: 19 and 20 for PKV_TAV, 11 and 12 for PKV_DORVANE. With
// PKV_NONASSIGNE the table is present even at version 5.
TEST(NetReportPunition, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{19, 0, 0, 0}, false},
          std::tuple{PKV_TAV, TypeVersion{20, 0, 0, 0}, true},
          std::tuple{PKV_DORVANE, TypeVersion{11, 0, 0, 0}, false},
          std::tuple{PKV_DORVANE, TypeVersion{12, 0, 0, 0}, true},
          std::tuple{PKV_NONASSIGNE, TypeVersion{5, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("REPORTPUNITION")) != nullptr, stocke)
            << int(produit) << " " << version.EnChaine().toStdString();
    }
}
