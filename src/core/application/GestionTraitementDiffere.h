#pragma once

#include "core/application/ServiceOrlek.h"
#include "core/application/TraitementDiffere.h"

#include <QList>

class TGestionTraitementDiffere;

// A notify event with its sender; the sender is deleted after the call when asked, also
// after an exception, which is swallowed.
class TTraitementDiffereNotifyEvent : public TTraitementDiffere {
    TAV_CLASSE(TTraitementDiffereNotifyEvent, TTraitementDiffere)
public:
    TTraitementDiffereNotifyEvent(TNotifyEvent AEvenement, QObject *ASender, bool ALibererSender)
        : FEvenement(std::move(AEvenement)), FSender(ASender), FLibererSender(ALibererSender) {}
    bool Executer() override;

private:
    TNotifyEvent FEvenement;
    QObject *FSender;
    bool FLibererSender;
};

// A parameterless call; its exception is swallowed.
class TTraitementDiffereCallback : public TTraitementDiffere {
    TAV_CLASSE(TTraitementDiffereCallback, TTraitementDiffere)
public:
    explicit TTraitementDiffereCallback(TProcedureDifferee AMethode)
        : FMethode(std::move(AMethode)) {}
    bool Executer() override;

private:
    TProcedureDifferee FMethode;
};

// The idle service of one queue of the manager.
class TServiceTraitementDiffere : public TObjetInterfacable, public IServiceOrlek {
    TAV_INTERFACES(TServiceTraitementDiffere, TObjetInterfacable, IServiceOrlek)
    TAV_CLASSE(TServiceTraitementDiffere, TObjetInterfacable)
public:
    TServiceTraitementDiffere(TGestionTraitementDiffere *AGestion, bool AFileB)
        : TObjetInterfacable(true), FGestion(AGestion), FFileB(AFileB) {}
    bool GetActif() override { return true; }
    void SetActif(bool) override {}
    // One step of its queue; true when the queue is empty afterwards.
    bool Executer() override;
    bool Entrer() override;
    void Sortir() override { --FEntrees; }
    // The manager goes: nothing more to serve.
    void Detacher() { FGestion = nullptr; }

private:
    TGestionTraitementDiffere *FGestion; // not counted: it owns this service
    bool FFileB;
    int32_t FEntrees = 0;
};

// Two first-in first-out queues of deferred work, each served by an idle service: the
// first from the idle processing (dsiIdle), the second from the top of the main loop
// (dsiBouclePrincApp). A step looks at the head only: ready, it leaves the queue before it
// runs, so work it queues runs in a later step; not ready, it holds its queue (never the
// other). While a work runs both services are paused, so no work starts inside another.
// Work still queued when the manager goes is released without running. Main thread only.
// The menu registrations wait for the windows layer's menus.
class TGestionTraitementDiffere : public TObjetInterfacable, public IGestionTraitementDiffere {
    TAV_INTERFACES(TGestionTraitementDiffere, TObjetInterfacable, IGestionTraitementDiffere)
    TAV_CLASSE(TGestionTraitementDiffere, TObjetInterfacable)
public:
    // Both services registered and started.
    TGestionTraitementDiffere();
    void Destroy() override;

    bool AjouterNotifyEvent(const TNotifyEvent &AEvenement, QObject *ASender, bool ALibererSender,
                            bool AFileB) override;
    bool Ajouter(const TPtr<ITraitementDiffere> &ATraitement, bool AFileB) override;
    bool AjouterMethode(const TProcedureDifferee &AMethode, bool AFileB) override;
    bool EnAttente() override { return !FFileA.isEmpty() || !FFileB.isEmpty(); }

    // One step on a queue: true when it is empty afterwards.
    bool ExecuterEtape(bool AFileB);

private:
    // Above 0 while a work runs.
    int32_t FPause = 0;

    QList<TPtr<ITraitementDiffere>> FFileA;
    QList<TPtr<ITraitementDiffere>> FFileB;
    TPtr<TServiceTraitementDiffere> FServiceA;
    TPtr<TServiceTraitementDiffere> FServiceB;
};
