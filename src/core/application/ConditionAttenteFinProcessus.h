#pragma once

#include "core/objets/Attente.h"
#include "core/objets/ObjHandle.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>
#include <cstdint>

class QObject;

struct TypeResultatAttenteFinProcessus {
    // The process's exit code, or 1460 after a time-out.
    uint32_t CodeSortie = 0;
    // Stopped because the time-out expired.
    bool DelaiDepasse = false;
    // Stopped because the application is terminating.
    bool Interrompu = false;
};

struct IConditionAttenteFinProcessus : IInterface {
    TAV_GUID("{B28866CB-B791-4EF8-B36D-A7C121EEDD9E}")
    virtual bool FinAttente(bool AArretDemande) = 0;
    virtual TypeResultatAttenteFinProcessus GetResultat() = 0;
};

// The end of a started process, read without blocking at every turn of a wait. A time-out
// (milliseconds from the creation, 0: no limit) or the stop of the application kills the
// process; every outcome reaps it.
class TConditionAttenteFinProcessus : public TObjetInterfacable,
                                      public IConditionFinDAttente,
                                      public IConditionAttenteFinProcessus {
    TAV_INTERFACES(TConditionAttenteFinProcessus, TObjetInterfacable, IConditionFinDAttente,
                   IConditionAttenteFinProcessus)
public:
    TConditionAttenteFinProcessus(const TPtr<IHandle> &AProcessus, uint32_t ATimeout);
    bool FinAttente(bool AArretDemande) override;
    TypeResultatAttenteFinProcessus GetResultat() override { return FResultat; }

private:
    TPtr<IHandle> FProcessus;
    uint32_t FTimeout;
    uint32_t FDebut;
    bool FTermine = false;
    TypeResultatAttenteFinProcessus FResultat;
};

// Starts the program as ExecuterProcessusExterne does and waits for its end. With
// AAttente the windows are disabled and messages go on being handled, the condition asked
// at least once per ATimeout (0: no limit); the stop of the application kills the process and
// raises the application-stop abort once the windows are enabled again. Without AAttente the
// thread blocks for at most ATimeout (0: not at all). A time-out kills the process, answers
// false and 1460. The windows are enabled again in every case.
bool ExecuterProcessusEtAttendre(const QString &AFichier, const QString &AParametres,
                                 const QString &ADossier, const QString &AVerbe,
                                 bool AAvecParametres, int32_t AAffichage, bool ALeverException,
                                 QObject *AFenetre, uint32_t &ACodeSortie,
                                 const TPtr<IAttente> &AAttente, uint32_t ATimeout);
