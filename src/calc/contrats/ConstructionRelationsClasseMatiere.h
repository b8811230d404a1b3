#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"

#include <cstdint>

// Creates the class-subject relations a class lacks for the given subjects (the subject
// services implement it; the course weight cache calls it when it forgets a course). Found
// in the base's extension dictionary; without it nothing is created.
struct IConstructionRelationsClasseMatiere : IInterface {
    TAV_GUID("{933052F1-F60E-4D7C-8702-1CEA6C2FBFAB}")
    virtual void Construire(uint32_t AClasse, const TCardinalDynArray &AMatieres) = 0;
};
