#include "core/communication/InterlocuteurCanal.h"

#include "core/application/ServiceOrlek.h"
#include "core/communication/MessageInterlocuteur.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/systeme/AttenteBloquante.h"

namespace {

// How often a wait for a reply asks again, should a wake-up of the main thread be lost.
constexpr uint32_t IntervalleAttenteReponse = 250;

// Runs the interlocutor's notifications from the main loop.
class TServiceNotificationsCanal : public TServiceOrlekNonReentrant {
public:
    explicit TServiceNotificationsCanal(TInterlocuteurCanal *AInterlocuteur)
        : TServiceOrlekNonReentrant(true), FInterlocuteur(AInterlocuteur) {}
    bool Executer() override {
        if (FInterlocuteur) FInterlocuteur->TraiterNotifications();
        return true;
    }
    TInterlocuteurCanal *FInterlocuteur;
};

class TConditionReponse : public TObjetInterfacable, public IConditionFinDAttente {
    TAV_INTERFACES(TConditionReponse, TObjetInterfacable, IConditionFinDAttente)
public:
    TConditionReponse(std::function<void()> ATraiter, std::function<bool()> AFinie)
        : TObjetInterfacable(true), FTraiter(std::move(ATraiter)), FFinie(std::move(AFinie)) {}
    bool FinAttente(bool AArretDemande) override {
        FArret = AArretDemande;
        FTraiter();
        return AArretDemande || FFinie();
    }
    bool FArret = false;

private:
    std::function<void()> FTraiter;
    std::function<bool()> FFinie;
};

} // namespace

// --- TInvocateurInterlocuteur ---

QByteArray TInvocateurInterlocuteur::Appeler(const TGUID &AGuidService, int32_t AIndiceMethode,
                                             const QByteArray &AParametres, uint32_t AAutorisations,
                                             bool AAsynchrone) {
    if (!FInterlocuteur) throw EInterruptionAttenteReponse(MessageCanalFerme());
    return FInterlocuteur->Appeler(AGuidService, AIndiceMethode, AParametres, AAutorisations,
                                   AAsynchrone);
}

// --- TInterlocuteurCanal ---

TInterlocuteurCanal::TInterlocuteurCanal(
    uint32_t AFonctions, const TPtr<IPointDAttacheCanauxCommunication> &APointDAttache,
    bool AEncapsulerMessagesEnModeFlux, const TPtr<IAttente> &AAttente,
    uint32_t ATailleMaximaleMessage)
    : TInterlocuteur(AFonctions), FPointDAttache(APointDAttache),
      FEncapsuler(AEncapsulerMessagesEnModeFlux),
      FAttente(AAttente ? AAttente : TPtr<IAttente>(Creer<TAttenteBloquante>().get())),
      FTailleMaximaleMessage(ATailleMaximaleMessage),
      FInvocateur(Creer<TInvocateurInterlocuteur>(this)) {}

void TInterlocuteurCanal::Destroy() {
    Arreter();
    FInvocateur->FInterlocuteur = nullptr;
    FInvocateur = nullptr;
    TInterlocuteur::Destroy();
}

void TInterlocuteurCanal::Demarrer() {
    if (FThread) return;
    Activer(true);
    FTermine = false;
    FDerniereErreur.clear();
    FThread = std::make_unique<TThreadCommunication>(FPointDAttache, FEncapsuler, FAttente,
                                                     FTailleMaximaleMessage);
    const TPtr<TServiceNotificationsCanal> service = Creer<TServiceNotificationsCanal>(this);
    FServiceNotifications = TPtr<IInterface>(static_cast<IServiceOrlek *>(service.get()));
    TServicesApplication::Ajouter(TPtr<IServiceOrlek>(service.get()), dsiIdle, psiIndifferent,
                                  true);
    FThread->Demarrer();
}

void TInterlocuteurCanal::Arreter() {
    if (FServiceNotifications) {
        const TPtr<IServiceOrlek> service = Interroger<IServiceOrlek>(FServiceNotifications);
        static_cast<TServiceNotificationsCanal *>(service.get())->FInterlocuteur = nullptr;
        TServicesApplication::Enlever(service);
        FServiceNotifications = nullptr;
    }
    if (FThread) {
        FThread->DemanderArret(true);
        FThread->AttendreFin();
        TraiterNotifications();
        FThread.reset();
    }
    FNotifications.clear();
    FCanal = CanalAucun;
    FTermine = true;
    InterrompreAttentes();
    Activer(false);
}

bool TInterlocuteurCanal::TraiterNotifications() {
    bool traite = false;
    for (;;) {
        if (FNotifications.empty()) {
            if (!FThread) break;
            TNotificationsCommunication nouvelles = FThread->ExtraireNotifications();
            if (nouvelles.isEmpty()) break;
            for (TNotificationCommunication &n : nouvelles) FNotifications.push_back(std::move(n));
        }
        TNotificationCommunication n = std::move(FNotifications.front());
        FNotifications.pop_front();
        traite = true;
        Traiter(n);
    }
    return traite;
}

