/*
 * Checks that simulations survive a write and a read, that a reference to a missing teacher is
 * reported, and that the product and version decide whether the table exists at all.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetSimulation.h"

#include "school/notation/Simulation.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// A simulation owned by a teacher and one by nobody travel; an owner the file does not hold is
// reported, not silently dropped.
TEST(NetSimulation, AllerRetourEtProfesseurInconnu) {
    TBasesEcole b;
    const uint32_t professeur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiSimulation->Creer(TypeSimulation{0, QStringLiteral("Conseil 😀"), professeur});
    // Repeats the label of the row above and differs only by its owner, 0 standing for nobody, so
    // the two rows must stay distinct through the round trip.
    b.Base->XiSimulation->Creer(TypeSimulation{0, QStringLiteral("Conseil 😀"), 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TBasesEcole cible(false);
    // 999999 is meant to match no teacher in the base, so resolving the owner has to leave an
    // error that names the teachers' table.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetSimulation>(
        QStringLiteral("SIMULATION"), {TypeNetSimulation{1, QStringLiteral("A"), 999999}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiProfesseur"))) << erreurs.toStdString();
}

TEST(NetSimulation, Versions) {
    // The limit depends on the product: version 19 is too old for PKV_DIZUDO and PKV_TAV, whereas
    // PKV_DORVANE already stores simulations at version 9.
    for (const auto &[version, produit, stockee] :
         {std::tuple{TypeVersion{19, 0, 0, 0}, PKV_DIZUDO, false},
          std::tuple{TypeVersion{19, 0, 0, 0}, PKV_TAV, false},
          std::tuple{TypeVersion{20, 0, 0, 0}, PKV_TAV, true},
          std::tuple{TypeVersion{9, 0, 0, 0}, PKV_DORVANE, true}}) {
        TBasesEcole v(true, version, produit);
        EXPECT_EQ(v.Net->Table(QStringLiteral("SIMULATION")) != nullptr, stockee)
            << version.Numeros[0];
    }
}
