#pragma once

#include "core/socle/ClasseFinalisable.h"

// Whether the program runs from a network drive. A program started from one may make a
// local copy of itself and start it with the switch "ExeOriginal" naming the first file.
// The developer option LancementADistance.Simuler makes both answers true.
class TSingletonLancementADistance : public TClasseNonInstanciable {
public:
    // The running program's file lies on a network drive.
    static bool EstLanceSurDisqueDistant();
    // The program was first started from a network drive: the file that "ExeOriginal"
    // names lies on one; without the switch, the running file.
    static bool EstInitialementLanceSurDisqueDistant();
};
