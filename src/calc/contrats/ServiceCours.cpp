#include "calc/contrats/ServiceCours.h"

#include "data/base/BaseXi.h"
#include "data/base/ServicesBase.h"

TPtr<IServiceCours> AccesServiceCours(const TBaseXi &ABase) {
    TPtr<IServiceCours> service;
    if (!ABase.TryGetExtension(service) || !service) LeverServiceNonRecense(IServiceCours::IID);
    return service;
}