void TInterlocuteurCanal::Traiter(TNotificationCommunication &ANotification) {
    switch (ANotification.Genre) {
    case TNotificationCommunication::ncOuvertureCanal: FCanal = ANotification.Canal; break;
    case TNotificationCommunication::ncFermetureCanal:
        if (ANotification.Canal != FCanal) break;
        FCanal = CanalAucun;
        InterrompreAttentes();
        break;
    case TNotificationCommunication::ncReceptionDonnees:
        if (ANotification.Canal == FCanal) TraiterMessage(ANotification.Donnees);
        break;
    case TNotificationCommunication::ncErreur: FDerniereErreur = ANotification.Texte; break;
    case TNotificationCommunication::ncFinThread:
        FTermine = true;
        FCanal = CanalAucun;
        InterrompreAttentes();
        break;
    default: break;
    }
}

void TInterlocuteurCanal::TraiterMessage(const QByteArray &AOctets) {
    TMessageInterlocuteur m;
    try {
        m = TMessageInterlocuteur::Decoder(AOctets);
    } catch (const Exception &e) {
        // A peer that speaks out of turn is not understood any further.
        FThread->DemanderFermetureCanal(FCanal, e.Message());
        return;
    }
    if (m.Genre == TMessageInterlocuteur::miReponse) {
        const auto attente = FAttentes.find(m.IdEchange);
        if (attente == FAttentes.end() || attente->Terminee) return;
        attente->Terminee = true;
        attente->Exception = m.Exception;
        attente->Octets = std::move(m.Octets);
        return;
    }
    TMessageInterlocuteur reponse;
    reponse.Genre = TMessageInterlocuteur::miReponse;
    reponse.IdEchange = m.IdEchange;
    const THandleCanal canal = FCanal;
    try {
        reponse.Octets = InvoquerService(m.GuidService, m.IndiceMethode, m.Octets, m.DonneesAnnexes,
                                         FInvocateur->Contexte, m.Autorisations);
    } catch (const std::exception &e) {
        reponse.Exception = true;
        reponse.Octets = SerialiserException(e, FInvocateur->Contexte);
        if (FThread && canal == FCanal) FThread->DemanderEnvoiDonnees(canal, reponse.Encoder(), 0);
        RelancerSiGrave();
        return;
    }
    if (FThread && canal == FCanal) FThread->DemanderEnvoiDonnees(canal, reponse.Encoder(), 0);
}

void TInterlocuteurCanal::InterrompreAttentes() {
    for (TAttenteReponse &a : FAttentes)
        if (!a.Terminee) a.Interrompue = true;
}

QByteArray TInterlocuteurCanal::Appeler(const TGUID &AGuidService, int32_t AIndiceMethode,
                                        const QByteArray &AParametres, uint32_t AAutorisations,
                                        bool AAsynchrone) {
    if (FCanal == CanalAucun || !FThread) throw EInterruptionAttenteReponse(MessageCanalFerme());
    TMessageInterlocuteur m;
    m.Genre = TMessageInterlocuteur::miAppel;
    FDernierIdEchange = FDernierIdEchange == INT32_MAX ? 1 : FDernierIdEchange + 1;
    m.IdEchange = FDernierIdEchange;
    m.GuidService = AGuidService;
    m.IndiceMethode = AIndiceMethode;
    m.Autorisations = AAutorisations;
    m.Asynchrone = AAsynchrone;
    if (const TPtr<IGestionDonneesAnnexes> g = GetListeProxies()->GetGestionDonneesAnnexes())
        m.DonneesAnnexes = g->ConstruireDonneesAnnexes(AAutorisations);
    m.Octets = AParametres;
    const int32_t id = m.IdEchange;
    FAttentes.insert(id, {});
    struct TRetrait {
        QHash<int32_t, TAttenteReponse> &A;
        int32_t Id;
        ~TRetrait() { A.remove(Id); }
    } retrait{FAttentes, id};
    FThread->DemanderEnvoiDonnees(FCanal, m.Encoder(), 0);
    const TPtr<TConditionReponse> condition =
        Creer<TConditionReponse>([this] { TraiterNotifications(); },
                                 [this, id] {
                                     const TAttenteReponse &a = FAttentes[id];
                                     return a.Terminee || a.Interrompue;
                                 });
    FAttente->Attendre(TPtr<IConditionFinDAttente>(condition.get()), IntervalleAttenteReponse);
    const TAttenteReponse a = FAttentes.value(id);
    if (!a.Terminee) {
        if (condition->FArret) throw CreerExceptionArretApplication();
        throw EInterruptionAttenteReponse(MessageCanalFerme());
    }
    if (a.Exception) {
        const TObjetPossede<EExceptionSerialisable> e =
            DeserialiserException(a.Octets, FInvocateur->Contexte);
        if (e) e->Relancer();
        throw EInterruptionAttenteReponse(MessageCanalFerme());
    }
    return a.Octets;
}
