#include "stored/cours/NetRelationSimulationMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/net/NetBase.h"

template <class TNet>
const TReferenceVuz<TypeRelationSimulationMatiere, TNet>
    TDescriptionNetRelationSimulationMatiereDe<TNet>::References[2] = {
        {&TypeRelationSimulationMatiere::NumeroSimulation, &TNet::IdentSimulation,
         &TableVuz<&TBaseViVur::XiSimulationRepartitionEleve>, true},
        {&TypeRelationSimulationMatiere::NumeroMatiere, &TNet::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true}};

template struct TDescriptionNetRelationSimulationMatiereDe<TypeNetRelationSimulationMatiere>;

TNetXi *TInstanciateurRelationSimulationMatiere::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27}, ClasseNetXi<TNetRelationSimulationMatiereAvant27_0_0>()}},
                     ClasseNetXi<TNetRelationSimulationMatiere>()),
        TXiRelationSimulationMatiere::ClassType(), QStringLiteral("RELATIONSIMULATIONMATIERE"),
        TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
