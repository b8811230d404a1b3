/*
 * Sends one row linking a simulation to a forecast class through a round trip, then pins the bytes
 * of its record and the products and versions that store the table. The simulation and the class
 * come first because the row holds the numbers their creation returns.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/previsionnel/NetRelationSimulationClassePrev.h"

#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include <gtest/gtest.h>

TEST(NetRelationSimulationClassePrev, AllerRetourEtPresence) {
    TBasesEcole b;
    const uint32_t simulation = b.Base->XiSimulationRepartitionEleve->Creer(
        TypeSimulationRepartitionEleve{0, QStringLiteral("Répartition 😀"), {}, IA_Previsionnelle});
    const uint32_t classe =
        b.Base->XiClassePrev->Creer(TypeClassePrev{0, QStringLiteral("2nde 1"), 0, false});
    b.Base->XiRelationSimulationClassePrev->Creer(
        TypeRelationSimulationClassePrev{0, simulation, classe, true, true, tmGarcon});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // Three identifiers, then one byte each for true, false and tmFille: 01 00 01. The explicit
    // length 3 keeps the zero byte, at which a C string would end.
    EXPECT_EQ(
        OctetsEnregistrement(TypeNetRelationSimulationClassePrev{1, 2, 3, true, false, tmFille})
            .toHex()
            .toStdString(),
        (OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + QByteArray("\x01\x00\x01", 3))
            .toHex()
            .toStdString());
    EXPECT_EQ(CasStockageFaux(QStringLiteral("RELATIONSIMULATIONCLASSEPREV"),
                              {{PKV_DORVANE, {25, 0, 0, 0}, false}, {PKV_TAV, {26, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
