/*
 * Links the program and the local update service in both directions over one interlocutor: a
 * published object receives the service's notifications and questions, and a proxy carries the
 * program's own calls. The constructor settles the identity and the settings, persisted values
 * taking precedence over defaults, and writes the result back. Demarrer builds the interlocutor
 * first, since both directions hang on it. Arreter undoes this, cutting the published object's
 * pointer to the client before anything else.
 */
#include "core/communication/ClientBasNiveauSvcMaj.h"

#include "core/application/LancementADistance.h"
#include "core/communication/InterlocuteurCanal.h"
#include "core/communication/PointDAttacheClientTubeNomme.h"
#include "core/objets/Attente.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/services/ServiceInvocable.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/Fichier.h"
#include "core/systeme/ListePersistanceParametresApplicatif.h"
#include "core/systeme/Path.h"
#include "core/texte/Conversions.h"
#include "core/xml/DomXml.h"
#include "core/xml/XMLUtils.h"

#include <QFileInfo>

#include <unistd.h>

const QString CheminServiceMiseAJourParDefaut = QStringLiteral("/run/orlek/ServiceMiseAJour/v1.0");

namespace {
const QString Section = QStringLiteral("ClientSvcMaj");
const QString AttributChemin = QStringLiteral("CheminService");
const QString AttributTaille = QStringLiteral("TailleMaximaleMessage");
} // namespace

// The client's two services, published on its interlocutor. They reach the client through a
// pointer that the client clears when it goes.
class TServicesClientSvcMaj : public TServiceInvocable,
                              public INotifClientSvcMaj,
                              public IServiceClientSvcMaj {
    TAV_INTERFACES(TServicesClientSvcMaj, TServiceInvocable, INotifClientSvcMaj,
                   IServiceClientSvcMaj)
public:
    // AClient is kept as a bare pointer and may become null while this object still lives, so each
    // method that uses it tests it first.
    TServicesClientSvcMaj(TListeProxiesServicesInvocables *AListe, TClientBasNiveauSvcMaj *AClient)
        : TServiceInvocable(AListe), FClient(AClient) {}

    void PretAServir() override {
        if (FClient) FClient->FPretAServir = true;
    }
    void NouvelleVersionDisponible(const QByteArray &AVersion) override {
        if (FClient) FClient->DerniereVersionAnnoncee = AVersion;
    }
    void ProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) override {
        if (!FClient) return;
        FClient->Telecharge = ATelecharge;
        FClient->TailleTotale = ATailleTotale;
    }
    TypeInfoMajSvcMaj GetInfoMaj() override {
        return FClient ? FClient->GetInfoMaj() : TypeInfoMajSvcMaj();
    }
    // Without a client or a registered handler the answer is a refusal with an empty reason, so an
    // update cannot stop a program that has not agreed to it.
    bool ArretPossiblePourMaj(QString &ARaisonRefus) override {
        ARaisonRefus.clear();
        if (!FClient || !FClient->FGestionArret) return false;
        return FClient->FGestionArret->ArretPossiblePourMaj(ARaisonRefus);
    }
    // ARelancer is set to false first, so the service receives a definite value even when no
    // handler is there to answer.
    void ArretPourMaj(bool &ARelancer) override {
        ARelancer = false;
        if (FClient && FClient->FGestionArret) FClient->FGestionArret->ArretPourMaj(ARelancer);
    }

    TClientBasNiveauSvcMaj *FClient;

protected:
    void DefinirProxies() override {
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<INotifClientSvcMaj>(), TousTypesClients, false));
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceClientSvcMaj>(), TousTypesClients, false));
    }
};

TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj(
    const TPtr<IPersistanceParametresApplicatif> &APersistance,
    const TypeParamClientSvcMaj &ADefauts, const TypeInfoMajSvcMaj &AIdentite,
    const TPtr<IAttente> &AAttente)
    : TObjetInterfacable(true), FPersistance(APersistance), FParametres(ADefauts),
      FIdentite(AIdentite), FAttente(AAttente), FCheminService(CheminServiceMiseAJourParDefaut),
      FTailleMaximaleMessage(TailleMaximaleMessageParDefaut) {
    // Only the blanks of the caller's identity are filled. For an executable /opt/app/prog, the
    // name becomes "prog" and the start directory "/opt/app".
    const QString executable = TPath::CheminExecutable();
    if (FIdentite.NomExecutable.isEmpty())
        FIdentite.NomExecutable = QFileInfo(executable).fileName();
    if (FIdentite.CheminDemarrage.isEmpty())
        FIdentite.CheminDemarrage = QFileInfo(executable).absolutePath();
    // Started from a remote disk that it cannot write, the program cannot be updated in
    // place: no automatic update by default.
    if (TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() &&
        !TFile::DroitReelDEcrireDansRepertoire(FIdentite.CheminDemarrage)) {
        FParametres.Options.Exclure(osmMajAutomatique);
        FParametres.MajDemarrage = false;
    }
    // Read last: the remote-disk adjustment above changes only the defaults, so a persisted choice
    // still replaces it.
    LireParametres();
}

void TClientBasNiveauSvcMaj::Destroy() {
    Arreter();
    TObjetInterfacable::Destroy();
}

