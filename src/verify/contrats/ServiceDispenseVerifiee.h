#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

// What the exemption check asks of the exemption service above: merge the overlapping
// exemptions given, or raise. The services layer's exemption service implements it beside its
// own interface, whose name it cannot share.
#define TAV_METHODES_IServiceDispenseVerifiee(METHODE)                                             \
    METHODE(void, CorrigerSuperposition, (CONST, TCardinalDynArray, ADispenses))
TAV_INTERFACE_DECRITE(IServiceDispenseVerifiee, IInterface,
                      "{8E90EBF7-4DD3-4CDD-AA73-AD4A360ACEB9}",
                      TAV_METHODES_IServiceDispenseVerifiee)
