#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QObject>

#include <functional>

class Exception;

// A piece of work a window asks to be done later, from the idle processing, one at a time.
struct ITraitementDiffere : IInterface {
    TAV_GUID("{22E7DD93-58E8-4231-9684-EBB0D008E0B5}")
    // The manager does not use the answer.
    virtual bool Executer() = 0;
    // False keeps the work waiting at the head of its queue.
    virtual bool PeutEtreExecute() = 0;
    // Offered an exception of PeutEtreExecute (AEnCours false) or of Executer (true); true
    // when handled, otherwise the manager raises it again.
    virtual bool TraiterException(bool AEnCours, const Exception &AException) = 0;
    // Never called by the manager: the work drops what it refers to.
    virtual void Detacher() = 0;

protected:
    ~ITraitementDiffere() = default;
};

// The common base of deferred work: ready at once, handles no exception.
class TTraitementDiffere : public TObjetInterfacable, public ITraitementDiffere {
    TAV_INTERFACES(TTraitementDiffere, TObjetInterfacable, ITraitementDiffere)
    TAV_CLASSE(TTraitementDiffere, TObjetInterfacable)
public:
    TTraitementDiffere() : TObjetInterfacable(true) {}
    bool Executer() override = 0;
    bool PeutEtreExecute() override { return true; }
    bool TraiterException(bool, const Exception &) override { return false; }
    void Detacher() override {}
};

// Work that runs once the user has left the current edit and the windows are closed; without
// windows (no window, no edit) it may run at once. The windows layer gives the real test.
class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere {
    TAV_CLASSE(TTraitementDiffereApresSortieSaisieEtFermetureFiches, TTraitementDiffere)
public:
    bool PeutEtreExecute() override { return true; }
};

using TNotifyEvent = std::function<void(QObject *ASender)>;
using TProcedureDifferee = std::function<void()>;

// The deferred-work manager, registered in the process extension registry. Every adder
// takes AFileB: the second queue (served from the top of the main loop) when true, the
// first (served from the idle processing) otherwise; each answers true.
struct IGestionTraitementDiffere : IInterface {
    TAV_GUID("{74124CD6-5E07-4E06-87D5-96CC5741F6AD}")
    // Calls AEvenement with ASender; ALibererSender deletes the sender after the call.
    virtual bool AjouterNotifyEvent(const TNotifyEvent &AEvenement, QObject *ASender,
                                    bool ALibererSender, bool AFileB) = 0;
    virtual bool Ajouter(const TPtr<ITraitementDiffere> &ATraitement, bool AFileB) = 0;
    virtual bool AjouterMethode(const TProcedureDifferee &AMethode, bool AFileB) = 0;
    // Either queue holds work.
    virtual bool EnAttente() = 0;

protected:
    ~IGestionTraitementDiffere() = default;
};

// The registered manager; nil when none is registered.
TPtr<IGestionTraitementDiffere> GetGestionTraitementDiffere();
