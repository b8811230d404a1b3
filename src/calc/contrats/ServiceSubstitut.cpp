#include "calc/contrats/ServiceSubstitut.h"

#include "data/base/BaseXi.h"
#include "data/base/ServicesBase.h"

TPtr<IServiceSubstitut> AccesServiceSubstitut(const TBaseXi &ABase) {
    TPtr<IServiceSubstitut> service;
    if (!ABase.TryGetExtension(service) || !service) LeverServiceNonRecense(IServiceSubstitut::IID);
    return service;
}
