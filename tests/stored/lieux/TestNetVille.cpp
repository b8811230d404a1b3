/*
 * Checks the stored form of towns: their round trip, the report made when a town points to a
 * department that does not exist, and the versions in which the table is present. The first base
 * is filled through the school tables and compared by the round trip. The second reads a
 * hand-built section, so that it can hold a reference that the first way of filling would not
 * naturally give.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/lieux/NetVille.h"

#include "school/lieux/Departement.h"
#include "school/lieux/Ville.h"

#include <gtest/gtest.h>

// A town in a department and one in none travel; a department the file lacks is reported.
TEST(NetVille, AllerRetourEtDepartementInconnu) {
    TBasesEcole b;
    const uint32_t corse = b.Base->XiDepartement->Creer(
        TypeDepartement{0, QStringLiteral("2A"), QStringLiteral("Corse-du-Sud")});
    b.Base->XiVille->Creer(
        TypeVille{0, QStringLiteral("Ajaccio 😀"), corse, QStringLiteral("2A004")});
    // Department 0 means none, and here the code is empty too; neither may be reported as an
    // error.
    b.Base->XiVille->Creer(TypeVille{0, QStringLiteral("Genève"), 0, QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TBasesEcole cible(false);
    // The target was given no department, so identifier 4242 finds no row and the report must name
    // the department table.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetVille>(
        QStringLiteral("VILLE"),
        {TypeNetVille{1, QStringLiteral("Bastia"), 4242, QStringLiteral("2B033")}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiDepartement"))) << erreurs.toStdString();
    // For PKV_DORVANE the bound lies between 11 and 12; PKV_TAV already has the table at 9, while
    // PKV_DIZUDO lacks it at 19.
    for (const auto &[version, produit, stockee] :
         {std::tuple{TypeVersion{19, 0, 0, 0}, PKV_DIZUDO, false},
          std::tuple{TypeVersion{11, 0, 0, 0}, PKV_DORVANE, false},
          std::tuple{TypeVersion{12, 0, 0, 0}, PKV_DORVANE, true},
          std::tuple{TypeVersion{9, 0, 0, 0}, PKV_TAV, true}}) {
        TBasesEcole v(true, version, produit);
        EXPECT_EQ(v.Net->Table(QStringLiteral("VILLE")) != nullptr, stockee) << version.Numeros[0];
    }
}
