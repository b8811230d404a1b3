#pragma once

#include "core/objets/Interface.h"
#include "school/types/Diagnostic.h"
#include "school/types/OptionsCalcul.h"

#include <cstdint>

// Writes the calculator settings the calculation changes itself: the switch, the allowed
// count and the margins of each relaxation family, and the unavailability kinds not applied.
// The parameter services implement it, inside a transaction of the base; found in the
// base's extension dictionary.
struct IServiceParametresCalculateur : IInterface {
    TAV_GUID("{6B0E1D57-2B8A-4C52-9F4E-3E7A1D5C8B21}")
    virtual void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AVal) = 0;
    virtual void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                         int32_t AVal) = 0;
    virtual void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre,
                                                   int32_t AVal) = 0;
    virtual void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int32_t ASeuil1,
                                                   int32_t ASeuil2) = 0;
    virtual void ModifierIndispANePasAppliquer(const TypeDiagnostics &ADiagnostics) = 0;
    // The "violations active" parameter.
    virtual void ModifierViolationsActives(bool AValeur) = 0;
};
