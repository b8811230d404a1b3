#include "core/application/Minuterie.h"

#include "core/application/PompeMessages.h"
#include "core/application/ServiceOrlek.h"
#include "core/systeme/CompteurTicks.h"

#include <QList>
#include <algorithm>

namespace {

// The idle service of the switched-on timers. It never blocks itself: a handler that waits
// for messages leaves the other timers working.
class TServiceMinuteries : public TObjetInterfacable, public IServiceOrlek {
    TAV_INTERFACES(TServiceMinuteries, TObjetInterfacable, IServiceOrlek)
public:
    TServiceMinuteries() : TObjetInterfacable(true) {}

    bool GetActif() override { return FActif; }
    void SetActif(bool AActif) override { FActif = AActif; }
    bool Entrer() override { return true; }
    void Sortir() override {}
    bool Executer() override;

    QList<TMinuterie *> Minuteries;

private:
    bool FActif = false;
};

bool TServiceMinuteries::Executer() {
    const QList<TMinuterie *> copie = Minuteries;
    for (TMinuterie *m : copie)
        if (Minuteries.contains(m)) m->Verifier();
    if (Minuteries.isEmpty()) return true;
    uint32_t delai = DelaiMaximalReveil;
    // A timer whose handler runs (and waits) would otherwise end every wait at once.
    for (const TMinuterie *m : std::as_const(Minuteries))
        if (m->Intervalle() != 0 && !m->EnCours()) delai = std::min(delai, m->Restant());
    if (TPompeMessages *p = TPompeMessages::Courante()) p->DemanderReveil(delai);
    return true;
}

using TSingletonServiceMinuteries =
    TSingletonServiceUnique<TServiceMinuteries, dsiIdle, psiIndifferent>;

} // namespace

TMinuterie::TMinuterie(TGestionnaire ASurDeclenchement)
    : FSurDeclenchement(std::move(ASurDeclenchement)) {}

TMinuterie::~TMinuterie() {
    *FVivant = false;
    SetActif(false);
}

void TMinuterie::SetIntervalle(uint32_t AIntervalle) {
    FIntervalle = AIntervalle;
    FDepart = CompteurTicks();
}

void TMinuterie::SetActif(bool AActif) {
    if (AActif == FActif) return;
    FActif = AActif;
    if (AActif) {
        FDepart = CompteurTicks();
        TSingletonServiceMinuteries::Service().Minuteries.append(this);
    } else if (TServiceMinuteries *s = TSingletonServiceMinuteries::Existant()) {
        s->Minuteries.removeOne(this);
    }
}

void TMinuterie::SetSurDeclenchement(TGestionnaire ASurDeclenchement) {
    FSurDeclenchement = std::move(ASurDeclenchement);
}

uint32_t TMinuterie::Restant() const {
    const uint32_t ecoule = CompteurTicks() - FDepart;
    return ecoule >= FIntervalle ? 0 : FIntervalle - ecoule;
}

bool TMinuterie::Verifier() {
    if (!FActif || FIntervalle == 0 || FEnCours || Restant() != 0) return false;
    FDepart = CompteurTicks();
    if (!FSurDeclenchement) return true;
    // The handler may destroy this timer: after the call, the timer is touched only when
    // its token says it still exists.
    const std::shared_ptr<bool> vivant = FVivant;
    const TGestionnaire gestionnaire = FSurDeclenchement;
    FEnCours = true;
    try {
        gestionnaire();
    } catch (...) {
        if (*vivant) FEnCours = false;
        throw;
    }
    if (*vivant) FEnCours = false;
    return true;
}
