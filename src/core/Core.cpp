#include "core/Core.h"

#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ThreadPrincipal.h"
#include "core/xml/DomXml.h"

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserXml();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
