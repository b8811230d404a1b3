/*
 * Ties the stored form of replacement requests to the in-memory one: the References table pairs
 * each article number with the identifier stored for it, and the factory creates the net table
 * whose conversions rely on it.
 */
#include "stored/viescolaire/NetInfosDemandeRemplacement.h"

#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include "data/net/NetBase.h"

using TDemande = TypeInfosDemandeRemplacement;
using TNetDemande = TypeNetInfosDemandeRemplacement;

// The bound 3 is repeated in the header's declaration. A fourth row needs both changed, and a row
// taken out without lowering it would leave an empty entry at the end.
const TReferenceVuz<TDemande, TNetDemande> TDescriptionNetInfosDemandeRemplacement::References[3] =
    {{&TDemande::NumeroAnnulation, &TNetDemande::IdentAnnulation,
      TableVuz<&TBaseViVur::XiAnnulationCours>, true},
     {&TDemande::NumeroProfesseur, &TNetDemande::IdentProfesseur,
      TableVuz<&TBaseViVur::XiProfesseur>, true},
     {&TDemande::NumeroLettreEnvoyee, &TNetDemande::IdentLettreEnvoyee,
      TableVuz<&TBaseViVur::XiLettreEnvoyee>, false}};

TNetXi *TInstanciateurInfosDemandeRemplacement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetInfosDemandeRemplacement>(), TXiInfosDemandeRemplacement::ClassType(),
        QStringLiteral("DEMANDEREMPLACEMENT"), TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
