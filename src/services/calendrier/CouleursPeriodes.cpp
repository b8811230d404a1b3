/*
 * Proposes a colour by counting how many of the calendar's periods wear each candidate, then
 * taking the least worn one that clashes neither with the excluded colour nor with the
 * neighbouring periods. It only reads the tables, so a proposed colour is not reserved until a
 * period is written with it.
 */
#include "services/calendrier/CouleursPeriodes.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"

#include <optional>

namespace {

// Entries 7 to 16 (from 1) are the ones a new period may take.
constexpr size_t PremierCandidat = 6;

} // namespace

TColor CouleurProposeePourPeriode(TBaseViVur &ABase, uint32_t ACalendrier, TColor AExclue,
                                  TypeDomaine ADomaine) {
    const TXiPeriodeCalendrier &periodes = *ABase.XiPeriodeCalendrier;
    const TypeEnsembleCardinal duCalendrier =
        ABase.XiRelationAlternancePeriodeCalendrierCalendrier->PeriodesDuCalendrier(
            ACalendrier, TypeModePeriodePredefinie::mppAvec);
    // The colour of the period holding the cycle, the highest number winning.
    const auto couleurAuCycle = [&](int32_t ACycle) -> std::optional<TColor> {
        std::optional<TColor> r;
        // A domain starting at cycle 1 asks for cycle 0, one ending at 62 asks for 63. Both give
        // no colour, and an empty optional equals no candidate, so nothing is excluded.
        if (ACycle < 1 || ACycle > 62) return r;
        for (const uint32_t p : duCalendrier)
            if (periodes.DomaineDePeriode(p).Contient(uint32_t(ACycle)))
                r = periodes.GetExistant(p).Couleur;
        return r;
    };
    const std::optional<TColor> avant =
        ADomaine.EstVide() ? std::nullopt : couleurAuCycle(ADomaine.PremierCycle() - 1);
    // With no domain given, the period holding cycle 1 counts as the neighbour.
    const std::optional<TColor> apres =
        couleurAuCycle(ADomaine.EstVide() ? 1 : ADomaine.DernierCycle() + 1);
    std::array<int32_t, PaletteCouleursPeriodes.size()> comptes{};
    for (const uint32_t p : duCalendrier) {
        const TColor c = periodes.GetExistant(p).Couleur;
        for (size_t i = PremierCandidat; i < comptes.size(); ++i)
            if (PaletteCouleursPeriodes[i] == c) ++comptes[i];
    }
    TColor choisie = 0;
    int32_t moins = 0;
    for (size_t i = PremierCandidat; i < comptes.size(); ++i) {
        const TColor c = PaletteCouleursPeriodes[i];
        if (c == AExclue || avant == c || apres == c) continue;
        // 0 can mean that nothing is chosen yet because no palette entry is 0.
        if (choisie == 0 || comptes[i] < moins) {
            choisie = c;
            moins = comptes[i];
        }
    }
    return choisie;
}
