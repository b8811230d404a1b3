/*
 * Looks the manager up on each call; the returned pointer alone tells whether one was found.
 */
#include "core/application/TraitementDiffere.h"

#include "core/objets/DictionnaireExtensions.h"

TPtr<IGestionTraitementDiffere> GetGestionTraitementDiffere() {
    TPtr<IGestionTraitementDiffere> gestion;
    TryGetExtension<IGestionTraitementDiffere>(gestion);
    return gestion;
}
