#include "core/Core.h"

#include "core/conteneurs/Conteneurs.h"
#include "core/crypto/Hachage.h"
#include "core/dates/Texte.h"
#include "core/objets/ThreadPrincipal.h"
#include "core/serialisation/Serialisation.h"
#include "core/services/Services.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/traduction/HooksTraduction.h"
#include "core/types/InfosGlobales.h"
#include "core/xml/DomXml.h"
#include "core/xml/SerialisationXml.h"

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserTexte();
    InitialiserSerialisation();
    InitialiserConteneurs();
    InitialiserTypes();
    InitialiserCrypto();
    InitialiserXml();
    DeclarerInterfacesSerialisationXml();
    InitialiserServices();
    InitialiserTraduction();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
