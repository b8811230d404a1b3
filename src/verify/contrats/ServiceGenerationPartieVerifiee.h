#pragma once

#include "school/types/GenreGenerationAutomatiquePartie.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the partition checks ask of the class-part service above: change a part's generation
// kind and value, or raise. The services layer's class-part service implements it beside its
// own interface, whose name it cannot share.
#define TAV_METHODES_IServiceGenerationPartieVerifiee(METHODE)                                     \
    METHODE(void, ModifierGenerationAutomatique, (ENTREE, uint32_t, ANumeroPartie),                \
            (ENTREE, TypeGenreGenerationAutomatiquePartie, AGeneration),                           \
            (ENTREE, uint32_t, AValeurGeneration))
TAV_INTERFACE_DECRITE(IServiceGenerationPartieVerifiee, IInterface,
                      "{40FC4409-7896-400B-8FBE-1D694042D935}",
                      TAV_METHODES_IServiceGenerationPartieVerifiee)