// Without persistence the constructor's values stand and nothing is written. Otherwise the section
// is written even when it was not found, so a first run stores the defaults.
void TClientBasNiveauSvcMaj::LireParametres() {
    if (!FPersistance) return;
    TPtr<IElementXml> noeud;
    bool modele = false;
    int32_t version = 0;
    if (FPersistance->AtteindreNoeud(Section, noeud, modele, version)) {
        const TPtr<INoeudXml> n(noeud.get());
        try {
            LireParamClientSvcMaj(FParametres, n);
        } catch (const EConvertError &) {
            // Settings that do not read leave the defaults.
        }
        const QString chemin = LireAttribut(n, AttributChemin);
        if (!chemin.isEmpty()) FCheminService = chemin;
        // Zero means that no usable size was read. "65536" is accepted, while "0", "-1" or a
        // number above 4294967295 leaves the size the constructor set.
        uint32_t taille = 0;
        int64_t t = 0;
        if (EssayerTexteEnInt64(LireAttribut(n, AttributTaille), t) && t > 0 && t <= UINT32_MAX)
            taille = uint32_t(t);
        if (taille) FTailleMaximaleMessage = taille;
    }
    const TPtr<INoeudXml> n(FPersistance->AjouterNoeud(Section, 1, false).get());
    EcrireParamClientSvcMaj(FParametres, n);
    EcrireAttribut(n, AttributChemin, FCheminService);
    EcrireAttribut(n, AttributTaille, QString::number(FTailleMaximaleMessage));
    FPersistance->EcrireFichier();
}

TPtr<IPointDAttacheCanauxCommunication> TClientBasNiveauSvcMaj::CreerPointDAttache() {
    return Creer<TPointDAttacheClientTubeNomme>(
        FCheminService, AccesLectureCanal | AccesEcritureCanal, ModeLectureMessage);
}

void TClientBasNiveauSvcMaj::Demarrer() {
    // A second call does nothing until Arreter has dropped the interlocutor, even if its channel
    // has ended in the meantime.
    if (FInterlocuteur) return;
    // Cleared before the channel starts: a reset made later could erase the service's own
    // notification that it is ready.
    FPretAServir = false;
    FInterlocuteur =
        Creer<TInterlocuteurCanal>(0, CreerPointDAttache(), true, FAttente, FTailleMaximaleMessage);
    FInterlocuteur->Demarrer();
    const TPtr<TServicesClientSvcMaj> services =
        Creer<TServicesClientSvcMaj>(FInterlocuteur->GetListeProxies(), this);
    // Two references to one object: the bare pointer gives access to its FClient, the counted one
    // in FServices holds it.
    FServicesClient = services.get();
    FServices = TPtr<IInterface>(static_cast<INotifClientSvcMaj *>(services.get()));
    const TPtr<IProxyServiceInvocable> proxy(
        Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<IServiceServeurSvcMaj>(),
                                               TousTypesClients, false)
            .get());
    // The proxy sends its calls through the interlocutor's invoker, so this link is made before
    // the proxy is handed out as the service's interface.
    proxy->SetInvocateurService(FInterlocuteur->GetInvocateur());
    FServeur = Interroger<IServiceServeurSvcMaj>(proxy);
}

// The back pointer goes first, so that a call still arriving during the shutdown finds no client.
// Each step tolerates what is already gone, which allows repeated calls and a call without
// Demarrer; Destroy relies on this.
void TClientBasNiveauSvcMaj::Arreter() {
    if (FServicesClient) {
        FServicesClient->FClient = nullptr;
        FServicesClient = nullptr;
        FServices = nullptr;
    }
    FServeur = nullptr;
    if (FInterlocuteur) {
        FInterlocuteur->Arreter();
        FInterlocuteur = nullptr;
    }
    FPretAServir = false;
}

bool TClientBasNiveauSvcMaj::EstActif() const {
    return FInterlocuteur && FInterlocuteur->EstConnecte();
}

bool TClientBasNiveauSvcMaj::ConnexionTentee() const {
    return FInterlocuteur && (FInterlocuteur->EstConnecte() || FInterlocuteur->EstTermine());
}

// Starts from the fixed identity and adds the process number and current options to a copy, so
// FIdentite itself stays unchanged.
TypeInfoMajSvcMaj TClientBasNiveauSvcMaj::GetInfoMaj() const {
    TypeInfoMajSvcMaj r = FIdentite;
    r.IdProcessus = uint32_t(getpid());
    r.OptionsMaj = FParametres.Options;
    r.HeureMaj = FParametres.HeureMaj;
    return r;
}

void TClientBasNiveauSvcMaj::LireEvenements(TPtr<IDocumentXml> &ADocument, const QStringList &,
                                            int32_t ABloc) {
    // Emptied before any test, so that the caller never keeps an earlier document when the service
    // is absent, the call fails or the text does not load.
    ADocument = nullptr;
    if (!EstActif() || !FServeur) return;
    try {
        const QString texte = FServeur->GetJournal(QStringLiteral("HIST"), ABloc);
        TPtr<IDocumentXml> d = CreerDocumentXml();
        if (d->loadXML(texte)) ADocument = d;
    } catch (...) {
        RelancerSiGrave();
    }
}
