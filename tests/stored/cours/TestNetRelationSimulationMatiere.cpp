#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetRelationSimulationMatiere.h"
#include "stored/cours/NetRelationStructureServiceClassePrev.h"

#include "school/cours/Matiere.h"
#include "school/cours/RelationSimulationMatiere.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include <gtest/gtest.h>

namespace {

const QString KTagSimulationMatiere = QStringLiteral("RELATIONSIMULATIONMATIERE");

struct TAppuisSimulation {
    uint32_t Simulation, Matiere;
};
TAppuisSimulation AppuisSimulation(TBaseEcoleEssai &ABase) {
    TAppuisSimulation a{};
    a.Simulation = ABase.XiSimulationRepartitionEleve->Creer(
        TypeSimulationRepartitionEleve{0, QStringLiteral("Répartition"), {}, IA_Previsionnelle});
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("ALL1");
    a.Matiere = ABase.XiMatiere->Creer(m);
    return a;
}

} // namespace

// The criterion added at 27 travels.
TEST(NetRelationSimulationMatiere, AllerRetour) {
    TBasesEcole b;
    const TAppuisSimulation a = AppuisSimulation(*b.Base);
    b.Base->XiRelationSimulationMatiere->Creer(
        TypeRelationSimulationMatiere{0, a.Simulation, a.Matiere, crEtablissementOrigine});
    b.Base->XiRelationSimulationMatiere->Creer(
        TypeRelationSimulationMatiere{0, a.Simulation, a.Matiere, crOptions2});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base of 26 reads the older layout, each criterion as stored; absent below 26.
TEST(NetRelationSimulationMatiere, Avant27) {
    TBasesEcole cible(false, TypeVersion{26, 5, 0, 0});
    const TAppuisSimulation a = AppuisSimulation(*cible.Base);
    const uint32_t simulation =
        cible.Base->XiSimulationRepartitionEleve->IdentDeNumero(a.Simulation);
    const uint32_t matiere = cible.Base->XiMatiere->IdentDeNumero(a.Matiere);
    EXPECT_EQ(cible
                  .Lire(FichierAncien(KTagSimulationMatiere,
                                      QList<TypeNetRelationSimulationMatiereAvant27_0_0>{
                                          {1, simulation, matiere, crVoeuxSeparation},
                                          {2, simulation, matiere, crEffectif}}))
                  .toStdString(),
              "");
    const TXiRelationSimulationMatiere &t = *cible.Base->XiRelationSimulationMatiere;
    ASSERT_NE(t.Get(t.NumeroDeIdent(1)), nullptr);
    EXPECT_EQ(t.Get(t.NumeroDeIdent(1))->CritereRepartition, crVoeuxSeparation);
    EXPECT_EQ(t.Get(t.NumeroDeIdent(2))->CritereRepartition, crEffectif);
    EXPECT_EQ(t.Get(t.NumeroDeIdent(1))->NumeroMatiere, a.Matiere);
    EXPECT_EQ(CasStockageFaux(KTagSimulationMatiere,
                              {{PKV_TAV, {25, 9, 0, 0}, false}, {PKV_DORVANE, {26, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}

// The structures' services: both references required; from 20 in Dizudo and Dorvane bases.
TEST(NetRelationStructureServiceClassePrev, ReferencesEtPresence) {
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationStructureServiceClassePrev{1, 2, 3})
                  .toHex()
                  .toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(3)).toHex().toStdString());
    TBasesEcole cible(false);
    const QString erreurs =
        cible.Lire(FichierAncien(QStringLiteral("RELATIONSTRUCTURESERVICECLASSEPREV"),
                                 QList{TypeNetRelationStructureServiceClassePrev{1, 0, 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiStructureClassePrev")))
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiServicePrevisionnel")))
        << erreurs.toStdString();
    EXPECT_EQ(CasStockageFaux(QStringLiteral("RELATIONSTRUCTURESERVICECLASSEPREV"),
                              {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                               {PKV_DORVANE, {20, 0, 0, 0}, true},
                               {PKV_TAV, {3, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
