/*
 * Fetches the course service through the shared lookup of base services.
 */
#include "calc/contrats/ServiceCours.h"

#include "calc/contrats/AccesServices.h"

TPtr<IServiceCours> AccesServiceCours(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceCours>(ABase);
}
