/*
 * Runs a communication sequencer on a thread of its own and joins it to the other threads by two
 * queues under one mutex. A request is appended and the sequencer signalled; its loop then calls
 * back into TraiterRequetes, which passes the requests on in order. What the sequencer tells its
 * subscriber goes the other way: the proxy queues it as a notification and the main thread is
 * woken to take the whole list. The thread starts at most once, and the sequencer must outlive it.
 */
#include "core/communication/ThreadCommunication.h"

#include "core/objets/Attente.h"
#include "core/socle/Exceptions.h"

// The command wake-up of the sequencer: runs the requests of the other threads.
class TParamCommandeTraiterListeParamDeService : public TParamOperationOverlapped {
public:
    explicit TParamCommandeTraiterListeParamDeService(TThreadCommunication *AThread)
        : FThread(AThread) {}
    // Both arguments are ignored because the work is in the request queue. A wake-up that finds
    // the queue already emptied by an earlier one does nothing.
    void Terminer(uint32_t, uint32_t) override { FThread->TraiterRequetes(); }

private:
    TThreadCommunication *FThread;
};

namespace {
using N = TNotificationCommunication;
} // namespace

// --- TProxyAbonneSequenceurCommunication ---

void TProxyAbonneSequenceurCommunication::TraiterFinInitialisation() {
    FThread->Notifier(TNotificationCommunication(N::ncFinInitialisation));
}

void TProxyAbonneSequenceurCommunication::TraiterOuvertureCanal(THandleCanal ACanal) {
    FThread->Notifier(TNotificationCommunication(N::ncOuvertureCanal, ACanal));
}

void TProxyAbonneSequenceurCommunication::TraiterFermetureCanal(THandleCanal ACanal) {
    FThread->Notifier(TNotificationCommunication(N::ncFermetureCanal, ACanal));
}

void TProxyAbonneSequenceurCommunication::TraiterReceptionDonnees(THandleCanal ACanal,
                                                                  QByteArray &ADonnees) {
    FThread->Notifier(
        TNotificationCommunication(N::ncReceptionDonnees, ACanal, std::exchange(ADonnees, {})));
}

void TProxyAbonneSequenceurCommunication::TraiterEnvoiDonnees(THandleCanal ACanal,
                                                              int32_t AIdEchange) {
    FThread->Notifier(TNotificationCommunication(N::ncEnvoiDonnees, ACanal, {}, AIdEchange));
}

void TProxyAbonneSequenceurCommunication::TraiterDiffusionParametre(
    THandleCanal ACanal, const TPtr<IInterface> &AParametre) {
    // The address tells whether this is the field filled by TraiterRequetes. If so the reference
    // is moved out and its count stays untouched, as the handover between threads requires; a
    // parameter from elsewhere is copied and counted.
    TPtr<IInterface> p = &AParametre == &FThread->FParametreDiffuse
                             ? std::move(FThread->FParametreDiffuse)
                             : AParametre;
    FThread->Notifier(N(N::ncDiffusionParametre, ACanal, {}, 0, std::move(p)));
}

void TProxyAbonneSequenceurCommunication::TraiterTrace(const QString &ATrace) {
    FThread->Notifier(TNotificationCommunication(N::ncTrace, CanalAucun, {}, 0, {}, ATrace));
}

void TProxyAbonneSequenceurCommunication::TraiterErreur(THandleCanal ACanal,
                                                        const QString &AErreur) {
    FThread->Notifier(TNotificationCommunication(N::ncErreur, ACanal, {}, 0, {}, AErreur));
}

// --- TThreadCommunication ---

TThreadCommunication::TThreadCommunication(
    const TPtr<IPointDAttacheCanauxCommunication> &APointDAttache,
    bool AEncapsulerMessagesEnModeFlux, const TPtr<IAttente> &AAttente,
    uint32_t ATailleMaximaleMessage)
    : FAttente(AAttente) {
    // This local reference keeps the proxy alive while the sequencer is being built.
    const TPtr<TProxyAbonneSequenceurCommunication> proxy =
        Creer<TProxyAbonneSequenceurCommunication>(this);
    FSequenceur = std::make_unique<TSequenceurCommunication>(
        APointDAttache, TPtr<IAbonneSequenceurCommunication>(proxy.get()),
        AEncapsulerMessagesEnModeFlux, ATailleMaximaleMessage);
    FSequenceur->FParamCommandes = new TParamCommandeTraiterListeParamDeService(this);
}

TThreadCommunication::~TThreadCommunication() {
    // A thread whose body has ended stays joinable until joined, so this branch also runs then,
    // and the join returns at once. The join must come before the sequencer is destroyed, since
    // the loop uses it.
    if (FThread.joinable()) {
        DemanderArret(true);
        FThread.join();
    }
    FSequenceur->DetruireParamCommandes();
    FSequenceur.reset();
}

