#pragma once

#include "core/objets/Attente.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

// A wait that ends after a delay (milliseconds from its creation; 0: no time limit), or
// when the application is asked to stop. Once ended it stays ended.
class TConditionAttenteDelai : public TObjetInterfacable, public IConditionFinDAttente {
    TAV_INTERFACES(TConditionAttenteDelai, TObjetInterfacable, IConditionFinDAttente)
public:
    explicit TConditionAttenteDelai(uint32_t ADelai);
    bool FinAttente(bool AArretDemande) override;

private:
    // The elapsed time is taken on 32 bits with wrap-around, so that the tick count
    // passing its maximum during the wait does not end it early.
    bool DansLeDelai() const;

    uint32_t FDelai;
    uint32_t FDebut;
    bool FAtteint = false;
};

// Waits ADelai milliseconds through AAttente.
void AttendreDelai(const TPtr<IAttente> &AAttente, uint32_t ADelai);

// The exception a wait raises when it is abandoned because the application stops: an
// abort, which the top-level handlers keep silent.
EAbort CreerExceptionArretApplication();

// The wait of code without a message loop: the calling thread blocks on an event that
// resets itself when a wait consumes it. A wake-up given before the wait is not lost.
class TAttenteBloquante : public TObjetInterfacable, public IAttente {
    TAV_INTERFACES(TAttenteBloquante, TObjetInterfacable, IAttente)
public:
    TAttenteBloquante();

    void Attendre(const TPtr<IConditionFinDAttente> &ACondition, uint32_t AIntervalle) override;
    bool EstEnAttente() override { return FProfondeur.load() > 0; }
    void ReveillerThreadPrincipal(const void *ASender) override;
    void TraiterMessagesEnAttente() override {}
    TListeFenetres DesactiverFenetres() override { return {}; }
    void ReactiverFenetres(const TListeFenetres &) override {}

private:
    std::atomic<int32_t> FProfondeur{0};
    std::mutex FVerrou;
    std::condition_variable FEvenement;
    bool FSignale = false;
};
