/*
 * Builds the score weights of teachers and classes from the calculator's priority lists and copies
 * its two switches beside them.
 */
#include "calc/optimisation/ParametresOptimisation.h"

#include "school/parametres/ParametresCalculateur.h"

TypeParametresOptimisation
ParametresOptimisationDeCalculateur(TParametresCalculateur &AParametres) {
    // Indexed by rank below, so it needs an entry for each position of TypeListePrioOptim.
    constexpr std::array<int32_t, 3> poids{6, 4, 2};
    TypeParametresOptimisation r;
    for (auto [genre, cote] : {std::pair{TypeGenreRessource::Professeur, ttoProfs},
                               std::pair{TypeGenreRessource::Classe, ttoClasses}}) {
        TypeParametreOptimisation &p = r[genre];
        const TypeListePrioOptim liste = AParametres.GetListePrioOptim(cote);
        for (size_t rang = 0; rang < liste.size(); ++rang) {
            // An empty rank doesn't move the later ones up: tcoTrous, tcoAucun, tcoIsoles give
            // CoefTrous 6 and CoefIsoles 2.
            switch (liste[rang]) {
            case tcoDJLibres: p.CoefDJLibres = poids[rang]; break;
            case tcoTrous: p.CoefTrous = poids[rang]; break;
            case tcoIsoles: p.CoefIsoles = poids[rang]; break;
            case tcoMemesHoraires: p.CoefSurplusCoursSemblablesMemeHoraire = poids[rang]; break;
            case tcoAucun: break;
            }
        }
        p.MinimiserDJLibres = AParametres.GetEtalerCoursSurSemaineOptim();
        p.SeuilsTrousSouples = AParametres.GetAutoriserDepassementSeuils();
    }
    // Copied after the loop, once the class entry has its weights and switches.
    r[TypeGenreRessource::PartieDivision] = r[TypeGenreRessource::Classe];
    return r;
}
