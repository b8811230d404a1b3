#pragma once

#include "core/application/TachePlanifiee.h"
#include "core/services/InvocateurMultiple.h"

#include <QList>

#include <cstdint>
#include <memory>

class TMinuterie;
class TNetBase;
class TTacheSauvegarde;
struct ISauvegardable;

using TypeEvenementChangementTacheSauvegarde = void(TTacheSauvegarde *ATache);
using TEvenementChangementTacheSauvegarde =
    TObjInvocateurMultiplePtrMethode<TypeEvenementChangementTacheSauvegarde>;

// The base of the periodic file tasks of a base (crash copy, backup, archive): a scheduled
// task whose run polls: EtatExecution 0 runs every savable object now, 2 waits and polls
// again every 10 seconds (the poll timer, absent for a task without a timer), any other
// value stops polling. A suspension count holds runs off during long operations; its
// changes are told to the change notifier. Main thread only.
class TTacheSauvegarde : public TCustomTachePlanifiee {
    TAV_CLASSE(TTacheSauvegarde, TCustomTachePlanifiee)
public:
    static constexpr uint32_t IntervalleSondage = 10000; // ms

    explicit TTacheSauvegarde(bool AAvecMinuterie);
    ~TTacheSauvegarde() override;
    void Destroy() override;

    // Switched off, the poll timer stops too.
    void SetActif(bool AActif) override;
    // The parent's run: a poll.
    void Executer() override { ExecuterMaintenant(); }

    // The poll, now.
    virtual void ExecuterMaintenant();
    virtual void NotifierChangement();
    virtual int32_t EtatExecution() { return EstSuspendue() ? 2 : 0; }
    virtual bool ASauvegarder() const { return !FSauvegardables.isEmpty(); }
    // Only while suspended: one run as if it were not, then suspended again.
    virtual void ExecuterUneFoisMemeSuspendue();

    // True increments the count, false decrements it while above 0; a change of the
    // suspended state is told.
    void Suspendre(bool ASuspendre);
    bool EstSuspendue() const { return FSuspension > 0; }

    // Not counted: an object leaves the list before it goes. True when the list changed.
    bool AjouterSauvegardable(ISauvegardable *AObjet);
    bool RetirerSauvegardable(ISauvegardable *AObjet);
    uint32_t NombreExecutions() const { return FNombreExecutions; }
    void SetNombreExecutions(uint32_t ANombre) { FNombreExecutions = ANombre; }

    // The poll state of a task over ABase: 2 while suspended, switched off, ABase missing or
    // not loaded, or a transaction open on it; 0 otherwise.
    int32_t EtatExecutionSurBase(TNetBase *ABase);

    TEvenementChangementTacheSauvegarde *EvenementChangement() const { return FChangement.get(); }
    // The poll timer, nil without a timer.
    TMinuterie *MinuterieSondage() const { return FSondage.get(); }

private:
    int32_t FSuspension = 0;
    TPtr<TEvenementChangementTacheSauvegarde> FChangement;
    QList<ISauvegardable *> FSauvegardables;
    uint32_t FNombreExecutions = 0;
    std::unique_ptr<TMinuterie> FSondage;
};
