/*
 * Describes how the links between a simulation and its classes are translated, and creates their
 * table. There is a single layout, so no class is chosen by version. The conversion itself is
 * inherited and driven by the reference list.
 */
#include "stored/notation/NetRelationClasseSimulation.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/notation/Simulation.h"

#include "data/net/NetBase.h"

// Each entry pairs the row number in memory with the stored identifier and the table that relates
// them. The size 2 is repeated in the header, so a new reference changes both places.
const TReferenceVuz<TypeRelationClasseSimulation, TypeNetRelationClasseSimulation>
    TDescriptionNetRelationClasseSimulation::References[2] = {
        {&TypeRelationClasseSimulation::NumeroSimulation,
         &TypeNetRelationClasseSimulation::IdentSimulation, &TableVuz<&TBaseViVur::XiSimulation>,
         true},
        {&TypeRelationClasseSimulation::NumeroClasse, &TypeNetRelationClasseSimulation::IdentClasse,
         &TableVuz<&TBaseViVur::XiClasse>, true}};

TNetXi *TInstanciateurRelationClasseSimulation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationClasseSimulation>(),
                               TXiRelationClasseSimulation::ClassType(),
                               QStringLiteral("RELATIONCLASSESIMULATION"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
