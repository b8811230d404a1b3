#pragma once

#include "core/objets/Interface.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <cstdint>

// An interval that never ends.
constexpr uint32_t IntervalleInfini = 0xFFFFFFFFu;

// The windows a modal activity disabled; those that no longer exist are skipped when they
// are enabled again.
using TListeFenetres = QList<QPointer<QObject>>;

// The end of a wait, asked at every turn of it.
struct IConditionFinDAttente : IInterface {
    TAV_GUID("{3A396640-40FE-44EA-BF9E-1BBC07562A9B}")
    // AArretDemande: the application has been asked to terminate. True ends the wait.
    virtual bool FinAttente(bool AArretDemande) = 0;
};

// Waiting on the main thread while messages go on being handled, and the few operations of
// the message loop that such code needs.
struct IAttente : IInterface {
    TAV_GUID("{6D833844-7B19-415A-8A8E-41181CDF1B18}")
    // Handles messages until the condition ends the wait; AIntervalle (milliseconds) is
    // how often the condition is asked at least.
    virtual void Attendre(const TPtr<IConditionFinDAttente> &ACondition, uint32_t AIntervalle) = 0;
    // Nested waits count.
    virtual bool EstEnAttente() = 0;
    // Any thread: wakes the main thread so that it asks its conditions again.
    virtual void ReveillerThreadPrincipal(const void *ASender) = 0;
    // Handles every message already queued, then returns.
    virtual void TraiterMessagesEnAttente() = 0;
    // Disables the visible, enabled top-level windows and answers those it disabled.
    virtual TListeFenetres DesactiverFenetres() = 0;
    virtual void ReactiverFenetres(const TListeFenetres &AListe) = 0;
};
