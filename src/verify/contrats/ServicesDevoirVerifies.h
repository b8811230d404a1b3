#pragma once

#include "school/types/Note.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the homework checks ask of the homework services above: each operation makes its
// change or raises. The services layer's homework and homework-link services implement these
// beside their own operations.

// The marked homework.
#define TAV_METHODES_IServiceDevoir(METHODE)                                                       \
    /* Moves the homework to the service; its links follow only when asked. */                     \
    METHODE(void, ModifierService, (ENTREE, uint32_t, ANumeroDevoir),                              \
            (ENTREE, uint32_t, ANumeroService),                                                    \
            (ENTREE, bool, AMettreAJourRelationsDevoirService))                                    \
    METHODE(void, ModifierBareme, (ENTREE, uint32_t, ANumeroDevoir), (ENTREE, TypeNote, ABareme))  \
    /* Deletes the homework, all or none; also in closed periods when forced. */                   \
    METHODE(void, Supprimer, (CONST, TCardinalDynArray, ANumeros), (ENTREE, bool, AForcerSiCloture))
TAV_INTERFACE_DECRITE(IServiceDevoir, IInterface, "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}",
                      TAV_METHODES_IServiceDevoir)

// The links of a homework to the services it is marked in.
#define TAV_METHODES_IServiceRelationDevoirService(METHODE)                                        \
    METHODE(void, AffecterDevoirAuService, (ENTREE, uint32_t, ANumeroDevoir),                      \
            (ENTREE, uint32_t, ANumeroService), (ENTREE, uint32_t, ANumeroPeriodePrincipale),      \
            (ENTREE, uint32_t, ANumeroPeriodeSecondaire), (SORTIE, uint32_t, ANumeroCree))         \
    METHODE(void, ModifierPeriodePrincipale, (ENTREE, uint32_t, ANumeroRelation),                  \
            (ENTREE, uint32_t, ANumeroPeriode))                                                    \
    METHODE(void, Detruire, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceRelationDevoirService, IInterface,
                      "{A7D35E19-6C2B-4E80-9F14-B3C86D2E5A71}",
                      TAV_METHODES_IServiceRelationDevoirService)
