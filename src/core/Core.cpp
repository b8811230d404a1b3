#include "core/Core.h"

#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ThreadPrincipal.h"

void InitialiserCore() { EnregistrerThreadPrincipal(); }

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
