#include "core/Core.h"

#include "core/conteneurs/Conteneurs.h"
#include "core/crypto/ChiffrementSecrets.h"
#include "core/crypto/Hachage.h"
#include "core/dates/Texte.h"
#include "core/objets/ThreadPrincipal.h"
#include "core/serialisation/Serialisation.h"
#include "core/services/Services.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/systeme/Registre.h"
#include "core/types/InfosGlobales.h"
#include "core/xml/DomXml.h"
#include "core/xml/SerialisationXml.h"

namespace {
// The secrets' cipher stands below the settings store: it is handed the reader here.
bool LireCleChiffrementSecrets(QString &AValeur) {
    return TRegistreOrlek::LireChaine(rrMachine, QString(), QStringLiteral("CleChiffrementSecrets"),
                                      AValeur);
}
} // namespace

void InitialiserCore() {
    EnregistrerThreadPrincipal();
    InitialiserTexte();
    InitialiserSerialisation();
    InitialiserConteneurs();
    InitialiserTypes();
    InitialiserCrypto();
    DefinirLecteurCleChiffrementSecrets(&LireCleChiffrementSecrets);
    InitialiserXml();
    DeclarerInterfacesSerialisationXml();
    InitialiserServices();
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
