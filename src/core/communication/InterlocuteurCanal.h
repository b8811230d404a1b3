#pragma once

#include "core/communication/ThreadCommunication.h"
#include "core/objets/Attente.h"
#include "core/services/Interlocuteur.h"
#include "core/services/ProxyServiceInvocable.h"

#include <QHash>

#include <deque>

class TInterlocuteurCanal;

// The channel through which the proxies of a peer's services call: each call is one message
// on the interlocutor's channel, its reply awaited through the application's wait, while the
// interlocutor goes on serving the peer's requests. A call made without an open channel, or
// pending when it closes, raises EInterruptionAttenteReponse ("Le canal de communication a
// été fermé."); an exception of the peer is raised again here.
class TInvocateurInterlocuteur : public TObjetInterfacable, public IInvocateurService {
    TAV_INTERFACES(TInvocateurInterlocuteur, TObjetInterfacable, IInvocateurService)
public:
    explicit TInvocateurInterlocuteur(TInterlocuteurCanal *AInterlocuteur)
        : TObjetInterfacable(true), FInterlocuteur(AInterlocuteur) {}

    // The asynchronous flag travels to the peer; the reply is awaited all the same.
    QByteArray Appeler(const TGUID &AGuidService, int32_t AIndiceMethode,
                       const QByteArray &AParametres, uint32_t AAutorisations,
                       bool AAsynchrone) override;
    TPtr<IInterface> GetContexteSerialisation() override { return Contexte; }

    TPtr<IInterface> Contexte;

private:
    friend class TInterlocuteurCanal;
    // Cleared when the interlocutor goes.
    TInterlocuteurCanal *FInterlocuteur;
};

// An interlocutor whose correspondent is at the other end of one channel, run by a
// communication thread. Its list holds the services it serves to the peer and dispatches
// the peer's requests; the peer's services are reached through GetInvocateur. What the
// thread tells is handled on the main thread, by TraiterNotifications: an idle service
// calls it, and so does every wait for a reply.
class TInterlocuteurCanal : public TInterlocuteur {
    TAV_CLASSE(TInterlocuteurCanal, TInterlocuteur)
public:
    TInterlocuteurCanal(uint32_t AFonctions,
                        const TPtr<IPointDAttacheCanauxCommunication> &APointDAttache,
                        bool AEncapsulerMessagesEnModeFlux, const TPtr<IAttente> &AAttente,
                        uint32_t ATailleMaximaleMessage = TailleMaximaleMessageParDefaut);
    void Destroy() override;

    // Activates the interlocutor and starts the thread, which opens the channel.
    void Demarrer();
    // Closes the channel, ends the thread and every wait; the interlocutor goes inactive.
    void Arreter();

    bool EstConnecte() const { return FCanal != CanalAucun; }
    // The thread has ended: no channel opens any more.
    bool EstTermine() const { return FTermine; }
    const QString &DerniereErreur() const { return FDerniereErreur; }
    TPtr<IInvocateurService> GetInvocateur() { return TPtr<IInvocateurService>(FInvocateur.get()); }

    // Handles what the thread told so far, in order; true when something was handled. A
    // request of the peer runs here, its reply sent back.
    bool TraiterNotifications();

private:
    friend class TInvocateurInterlocuteur;
    struct TAttenteReponse {
        bool Terminee = false;
        bool Exception = false;
        bool Interrompue = false;
        QByteArray Octets;
    };

    QByteArray Appeler(const TGUID &AGuidService, int32_t AIndiceMethode,
                       const QByteArray &AParametres, uint32_t AAutorisations, bool AAsynchrone);
    void Traiter(TNotificationCommunication &ANotification);
    void TraiterMessage(const QByteArray &AOctets);
    void InterrompreAttentes();

    TPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
    bool FEncapsuler;
    TPtr<IAttente> FAttente;
    uint32_t FTailleMaximaleMessage;
    std::unique_ptr<TThreadCommunication> FThread;
    TPtr<TInvocateurInterlocuteur> FInvocateur;
    TPtr<IInterface> FServiceNotifications;
    THandleCanal FCanal = CanalAucun;
    bool FTermine = false;
    QString FDerniereErreur;
    int32_t FDernierIdEchange = 0;
    QHash<int32_t, TAttenteReponse> FAttentes;
    // Taken from the thread and not yet handled: a nested wait goes on from where its caller
    // stood.
    std::deque<TNotificationCommunication> FNotifications;
};
