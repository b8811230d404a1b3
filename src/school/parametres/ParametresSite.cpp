/*
 * Derives a new base's site limits from its grid, identically for both genres, and tells whether
 * site limits apply at all.
 */
#include "school/parametres/ParametresSite.h"

#include <algorithm>
#include <cstdint>

TAV_BLOC_DEFINITIONS(Site)

void TParametresSite::InitialiserSelonGrille(const TypeParametresGrilleNouvelleBase &AGrille) {
    // Widened before multiplying, so the product is computed in 64 bits. With n = 12 the breaks
    // fall at 1, 6 and 11, with 3 changes a day and 9 a cycle.
    const uint64_t n = uint64_t(AGrille.PlacesParSequence) * AGrille.SequencesParJour;
    const auto borne = [](uint64_t AValeur) {
        return int32_t(std::min<uint64_t>(AValeur, INT32_MAX));
    };
    const int32_t maxJour = n >= 2 ? borne(std::min<uint64_t>(3, n - 1)) : 3;
    for (int g = grsProfesseur; g <= grsEleve; ++g) {
        FGenreActivation[g] = Aucune;
        bool *actives = FActivationPause + 3 * g;
        int32_t *positions = FPositionPause + 3 * g;
        std::fill(actives, actives + 3, false);
        positions[gpsPause1] = 1;
        positions[gpsPause2] = n >= 2 ? borne(n / 2) : 1;
        positions[gpsPause3] = n >= 2 ? borne(n - 1) : 1;
        FMaxChangements[g] = maxJour;
        FMaxChangementsCycle[g] = 3 * maxJour;
    }
}

bool TParametresSite::EstActif() {
    return FGenreActivation[grsProfesseur] != Aucune && FGenreActivation[grsEleve] != Aucune;
}
