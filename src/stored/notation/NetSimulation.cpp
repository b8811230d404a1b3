/*
 * Maps a simulation of averages to its stored record and creates its table, with a single layout
 * whatever the version.
 */
#include "stored/notation/NetSimulation.h"

#include "stored/socle/ChoixForme.h"

#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// The false makes the teacher optional: a simulation without one is a valid record.
const TReferenceVuz<TypeSimulation, TypeNetSimulation> TDescriptionNetSimulation::References[1] = {
    {&TypeSimulation::NumeroProfesseur, &TypeNetSimulation::IdentProfesseur,
     TableVuz<&TBaseViVur::XiProfesseur>, false}};

TNetXi *TInstanciateurSimulation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetSimulation>(), TXiSimulation::ClassType(),
                               QStringLiteral("SIMULATION"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
