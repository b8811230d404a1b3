/*
 * Finds the latest change date among a resource's courses. The statuses are chosen first, then the
 * courses are gathered by one of two queries depending on the kind of resource, and the
 * substitutes query dates each course.
 */
#include "school/requetes/RequetesModificationRessource.h"

#include "school/cours/Cours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/GAEV.h"

#include <algorithm>

TDateTime TRequetesModificationRessource::DateDerniereModification(TypeGenreRessource AGenre,
                                                                   uint32_t ARessource,
                                                                   bool ASansSubstitutions,
                                                                   TypeDomaine ADomaine) const {
    // Historical courses belong to both sets; the flag decides on replacement courses alone.
    const TypeEnsembleStatut statuts =
        ASansSubstitutions ? TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}
                           : TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement,
                                                EnseignementHistorique};
    // Leaving substitutions out means giving the dating step an empty domain, while the course
    // search below still uses ADomaine.
    const TypeDomaine semaines = ASansSubstitutions ? TypeDomaine() : ADomaine;
    TCardinalDynArray cours;
    switch (AGenre) {
    case TypeGenreRessource::Eleve:
        // Pupils have a query of their own, which fills the list passed to it and is limited here
        // to CoursPere.
        FCoursDEleve.CoursDEleveSurDomaine(cours, ARessource, ADomaine, statuts,
                                           TypeParentesCours{CoursPere}, TypeEtatsCours::Plein(),
                                           GAEV_SansImportance);
        break;
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
    case TypeGenreRessource::Salle:
    case TypeGenreRessource::Personnel:
    case TypeGenreRessource::Materiel:
        cours = FRelations.CoursDeRessource(AGenre, ARessource, statuts, ADomaine,
                                            TypeParentesCours{}, false);
        break;
    default: return 0.0;
    }
    // Starting from 0.0 makes a resource without courses answer 0.0, so ModifieeDepuis is false
    // for a date of 0.0 or later.
    TDateTime r = 0.0;
    for (const uint32_t c : cours)
        r = std::max(r, FSubstituts.DateDerniereModification(c, semaines));
    return r;
}
