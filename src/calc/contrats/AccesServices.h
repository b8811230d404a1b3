#pragma once

#include "data/base/BaseXi.h"
#include "data/base/ServicesBase.h"

// The service I registered in the base's extension dictionary by the layer that implements
// it; raises EProxyNonRecense_GraveNePasIgnorer when the base has none.
template <class I> TPtr<I> AccesServiceDeBase(const TBaseXi &ABase) {
    TPtr<I> service;
    if (!ABase.TryGetExtension(service) || !service) LeverServiceNonRecense(I::IID);
    return service;
}
