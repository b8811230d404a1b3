#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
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
TAV_INFO_TYPE_ENUMERATION(TypeGenreFamille, u"FAM_Aucun", u"FAM_Classe", u"FAM_Eleve",
                          u"FAM_Matiere", u"FAM_Professeur", u"FAM_Groupe", u"FAM_Salle",
                          u"FAM_Cours", u"FAM_Responsable", u"FAM_Personnel", u"FAM_Materiel")
// Two bytes.
using TypeGenresFamille = TEnsembleDe<TypeGenreFamille, FAM_Aucun, FAM_Materiel>;

// The display text of the kind; empty for FAM_Aucun.
QString LibelleGenreFamille(TypeGenreFamille AGenre);
// A value without counterpart gives FAM_Aucun.
TypeGenreFamille GenreFamilleDeGenreFamilleEx(TypeGenreFamilleEx AGenre);
// Class parts, subjects and partitions give FAM_Aucun.
TypeGenreFamille GenreFamilleDeGenreRessource(TypeGenreRessource AGenre);
