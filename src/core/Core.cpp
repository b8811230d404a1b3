#include "core/Core.h"

#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ThreadPrincipal.h"
#include "core/serialisation/Serialisation.h"
#include "core/services/Services.h"
#include "core/text/Texte.h"

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserTexte();
    InitialiserSerialisation();
    InitialiserServices();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
