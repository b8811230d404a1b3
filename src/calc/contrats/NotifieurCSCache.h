#pragma once

// What the base tells the keepers of its query caches when more changed than one table
// notification says: the whole base turned over, the calendar periods changed, or the
// occupation of some resources must be computed again. Every keeper subscribes to the base's
// multi-cast invoker of this interface; the services publish through it.

#include "school/types/GenreRessource.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/InvocateurMultiple.h"

#include <cstdint>
#include <span>

class TBaseXi;

#define TAV_METHODES_INotifieurCSCache(METHODE)                                                    \
    METHODE(void, ApresChamboulementBase)                                                          \
    METHODE(void, ApresModificationPeriodes)                                                       \
    METHODE(void, MettreAJourOccupationRessources, (ENTREE, TypeGenreRessource, AGenreRessoure),   \
            (OUVERT, uint32_t, ARessources))
TAV_INTERFACE_DECRITE(INotifieurCSCache, IInterface, "{3C9E5A71-0B24-4D8F-A6E3-91F7C2D4B508}",
                      TAV_METHODES_INotifieurCSCache)

// The base's invoker of INotifieurCSCache, from the manager of its store; nil for a base
// without a store.
TPtr<IInvocateurMultiple<IInterface>> GetInvocateurNotifieurCSCache(TBaseXi &ABase);
// What a publisher calls: every subscribed keeper in turn; nil for a base without a store.
TPtr<INotifieurCSCache> DiffuseurNotifieurCSCache(TBaseXi &ABase);
