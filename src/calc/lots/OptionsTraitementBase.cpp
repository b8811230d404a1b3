/*
 * Turns the solver options of a batch into the removal limit and heuristic bits of one course
 * search.
 */
#include "calc/lots/OptionsTraitementBase.h"

#include "calc/resolution/PlaceurResoluteurCours.h"

#include <algorithm>

namespace {

void PoserHeuristique(TypeOptionsResolCours &AResolution, TypeHeuristiquesResoluteur AH,
                      bool APresente) {
    // Only this heuristic's bit changes; the others keep their state.
    const auto bit = uint8_t(1u << AH);
    AResolution.Heuristiques = APresente ? uint8_t(AResolution.Heuristiques | bit)
                                         : uint8_t(AResolution.Heuristiques & ~bit);
}

} // namespace

void AdapterOptionsResolution(const TOptionResoluteur &AOptions, int32_t AProfondeur,
                              int32_t ANbDeposes, TypeOptionsResolCours &AResolution) {
    const QList<int32_t> &m = AOptions.MaxDeposes;
    if (m.isEmpty())
        AResolution.MaxDepose = 1;
    else if (AOptions.AccumulerDeposes)
        AResolution.MaxDepose = int32_t(std::clamp<int64_t>(
            int64_t(m.first()) - (int64_t(ANbDeposes) - AProfondeur), 1, INT32_MAX));
    else if (AProfondeur < 1)
        AResolution.MaxDepose = 1;
    else
        AResolution.MaxDepose = m[std::min<qsizetype>(AProfondeur, m.size()) - 1];
    PoserHeuristique(AResolution, cHeuristiqueSautPlace, AOptions.HeuristiquePlaces);
    PoserHeuristique(AResolution, cHeuristiqueIndirectsJour, AOptions.HeuristiqueIndirectsDuJour);
}
