/*
 * Maps the two resource enumerations onto the kinds of articles that carry an availability, one
 * switch for each; neither conversion returns GA_Cours.
 */
#include "school/types/GenreArticleDispo.h"

TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: return GA_Classe;
    case TypeGenreRessource::Salle: return GA_Salle;
    case TypeGenreRessource::Personnel: return GA_Personnel;
    case TypeGenreRessource::Materiel: return GA_Materiel;
    // Pupils and groups also land here, so a GA_Professeur result does not prove that the argument
    // was a teacher.
    default: return GA_Professeur;
    }
}

TypeGenreArticleDispo GenreArticleDispoDeGenreRessourceEx(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case GroupeEx:
    case ClasseEx:
    case PartieEx: return GA_Classe;
    case SalleEx: return GA_Salle;
    case PersonnelEx: return GA_Personnel;
    case MaterielEx: return GA_Materiel;
    default: return GA_Professeur;
    }
}
