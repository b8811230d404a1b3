/*
 * Forwards an author lookup and a removal of correspondences to other code, keeping no state and
 * opening no transaction here.
 */
#include "services/placement/SuitesPlacementCours.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/AuteurConnecte.h"
#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"

#include "data/base/ServicesBase.h"

void TServiceSuitesPlacementCours::DefinirProxies() {
    // One proxy for each interface, since each is registered under its own IID.
    AjouterProxy(::Creer<TProxyServiceLocal>(IAuteurConnecteCours::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(ICorrespondancesNationalesCours::IID));
}

TypeIndividuAuteur TServiceSuitesPlacementCours::AuteurConnecte() {
    return IndividuAuteurConnecte(*BaseViVur());
}

void TServiceSuitesPlacementCours::EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) {
    DonnerService<IServiceRelationCoursServiceGEP>(*BaseViVur())
        ->EnleverCorrespondancesCoursNumero(ANumeroCours);
}
