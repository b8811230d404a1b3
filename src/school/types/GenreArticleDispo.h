#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// The kinds of articles that carry an availability.
enum TypeGenreArticleDispo : uint8_t {
    GA_Professeur,
    GA_Classe,
    GA_Salle,
    GA_Cours,
    GA_Personnel,
    GA_Materiel
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreArticleDispo, u"GA_Professeur", u"GA_Classe", u"GA_Salle",
                          u"GA_Cours", u"GA_Personnel", u"GA_Materiel")

// Classes and class parts are classes; a genre without availability of its own, groups
// included, gives GA_Professeur.
TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre);
// The same, except that a group is a class.
TypeGenreArticleDispo GenreArticleDispoDeGenreRessourceEx(TypeGenreRessourceEx AGenre);
