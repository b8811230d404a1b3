/*
 * Fetches the base's IAgencementsFilsVolatiles service, raising an exception when none is
 * registered.
 */
#include "calc/contrats/AgencementsFilsVolatiles.h"

#include "calc/contrats/AccesServices.h"

TPtr<IAgencementsFilsVolatiles> AccesAgencementsFilsVolatiles(const TBaseXi &ABase) {
    return AccesServiceDeBase<IAgencementsFilsVolatiles>(ABase);
}
