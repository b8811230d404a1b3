#pragma once

// The program-wide runtime switches of the school programs that belong to no option set:
// the values compiled into the program, never read from a file. Code reads the global
// record OptionsProgramme; main thread.
struct TypeOptionsProgramme {
    bool debug = false;
    // Absences may lie on the free half-days: their places are looked for without skipping
    // those half-days.
    bool AutoriserAbsencesSurDemiJourneesLibres = true;
    // The places of a resource's absence stop at public holidays, not only at the days
    // outside the school's weeks.
    bool PlacesOuvertesHorsJoursFeries = true;
};

extern TypeOptionsProgramme OptionsProgramme;
