#pragma once

#include "core/objets/Interface.h"
#include "school/types/OptionsGenerationMotDePasse.h"

#include <cstdint>

// The password rules of a users base, read by the credential queries, the password windows
// and the identity frames. The block that holds them belongs to the users base.
struct IParametresSaisieMotsDePasse : IInterface {
    TAV_GUID("{7A71F081-B671-494F-BE99-E793593E207A}")
    virtual int32_t GetTailleMinMotDePasse() = 0;
    virtual TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() = 0;
};

// The same rules as the windows that edit them and the users-base services change them.
struct IParametresSaisieMotsDePasseRW : IParametresSaisieMotsDePasse {
    TAV_GUID("{25086B3B-3738-4BEA-B388-29AC01D0BC83}")
    virtual void SetTailleMinMotDePasse(int32_t ATailleMinMotDePasse) = 0;
    virtual void SetOptionsGenerationMotDePasse(
        TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse) = 0;
};
