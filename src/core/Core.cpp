#include "core/Core.h"

#include "core/communication/IntfSvcMaj.h"
#include "core/conteneurs/Conteneurs.h"
#include "core/crypto/ChiffrementSecrets.h"
#include "core/crypto/Hachage.h"
#include "core/crypto/MagasinCertificats.h"
#include "core/dates/Texte.h"
#include "core/objets/ThreadPrincipal.h"
#include "core/reseau/IPAddress.h"
#include "core/serialisation/Serialisation.h"
#include "core/services/Services.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/CouchesDemarrees.h"
#include "core/systeme/DossierSpecial.h"
#include "core/systeme/DossiersXdg.h"
#include "core/systeme/Registre.h"
#include "core/traduction/HooksTraduction.h"
#include "core/types/InfosGlobales.h"
#include "core/xml/DomXml.h"
#include "core/xml/SerialisationXml.h"

namespace {
// The secrets' cipher stands below the settings store: it is handed the reader here.
bool LireCleChiffrementSecrets(QString &AValeur) {
    return TRegistreOrlek::LireChaine(rrMachine, QString(), QStringLiteral("CleChiffrementSecrets"),
                                      AValeur);
}

// The certificate stores are folders of the program's own: the user's under the common data
// root, the machine's under the first of the machine's data folders.
QString RacineMagasinsCertificats(bool AMachine) {
    QString racine;
    if (AMachine) {
        racine = DossierDonneesMachine();
    } else {
        racine = RacineDonneesCommunesSysteme();
    }
    return racine + u'/' + NomDossierFamille + QStringLiteral("/Certificats");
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
    DefinirRacineMagasinsSysteme(&RacineMagasinsCertificats);
    InitialiserIPAddress();
    InitialiserXml();
    DeclarerInterfacesSerialisationXml();
    InitialiserServices();
    InitialiserTraduction();
    DeclarerIntfSvcMaj();
    DeclarerCoucheDemarree(QStringLiteral("core"));
}

void FinaliserCore() { TClasseFinalisable::FinaliserClasses(); }