void TThreadCommunication::Demarrer() {
    // The second test covers a thread already joined by AttendreFin: it is no longer joinable, yet
    // must not be started again.
    if (FThread.joinable() || FTermine.load()) return;
    FThread = std::thread([this] { Executer(); });
}

// Asks for no stop, so it blocks until something else ends the loop. It must not be called from
// the communication thread, which cannot join itself.
void TThreadCommunication::AttendreFin() {
    if (FThread.joinable()) FThread.join();
}

void TThreadCommunication::Executer() {
    try {
        FSequenceur->Initialiser();
        std::exception_ptr erreur;
        try {
            FSequenceur->Boucler();
        } catch (...) {
            // Kept aside so that Finaliser runs even when the loop fails, then thrown again to
            // reach the handlers below. A failure in Initialiser skips Finaliser, and one in
            // Finaliser is reported in place of the loop's.
            erreur = std::current_exception();
        }
        FSequenceur->Finaliser();
        if (erreur) std::rethrow_exception(erreur);
    } catch (const Exception &e) {
        Notifier(TNotificationCommunication(N::ncErreur, CanalAucun, {}, 0, {}, e.Message()));
    } catch (const std::exception &e) {
        Notifier(TNotificationCommunication(N::ncErreur, CanalAucun, {}, 0, {},
                                            QString::fromLocal8Bit(e.what())));
    }
    // Set before the last notification is queued, so whoever receives ncFinThread already sees
    // EstTermine answer true.
    FTermine.store(true);
    Notifier(TNotificationCommunication(N::ncFinThread));
}

void TThreadCommunication::Notifier(TNotificationCommunication ANotification) {
    {
        const std::lock_guard<std::mutex> verrou(FSectionCritique);
        FNotifications.append(std::move(ANotification));
    }
    // Woken after the lock is released, so the main thread can take the queue without waiting for
    // this one. With no FAttente, notifications just accumulate until they are extracted.
    if (FAttente) FAttente->ReveillerThreadPrincipal(this);
}

TNotificationsCommunication TThreadCommunication::ExtraireNotifications() {
    const std::lock_guard<std::mutex> verrou(FSectionCritique);
    // One call can take what several wake-ups announced, so a later call may return an empty list.
    return std::exchange(FNotifications, {});
}

void TThreadCommunication::Demander(TRequete ARequete) {
    {
        const std::lock_guard<std::mutex> verrou(FSectionCritique);
        FRequetes.append(std::move(ARequete));
    }
    // Signalled after the append: in the other order the loop could wake, find nothing and leave
    // the request waiting for the next signal.
    FSequenceur->SignalerCommandes();
}

void TThreadCommunication::DemanderEnvoiDonnees(THandleCanal ACanal, const QByteArray &ADonnees,
                                                int32_t AIdEchange) {
    Demander(TRequete(TRequete::rqEnvoi, ACanal, ADonnees, AIdEchange));
}

void TThreadCommunication::DemanderDiffusionParametre(THandleCanal ACanal,
                                                      TPtr<IInterface> AParametre) {
    Demander(TRequete(TRequete::rqDiffusion, ACanal, {}, 0, std::move(AParametre)));
}

void TThreadCommunication::DemanderFermetureCanal(THandleCanal ACanal, const QString &ARaison) {
    Demander(TRequete(TRequete::rqFermeture, ACanal, {}, 0, {}, ARaison));
}

void TThreadCommunication::DemanderArret(bool AForcerFermeture) {
    Demander(TRequete(TRequete::rqArret, CanalAucun, {}, 0, {}, {}, AForcerFermeture));
}

void TThreadCommunication::TraiterRequetes() {
    QList<TRequete> requetes;
    {
        const std::lock_guard<std::mutex> verrou(FSectionCritique);
        // The list is taken whole and run outside the lock, because a sequencer call that notifies
        // would lock the same non-recursive mutex again and deadlock. Requests added meanwhile
        // wait for their own signal.
        requetes = std::exchange(FRequetes, {});
    }
    for (TRequete &r : requetes) {
        switch (r.Genre) {
        case TRequete::rqEnvoi:
            FSequenceur->DemanderEnvoiDonnees(r.Canal, r.Donnees, r.IdEchange);
            break;
        case TRequete::rqDiffusion:
            // Goes through the field, not a local, so that the proxy can recognise its address and
            // move it on.
            FParametreDiffuse = std::move(r.Parametre);
            FSequenceur->DemanderDiffusionParametre(r.Canal, FParametreDiffuse);
            break;
        case TRequete::rqFermeture: FSequenceur->DemanderFermetureCanal(r.Canal, r.Texte); break;
        // Does not leave the loop: with a send, a stop and a closing queued together, the closing
        // is still passed on after the stop.
        case TRequete::rqArret: FSequenceur->DemanderArret(r.Forcer); break;
        }
    }
}
