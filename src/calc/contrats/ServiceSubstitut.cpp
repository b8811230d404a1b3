/*
 * Instantiates the generic base lookup here, sparing the header its include.
 */
#include "calc/contrats/ServiceSubstitut.h"

#include "calc/contrats/AccesServices.h"

TPtr<IServiceSubstitut> AccesServiceSubstitut(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceSubstitut>(ABase);
}
