/*
 * Converts between dates and cycle numbers, a cycle being a fixed count of working days. Each
 * calculation builds a TCalendrierCycles, which checks the arguments and then answers which days
 * are worked. When a cycle matches a plain week, the result comes from week arithmetic; otherwise
 * the code walks day by day from the first cycle, so the cost grows with the distance. Nothing is
 * kept between calls.
 */
#include "school/types/UtilitaireDatesCycles.h"

#include "core/dates/Calendrier.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "school/types/EnsembleDateTime.h"

#include <cmath>

TAV_RESSOURCE(UtilitaireDatesCycles, RS_AucunJourOuvre, "Aucun jour ouvré dans la semaine")

namespace {

// The values of one call, checked, and the walks over its working days.
class TCalendrierCycles {
public:
    TCalendrierCycles(TDateTime ADebut, int32_t AJoursParCycle, uint32_t APremierJourSemaine,
                      const TypeJoursSemaine &AJours, bool AMasquer,
                      std::span<const TDateTime> ADates)
        : FDebut(ADebut), FJoursParCycle(AJoursParCycle), FJours(AJours) {
        // Without a working day, the loops that wait for EstOuvre would never end.
        if (FJours.EstVide())
            throw Exception(
                ChargerChaineRessourceTraduite(UtilitaireDatesCycles_RS_AucunJourOuvre));
        // First days 8 to 14 fold back to 1 to 7, while 0 and 15 are refused below.
        FPremierJour = APremierJourSemaine > 7 ? int32_t(APremierJourSemaine) - 7
                                               : int32_t(APremierJourSemaine);
        if (FPremierJour < 1 || FPremierJour > 7 || FJoursParCycle < 1) LeverErreurEtendue();
        if (AMasquer) FMasquees.Assign(ADates);
        int32_t parSemaine = 0;
        for (int j = 0; j <= 6; ++j) parSemaine += FJours.Contient(TypeJourSemaine(j)) ? 1 : 0;
        // Five worked days a week and cycles of five days make every cycle last exactly seven
        // days, but a single masked date breaks that rhythm.
        FHebdomadaire = FMasquees.Count() == 0 && parSemaine == FJoursParCycle;
    }

    bool Hebdomadaire() const { return FHebdomadaire; }
    TDateTime Debut() const { return FDebut; }

    bool EstOuvre(TDateTime ADate) const {
        // The set of working days is indexed from the first day of the week, not from a fixed
        // weekday. With a first day of 2, day 1 gives -1, brought back to position 6.
        int32_t position = TMethodesCalendrier::JourDeLaSemaine(ADate) - FPremierJour;
        if (position < 0) position += 7;
        return FJours.Contient(TypeJourSemaine(position)) && !FMasquees.Contains(ADate);
    }
    TDateTime PremierOuvre(TDateTime ADate) const {
        while (!EstOuvre(ADate)) ADate += 1;
        return ADate;
    }
    // From a working day, the first day of the next cycle.
    TDateTime Avancer(TDateTime ADate) const {
        // With Monday to Friday worked and cycles of two days, Monday leads to Wednesday and
        // Friday to the next Tuesday.
        for (int32_t k = 0; k < FJoursParCycle; ++k) {
            ADate += 1;
            while (!EstOuvre(ADate)) ADate += 1;
        }
        return ADate;
    }
    // The earliest of the cycle's working days before ADate.
    TDateTime Reculer(TDateTime ADate) const {
        // The test looks at the day before, so ADate itself need not be worked. In the same
        // calendar, Monday goes back to Friday, then Thursday.
        for (int32_t k = 0; k < FJoursParCycle; ++k) {
            while (!EstOuvre(ADate - 1)) ADate -= 1;
            ADate -= 1;
        }
        return ADate;
    }

private:
    TDateTime FDebut;
    int32_t FJoursParCycle;
    TypeJoursSemaine FJours;
    int32_t FPremierJour = 0;
    TypeEnsembleDateTime FMasquees;
    bool FHebdomadaire = false;
};

} // namespace

