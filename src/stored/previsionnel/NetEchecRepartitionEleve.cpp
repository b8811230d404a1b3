/*
 * Ties the three numbers of an allocation failure to their stored identifiers and creates the
 * table of failures.
 */
#include "stored/previsionnel/NetEchecRepartitionEleve.h"

#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/net/NetBase.h"

using TEchec = TypeEchecRepartitionEleve;
using TNetEchec = TypeNetEchecRepartitionEleve;

// The final boolean of an entry tells whether the reference is required. It is false for the
// forecast class alone, so a failure can be kept without one, but not without its simulation and
// its pupil.
const TReferenceVuz<TEchec, TNetEchec> TDescriptionNetEchecRepartitionEleve::References[3] = {
    {&TEchec::NumeroSimulation, &TNetEchec::IdentSimulation,
     TableVuz<&TBaseViVur::XiSimulationRepartitionEleve>, true},
    {&TEchec::NumeroEleve, &TNetEchec::IdentEleve, TableVuz<&TBaseViVur::XiEleve>, true},
    {&TEchec::NumeroClassePrev, &TNetEchec::IdentClassePrev, TableVuz<&TBaseViVur::XiClassePrev>,
     false}};

TNetXi *TInstanciateurEchecRepartitionEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetEchecRepartitionEleve>(),
                               TXiEchecRepartitionEleve::ClassType(),
                               QStringLiteral("ECHECREPARTITIONELEVE"), TypeVersion{2017, 0, 0, 0},
                               ATaille, AOption, false);
}
