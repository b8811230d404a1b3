#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the homework-book checks ask of the homework-book services above: each operation makes
// its change or raises. The services layer's homework-book and progression-folder services
// implement these beside their own interfaces, whose names they cannot share.

#define TAV_METHODES_IServiceDetachementCDTVerifie(METHODE)                                        \
    /* Deletes the detachments no entry points at, all or none. */                                 \
    METHODE(void, SupprimerDetachementsCDTsOrphelins, (CONST, TCardinalDynArray, ANumeros))
TAV_INTERFACE_DECRITE(IServiceDetachementCDTVerifie, IInterface,
                      "{2E9A64C1-7B3F-4D08-A5C2-91F7D3E0B846}",
                      TAV_METHODES_IServiceDetachementCDTVerifie)

#define TAV_METHODES_IServiceDossierProgressionVerifie(METHODE)                                    \
    /* Without AGestionContinuiteOrdre the other folders keep their orders. */                     \
    METHODE(void, ModifierOrdre, (ENTREE, uint32_t, ANumeroDossier), (ENTREE, int32_t, AOrdre),    \
            (ENTREE, bool, AGestionContinuiteOrdre))
TAV_INTERFACE_DECRITE(IServiceDossierProgressionVerifie, IInterface,
                      "{B41D07E8-3C95-4A6F-8E21-5D0A9C7F3B62}",
                      TAV_METHODES_IServiceDossierProgressionVerifie)