TDateTime TUtilitaireDatesCycles::PremierJourDuCycle(
    int32_t ACycle, TDateTime APremierJourPremierCycle, int32_t ANombreJoursOuvresParCycle,
    uint32_t APremierJourSemaine, const TypeJoursSemaine &AJoursOuvresSemaine,
    bool AMasquerDatesParticulieres, std::span<const TDateTime> ADatesParticulieres) {
    const TCalendrierCycles c(APremierJourPremierCycle, ANombreJoursOuvresParCycle,
                              APremierJourSemaine, AJoursOuvresSemaine, AMasquerDatesParticulieres,
                              ADatesParticulieres);
    if (c.Hebdomadaire()) return APremierJourPremierCycle + 7.0 * (double(ACycle) - 1);
    // The first cycle starts on the given date even if that day is not worked.
    if (ACycle == 1) return APremierJourPremierCycle;
    TDateTime d = APremierJourPremierCycle;
    if (ACycle >= 2) {
        // Avancer counts from a working day; starting it on a day off would make the next cycle
        // begin one working day early.
        d = c.PremierOuvre(d);
        for (int32_t n = 1; n < ACycle; ++n) d = c.Avancer(d);
    } else
        for (int64_t n = ACycle; n < 1; ++n) d = c.Reculer(d);
    return d;
}

TDateTime TUtilitaireDatesCycles::DernierJourDuCycle(
    int32_t ACycle, TDateTime APremierJourPremierCycle, int32_t ANombreJoursOuvresParCycle,
    uint32_t APremierJourSemaine, const TypeJoursSemaine &AJoursOuvresSemaine,
    bool AMasquerDatesParticulieres, std::span<const TDateTime> ADatesParticulieres) {
    // The day before the next cycle may be a day off: a Monday to Friday cycle ends on Sunday.
    return PremierJourDuCycle(ACycle + 1, APremierJourPremierCycle, ANombreJoursOuvresParCycle,
                              APremierJourSemaine, AJoursOuvresSemaine, AMasquerDatesParticulieres,
                              ADatesParticulieres) -
           1;
}

int32_t TUtilitaireDatesCycles::NumeroCycle(TDateTime ADate, TDateTime APremierJourPremierCycle,
                                            int32_t ANombreJoursOuvresParCycle,
                                            uint32_t APremierJourSemaine,
                                            const TypeJoursSemaine &AJoursOuvresSemaine,
                                            bool AMasquerDatesParticulieres,
                                            std::span<const TDateTime> ADatesParticulieres) {
    const TCalendrierCycles c(APremierJourPremierCycle, ANombreJoursOuvresParCycle,
                              APremierJourSemaine, AJoursOuvresSemaine, AMasquerDatesParticulieres,
                              ADatesParticulieres);
    if (c.Hebdomadaire())
        return TMethodesCalendrier::NumeroSemaine(ADate, APremierJourPremierCycle);
    int32_t r = 1;
    if (ADate > APremierJourPremierCycle) {
        // From here on, debutCycle is the start of cycle r + 1.
        TDateTime debutCycle = c.Avancer(c.PremierOuvre(APremierJourPremierCycle));
        while (ADate > debutCycle) {
            ++r;
            debutCycle = c.Avancer(debutCycle);
        }
        // A date that falls on a start belongs to the cycle it opens. With starts on Monday,
        // Wednesday and Friday, Thursday gives 2 and Friday gives 3.
        if (ADate == debutCycle) ++r;
    } else if (ADate < APremierJourPremierCycle) {
        TDateTime debutCycle = APremierJourPremierCycle;
        // Numbers run down through 0 without a gap: the cycle just before the first is 0, the one
        // before it -1. Days off after a cycle's last working day belong to that cycle.
        while (debutCycle > ADate) {
            --r;
            debutCycle = c.Reculer(debutCycle);
        }
    }
    return r;
}
