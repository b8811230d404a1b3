#pragma once

#include "school/etablissement/RangEtablissement.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the establishment-base checks ask of the establishment-base service above: the change
// of a row's rank, which makes its change or raises.
#define TAV_METHODES_IServiceEtablissementBaseVerifie(METHODE)                                     \
    METHODE(void, ModifierRang, (ENTREE, uint32_t, ANumeroEtablissementBase),                      \
            (ENTREE, TypeRangEtablissement, ARang))
TAV_INTERFACE_DECRITE(IServiceEtablissementBaseVerifie, IInterface,
                      "{5D0B9E63-2A47-4C18-B6F5-81E3C7A94D20}",
                      TAV_METHODES_IServiceEtablissementBaseVerifie)
