/*
 * Ties a pupil's placement in a simulation to the simulation, pupil and forecast class tables, and
 * creates the table of placements.
 */
#include "stored/previsionnel/NetRelationEleveClassePrev.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/net/NetBase.h"

// The forecast class is the only reference marked false, which lets a pupil not yet placed keep a
// row with 0 there. Making it required would rule out those rows.
const TReferenceVuz<TypeRelationEleveClassePrev, TypeNetRelationEleveClassePrev>
    TDescriptionNetRelationEleveClassePrev::References[3] = {
        {&TypeRelationEleveClassePrev::NumeroSimulation,
         &TypeNetRelationEleveClassePrev::IdentSimulation,
         &TableVuz<&TBaseViVur::XiSimulationRepartitionEleve>, true},
        {&TypeRelationEleveClassePrev::NumeroEleve, &TypeNetRelationEleveClassePrev::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveClassePrev::NumeroClassePrev,
         &TypeNetRelationEleveClassePrev::IdentClassePrev, &TableVuz<&TBaseViVur::XiClassePrev>,
         false}};

TNetXi *TInstanciateurRelationEleveClassePrev::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    // The minimum of 25 is also that of the simulations, which this relation requires.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEleveClassePrev>(),
                               TXiRelationEleveClassePrev::ClassType(),
                               QStringLiteral("RELATIONELEVECLASSEPREV"), TypeVersion{25, 0, 0, 0},
                               ATaille, AOption, false);
}
