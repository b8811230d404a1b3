#pragma once

#include "school/professeurs/Professeur.h"

#include "core/objets/Interface.h"

#include <cstdint>

// The teacher service's creation from a model record: it makes the teacher's own rows (its
// logins, its constraints) with it, which only the service knows how to do. Found in the
// base's extension dictionary; a base read without it cannot make its default teachers.
struct ICreationProfesseur : IInterface {
    TAV_GUID("{3F8B2D61-7A4C-4E0B-B5D9-1C6E8A2F4B70}")
    // The new teacher's number; a refusal raises.
    virtual uint32_t CreerSurModele(const TypeProfesseur &AProfesseur) = 0;
};
