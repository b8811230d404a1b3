#pragma once

#include "core/objets/Interface.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// Creates and deletes the subject relaxations of a resource (rows of
// TXiRelationAssouplissementMatiereRessource). The subject services implement it; found in
// the base's extension dictionary.
struct IServiceRelationAssouplissementMatiereRessource : IInterface {
    TAV_GUID("{2F4C8A90-7D13-4E6B-A5C2-9B1E0F3D6A47}")
    // The number of the new row.
    virtual uint32_t Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource,
                           TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) = 0;
    virtual void Supprimer(uint32_t ANumero) = 0;
};
