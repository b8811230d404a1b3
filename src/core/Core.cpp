#include "core/Core.h"

#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ThreadPrincipal.h"
#include "core/serialisation/Serialisation.h"

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserSerialisation();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
