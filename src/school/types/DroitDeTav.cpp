/*
 * Fetches the rights object from the registry at each call, without caching it.
 */
#include "school/types/DroitDeTav.h"

#include "core/objets/DictionnaireExtensions.h"

TPtr<IDroitDeTav> GetDroitDeTav() {
    TPtr<IDroitDeTav> r;
    TryGetExtension<IDroitDeTav>(r);
    return r;
}
