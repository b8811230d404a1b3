#pragma once

// The generated school of BaseGenereeRequetes.h with half board: a window of places 4 to 6,
// three services of one place each (the fourth inactive) and every class on half board the
// five days of the cycle. Kept apart so that the other benchmarks measure the base as before.

#include "school/BaseGenereeRequetes.h"

#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/GenreRessource.h"

inline constexpr uint32_t DebutDemiPensionGeneree = 4;
inline constexpr uint32_t FinDemiPensionGeneree = 7; // the first place after the window
inline constexpr int ServicesDemiPensionGeneres = 3;

inline void AjouterDemiPensionGeneree(TBaseEcoleEssai &ABase, const TBaseGeneree &AGeneree) {
    TParametresGrille &g = *ABase.ParametresGrille;
    g.SetActivationDemiPension(true);
    g.SetDebutDemiPension(DebutDemiPensionGeneree);
    g.SetFinDemiPension(FinDemiPensionGeneree);
    for (int32_t s = 0; s < 4; ++s) {
        g.SetDebutServiceDemiPension(s, DebutDemiPensionGeneree + uint32_t(s));
        g.SetFinServiceDemiPension(s, DebutDemiPensionGeneree + uint32_t(s) + 1);
        g.SetServiceDemiPensionActif(s, s < ServicesDemiPensionGeneres);
    }
    const int32_t jours = int32_t(g.GetJoursOuvresParCycle());
    for (int32_t j = 0; j < jours; ++j) {
        uint32_t jour = ABase.XiJourDeCycle->NumeroDIndice(j);
        if (!jour) jour = ABase.XiJourDeCycle->Creer(TypeJourDeCycle{0, j, true, {}, false, {}});
        for (const uint32_t classe : AGeneree.Classes)
            ABase.XiRelationRessourceJourDemiPension->Creer(
                TypeRelationRessourceJourDemiPension{0, TypeGenreRessource::Classe, classe, jour});
    }
}
