#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <cstdint>

// The kinds of articles that user-defined families classify.
enum TypeGenreFamille : uint8_t {
    FAM_Aucun,
    FAM_Classe,
    FAM_Eleve,
    FAM_Matiere,
    FAM_Professeur,
    FAM_Groupe,
    FAM_Salle,
    FAM_Cours,
    FAM_Responsable,
    FAM_Personnel,
    FAM_Materiel
};
// Two bytes.
using TypeGenresFamille = TEnsembleDe<TypeGenreFamille, FAM_Aucun, FAM_Materiel>;

// The display text of the kind; empty for FAM_Aucun.
QString LibelleGenreFamille(TypeGenreFamille AGenre);
// A value without counterpart gives FAM_Aucun.
TypeGenreFamille GenreFamilleDeGenreFamilleEx(TypeGenreFamilleEx AGenre);
// Class parts, subjects and partitions give FAM_Aucun.
TypeGenreFamille GenreFamilleDeGenreRessource(TypeGenreRessource AGenre);
