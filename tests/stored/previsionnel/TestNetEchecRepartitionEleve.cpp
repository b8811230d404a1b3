#include "stored/NetBaseEcoleEssai.h"

#include "stored/previsionnel/NetEchecRepartitionEleve.h"

#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/EchecRepartitionEleve.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include <gtest/gtest.h>

namespace {

// The pupils have no stored form yet: made alike in both bases.
uint32_t EleveEchec(TBaseEcoleEssai &ABase) { return ABase.CreerEleve(QStringLiteral("Lefèvre")); }

struct TAppuisEchec {
    uint32_t Simulation, Eleve;
};
TAppuisEchec AppuisEchec(TBaseEcoleEssai &ABase) {
    TypeSimulationRepartitionEleve s{};
    s.Libelle = QStringLiteral("Simulation 😀");
    return {ABase.XiSimulationRepartitionEleve->Creer(s), EleveEchec(ABase)};
}

} // namespace

// With a class and without one; the reasons keep their bits.
TEST(NetEchecRepartitionEleve, AllerRetour) {
    TBasesEcole b;
    const TAppuisEchec a = AppuisEchec(*b.Base);
    const uint32_t classe =
        b.Base->XiClassePrev->Creer(TypeClassePrev{0, QStringLiteral("2nde A"), 0, false});
    b.Base->XiEchecRepartitionEleve->Creer(TypeEchecRepartitionEleve{
        0, a.Simulation, a.Eleve, classe, {rereEffectifMaxMEF, rereInterdictionEleve}});
    b.Base->XiEchecRepartitionEleve->Creer(
        TypeEchecRepartitionEleve{0, a.Simulation, a.Eleve, 0, {rereEleveSansMEFPrev}});
    // The simulation and the pupil come from the file; only the pupils' login is not stored.
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
    TBasesEcole ancienne(false, {27, 0, 0, 0});
    EXPECT_EQ(ancienne.Net->Table(QStringLiteral("ECHECREPARTITIONELEVE")), nullptr);
}
