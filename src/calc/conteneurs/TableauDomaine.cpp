/*
 * Keeps a row of week domains whose length is set at construction. Access to a single entry passes
 * through the position check, while whole-table operations walk the entries directly and stop at
 * the shorter of two tables.
 */
#include "calc/conteneurs/TableauDomaine.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>

TAV_RESSOURCE(TableauDomaine, RS_PositionHorsTableau,
              "Position %d hors du tableau de domaines (0 à %d)")

TTableauDomaine::TTableauDomaine(int32_t ANombre) : FTabDomaines(size_t(std::max(ANombre, 0))) {}

// Count() is the first refused position: with 5 entries, 4 passes and 5 raises.
size_t TTableauDomaine::Indice(int32_t APosition) const {
    if (APosition < 0 || APosition >= Count())
        throw ERangeError(
            Format(ChargerChaineRessourceTraduite(TableauDomaine_RS_PositionHorsTableau), APosition,
                   Count() - 1));
    return size_t(APosition);
}

void TTableauDomaine::Vider() { Initialiser(TypeDomaine()); }

void TTableauDomaine::Initialiser(TypeDomaine ADomaine) {
    std::fill(FTabDomaines.begin(), FTabDomaines.end(), ADomaine);
}

void TTableauDomaine::Copier(const TTableauDomaine &AAutre) {
    const size_t n = std::min(FTabDomaines.size(), AAutre.FTabDomaines.size());
    std::copy_n(AAutre.FTabDomaines.begin(), n, FTabDomaines.begin());
}

// With 5 entries here and 3 in AAutre, positions 3 and 4 keep their weeks; they are not emptied.
void TTableauDomaine::CalculerIntersection(const TTableauDomaine &AAutre) {
    const size_t n = std::min(FTabDomaines.size(), AAutre.FTabDomaines.size());
    for (size_t i = 0; i < n; ++i) FTabDomaines[i].Intersecter(AAutre.FTabDomaines[i]);
}
