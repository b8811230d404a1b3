#pragma once

#include "core/communication/SequenceurCommunication.h"
#include "core/objets/Attente.h"
#include "core/objets/ObjetInterfacable.h"

#include <QList>

#include <atomic>
#include <mutex>
#include <thread>

// What the communication thread tells the service side, queued until that side takes it.
struct TNotificationCommunication {
    enum TGenre : uint8_t {
        ncFinInitialisation,
        ncOuvertureCanal,
        ncFermetureCanal,
        ncReceptionDonnees,
        ncEnvoiDonnees,
        ncDiffusionParametre,
        ncTrace,
        ncErreur,
        // The thread's body has ended: no channel will open any more.
        ncFinThread,
    };
    explicit TNotificationCommunication(TGenre AGenre, THandleCanal ACanal = CanalAucun,
                                        QByteArray ADonnees = {}, int32_t AIdEchange = 0,
                                        TPtr<IInterface> AParametre = {}, QString ATexte = {})
        : Genre(AGenre), Canal(ACanal), Donnees(std::move(ADonnees)), IdEchange(AIdEchange),
          Parametre(std::move(AParametre)), Texte(std::move(ATexte)) {}
    TGenre Genre;
    THandleCanal Canal = CanalAucun;
    QByteArray Donnees;
    int32_t IdEchange = 0;
    // Handed over from the thread that relayed it: only one thread holds it at a time.
    TPtr<IInterface> Parametre;
    QString Texte;
};
using TNotificationsCommunication = QList<TNotificationCommunication>;

class TThreadCommunication;

// The sequencer's subscriber inside the thread: every call becomes a queued notification and
// wakes the main thread.
class TProxyAbonneSequenceurCommunication : public TObjetInterfacable,
                                            public IAbonneSequenceurCommunication {
    TAV_INTERFACES(TProxyAbonneSequenceurCommunication, TObjetInterfacable,
                   IAbonneSequenceurCommunication)
public:
    explicit TProxyAbonneSequenceurCommunication(TThreadCommunication *AThread)
        : TObjetInterfacable(true), FThread(AThread) {}

    void TraiterFinInitialisation() override;
    void TraiterOuvertureCanal(THandleCanal ACanal) override;
    void TraiterFermetureCanal(THandleCanal ACanal) override;
    // The bytes move into the notification; the caller's array is left empty.
    void TraiterReceptionDonnees(THandleCanal ACanal, QByteArray &ADonnees) override;
    void TraiterEnvoiDonnees(THandleCanal ACanal, int32_t AIdEchange) override;
    void TraiterDiffusionParametre(THandleCanal ACanal,
                                   const TPtr<IInterface> &AParametre) override;
    void TraiterTrace(const QString &ATrace) override;
    void TraiterErreur(THandleCanal ACanal, const QString &AErreur) override;

private:
    TThreadCommunication *FThread;
};

// One thread running one communication sequencer. Other threads reach it only through the
// requests below, queued under its lock and followed by a wake-up of its loop; what it
// tells comes back as notifications, which the service side takes (Extraire...) when the
// main thread is woken.
class TThreadCommunication {
public:
    TThreadCommunication(const TPtr<IPointDAttacheCanauxCommunication> &APointDAttache,
                         bool AEncapsulerMessagesEnModeFlux, const TPtr<IAttente> &AAttente,
                         uint32_t ATailleMaximaleMessage = TailleMaximaleMessageParDefaut);
    TThreadCommunication(const TThreadCommunication &) = delete;
    TThreadCommunication &operator=(const TThreadCommunication &) = delete;
    // Asks a forced stop when the thread still runs, and waits for its end.
    ~TThreadCommunication();

    void Demarrer();
    // Waits for the end of the thread's body.
    void AttendreFin();
    bool EstTermine() const { return FTermine.load(); }

    // Any thread.
    void DemanderEnvoiDonnees(THandleCanal ACanal, const QByteArray &ADonnees, int32_t AIdEchange);
    // The parameter is handed over: the caller keeps no other reference to it, since counts
    // are not atomic and the thread moves it on to the notification untouched.
    void DemanderDiffusionParametre(THandleCanal ACanal, TPtr<IInterface> AParametre);
    void DemanderFermetureCanal(THandleCanal ACanal, const QString &ARaison);
    void DemanderArret(bool AForcerFermeture);
    // The notifications queued so far, in order, taken off the queue.
    TNotificationsCommunication ExtraireNotifications();

private:
    friend class TProxyAbonneSequenceurCommunication;
    friend class TParamCommandeTraiterListeParamDeService;

    struct TRequete {
        enum TGenre : uint8_t { rqEnvoi, rqDiffusion, rqFermeture, rqArret } Genre;
        explicit TRequete(TGenre AGenre, THandleCanal ACanal = CanalAucun, QByteArray ADonnees = {},
                          int32_t AIdEchange = 0, TPtr<IInterface> AParametre = {},
                          QString ATexte = {}, bool AForcer = false)
            : Genre(AGenre), Canal(ACanal), Donnees(std::move(ADonnees)), IdEchange(AIdEchange),
              Parametre(std::move(AParametre)), Texte(std::move(ATexte)), Forcer(AForcer) {}
        THandleCanal Canal = CanalAucun;
        QByteArray Donnees;
        int32_t IdEchange = 0;
        TPtr<IInterface> Parametre;
        QString Texte;
        bool Forcer = false;
    };

    void Executer();
    void Notifier(TNotificationCommunication ANotification);
    void Demander(TRequete ARequete);
    // On the thread: the queued requests, in order.
    void TraiterRequetes();

    // The parameter being relayed, moved on by the proxy without being counted.
    TPtr<IInterface> FParametreDiffuse;
    std::mutex FSectionCritique;
    TNotificationsCommunication FNotifications;
    QList<TRequete> FRequetes;
    TPtr<IAttente> FAttente;
    std::unique_ptr<TSequenceurCommunication> FSequenceur;
    std::thread FThread;
    std::atomic<bool> FTermine{false};
};
