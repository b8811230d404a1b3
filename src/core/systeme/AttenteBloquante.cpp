/*
 * Blocks a thread until a condition object says the wait is over. The loop asks the condition,
 * sleeps until a wake-up or the end of the interval, then asks again, so a wake-up alone never
 * ends the wait.
 */
#include "core/systeme/AttenteBloquante.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/CompteurTicks.h"

#include <chrono>

TAV_RESSOURCE(AttenteBloquante, RS_ArretApplication, "Arrêt de l'application en cours...")

TConditionAttenteDelai::TConditionAttenteDelai(uint32_t ADelai)
    : TObjetInterfacable(true), FDelai(ADelai), FDebut(CompteurTicks()) {}

// The unsigned difference survives the wrap: from 0xFFFFFFF0 to 0x10 it gives 32 ms.
bool TConditionAttenteDelai::DansLeDelai() const {
    return FDelai == 0 || uint32_t(CompteurTicks() - FDebut) <= FDelai;
}

bool TConditionAttenteDelai::FinAttente(bool AArretDemande) {
    if (FAtteint || AArretDemande || !DansLeDelai()) FAtteint = true;
    return FAtteint;
}

// The delay serves twice, as the condition's limit and as the interval after which the wait asks
// it again.
void AttendreDelai(const TPtr<IAttente> &AAttente, uint32_t ADelai) {
    AAttente->Attendre(TPtr<IConditionFinDAttente>(Creer<TConditionAttenteDelai>(ADelai).get()),
                       ADelai);
}

EAbort CreerExceptionArretApplication() {
    return EAbort(ChargerChaineRessourceTraduite(AttenteBloquante_RS_ArretApplication));
}

TAttenteBloquante::TAttenteBloquante() : TObjetInterfacable(true) {}

void TAttenteBloquante::Attendre(const TPtr<IConditionFinDAttente> &ACondition,
                                 uint32_t AIntervalle) {
    // Counts in its constructor and destructor, so the depth read by EstEnAttente is restored even
    // when the condition raises.
    struct TProfondeur {
        std::atomic<int32_t> &P;
        explicit TProfondeur(std::atomic<int32_t> &AP) : P(AP) { ++P; }
        ~TProfondeur() { --P; }
    } profondeur(FProfondeur);
    // The condition is evaluated without FVerrou held, so it may itself call
    // ReveillerThreadPrincipal without deadlock.
    while (!ACondition->FinAttente(false)) {
        std::unique_lock<std::mutex> verrou(FVerrou);
        const auto signale = [this] { return FSignale; };
        if (AIntervalle == IntervalleInfini)
            FEvenement.wait(verrou, signale);
        else
            FEvenement.wait_for(verrou, std::chrono::milliseconds(AIntervalle), signale);
        // Consumes the signal while still under the lock; several wake-ups given before this point
        // count as one.
        FSignale = false;
    }
}

// The flag is set under the lock so that it cannot slip between the waiter's test and its sleep.
void TAttenteBloquante::ReveillerThreadPrincipal(const void *) {
    {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        FSignale = true;
    }
    FEvenement.notify_one();
}
