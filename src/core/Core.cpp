#include "core/Core.h"

#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ThreadPrincipal.h"
#include "core/text/Texte.h"

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserTexte();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
