#pragma once

// The substitution service's benches share their school: the generated school's weeks all AB
// (odd A, even B) and the substitution service with the services it calls, on the base's
// list of proxies.

#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/substituts/ServiceRelationCoursSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"

#include "school/BaseEcoleEssai.h"
#include "school/parametres/ParametresAnnee.h"

#include "core/services/ListeProxiesServicesInvocables.h"

inline TPtr<TServiceSubstitutDirect>
PreparerServicesSubstitution(TBaseEcoleEssai &ABase, TListeProxiesServicesInvocables &AListe) {
    TypeDomaine a, b;
    for (uint32_t s = 1; s <= 62; ++s) (s % 2 ? a : b).AjouterCycle(s);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
    ABase.SetListeProxies(&AListe);
    TPtr<TServiceSubstitutDirect> service = ::Creer<TServiceSubstitutDirect>(&AListe, &ABase);
    ::Creer<TServiceRelationCoursSubstitut>(&AListe, &ABase);
    ::Creer<TServiceAnnulationCoursDirect>(&AListe, &ABase);
    ::Creer<TServiceAnnulationCours>(&AListe, &ABase);
    ::Creer<TServiceMemoCours>(&AListe, &ABase);
    ::Creer<TServiceRelationCoursEtiquette>(&AListe, &ABase);
    ::Creer<TServiceCahierDeTexteMinimal>(&AListe, &ABase);
    return service;
}
