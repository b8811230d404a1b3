#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include "core/objets/Interface.h"

#include <cstdint>

// The observation service's roll-call visibility: which kinds of people see an observation
// kind on the roll-call sheet is that service's to keep. Found in the base's extension
// dictionary; without it the converter of older bases that needs it changes nothing and says
// so.
struct IVisibiliteObservation : IInterface {
    TAV_GUID("{5E93C2A8-1F47-4B6D-8A35-C07E2D9B41F6}")
    // IServiceObservation.RendreVisibleSurFeuilleDAppel; a refusal raises.
    virtual void RendreVisibleSurFeuilleDAppel(uint32_t AObservation,
                                               const TypeGenresIndividuAuteur &AGenres) = 0;

protected:
    ~IVisibiliteObservation() = default;
};
