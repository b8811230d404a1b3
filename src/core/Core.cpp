#include "core/Core.h"

#include "core/crypto/Hachage.h"
#include "core/objects/ClasseFinalisable.h"
#include "core/objects/ThreadPrincipal.h"

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserCrypto();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
