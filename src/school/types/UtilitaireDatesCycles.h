#pragma once

#include "core/dates/Times.h"
#include "core/socle/ClasseFinalisable.h"
#include "school/types/JoursSemaine.h"

#include <cstdint>
#include <span>

// The cycles of a school year cut into runs of ANombreJoursOuvresParCycle working days,
// from the values given alone (no base). A working day is a day whose position in the
// week (from APremierJourSemaine, 1 = Sunday ... 7 = Saturday, 8 to 14 taken less 7) is in
// AJoursOuvresSemaine and that is not masked. With no masked date and one week's working
// days per cycle, cycles are seven-day blocks from APremierJourPremierCycle; otherwise they
// are counted working day by working day. Days between the start and the first working
// day belong to cycle 1, the days off at the end of a cycle to that cycle.
//
// Every operation first refuses an empty set of working days ("Aucun jour ouvré dans la
// semaine"), then a first day of the week outside 1 to 14 or fewer than one working day
// per cycle (ERangeError): the day walks would never end.
class TUtilitaireDatesCycles : public TClasseNonInstanciable {
public:
    // Any cycle, 0 and below included (the cycles before the first).
    static TDateTime PremierJourDuCycle(int32_t ACycle, TDateTime APremierJourPremierCycle,
                                        int32_t ANombreJoursOuvresParCycle,
                                        uint32_t APremierJourSemaine,
                                        const TypeJoursSemaine &AJoursOuvresSemaine,
                                        bool AMasquerDatesParticulieres,
                                        std::span<const TDateTime> ADatesParticulieres);
    // The day before the first day of the next cycle.
    static TDateTime DernierJourDuCycle(int32_t ACycle, TDateTime APremierJourPremierCycle,
                                        int32_t ANombreJoursOuvresParCycle,
                                        uint32_t APremierJourSemaine,
                                        const TypeJoursSemaine &AJoursOuvresSemaine,
                                        bool AMasquerDatesParticulieres,
                                        std::span<const TDateTime> ADatesParticulieres);
    // 0 and below before the first cycle.
    static int32_t NumeroCycle(TDateTime ADate, TDateTime APremierJourPremierCycle,
                               int32_t ANombreJoursOuvresParCycle, uint32_t APremierJourSemaine,
                               const TypeJoursSemaine &AJoursOuvresSemaine,
                               bool AMasquerDatesParticulieres,
                               std::span<const TDateTime> ADatesParticulieres);
};
