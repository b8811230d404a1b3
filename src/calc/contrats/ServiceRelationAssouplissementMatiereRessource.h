#pragma once

#include "core/objets/Interface.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// Creates and deletes the subject relaxations of a resource (rows of
// TXiRelationAssouplissementMatiereRessource). The subject services implement it; found in
// the base's extension dictionary.
struct IServiceRelationAssouplissementMatiereRessource : IInterface {
    TAV_GUID("{8367DF09-EDF5-4359-881A-2FA04CDF98FD}")
    // The number of the new row.
    virtual uint32_t Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource,
                           TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) = 0;
    virtual void Supprimer(uint32_t ANumero) = 0;
};
