#include "core/Core.h"

#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ThreadPrincipal.h"
#include "core/serialisation/Serialisation.h"
#include "core/text/Texte.h"

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserTexte();
    InitialiserSerialisation();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
