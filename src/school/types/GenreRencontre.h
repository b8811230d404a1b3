#pragma once

#include <QString>
#include <cstdint>

// The kinds of rows of the parent-teacher meeting displays.
enum TypeGenreRencontre : uint8_t {
    GR_Aucun,
    GR_Session,
    GR_Professeur,
    GR_Responsable,
    GR_Rencontre
};

// Empty for GR_Aucun.
QString LibelleGenreRencontre(TypeGenreRencontre AGenre);
