/*
 * Ties a simulation to a forecast class taking part in it, both required, and creates the table of
 * these links.
 */
#include "stored/previsionnel/NetRelationSimulationClassePrev.h"

#include "stored/socle/ChoixForme.h"

#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationSimulationClassePrev, TypeNetRelationSimulationClassePrev>
    TDescriptionNetRelationSimulationClassePrev::References[2] = {
        {&TypeRelationSimulationClassePrev::NumeroSimulation,
         &TypeNetRelationSimulationClassePrev::IdentSimulation,
         &TableVuz<&TBaseViVur::XiSimulationRepartitionEleve>, true},
        {&TypeRelationSimulationClassePrev::NumeroClassePrev,
         &TypeNetRelationSimulationClassePrev::IdentClassePrev,
         &TableVuz<&TBaseViVur::XiClassePrev>, true}};

TNetXi *TInstanciateurRelationSimulationClassePrev::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    // The minimum is 26 for every product, one above the 25 of the simulations and placements: a
    // base at version 25 stores those without the rules that this relation attaches to a class.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationSimulationClassePrev>(),
                               TXiRelationSimulationClassePrev::ClassType(),
                               QStringLiteral("RELATIONSIMULATIONCLASSEPREV"),
                               TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
