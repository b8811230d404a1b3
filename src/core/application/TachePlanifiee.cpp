/*
 * Runs tasks at their due time, either from a timer of their own or from one idle service shared
 * by the tasks without a timer. Both ways lead to ExecuterSiEchue, which settles the next run
 * before doing the work.
 */
#include "core/application/TachePlanifiee.h"

#include "core/application/Minuterie.h"
#include "core/application/PompeMessages.h"
#include "core/application/ServiceOrlek.h"
#include "core/dates/DateHeure.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MillisecondesParJour = 86400000.0;

// The scheduled-task service: the tasks without a timer of their own.
class TServiceTachesPlanifiees : public TServiceOrlekNonReentrant {
public:
    TServiceTachesPlanifiees() : TServiceOrlekNonReentrant(true) {}

    bool Executer() override;

    QList<TCustomTachePlanifiee *> Taches; // not counted: a task leaves in its Destroy
};

bool TServiceTachesPlanifiees::Executer() {
    const QList<TCustomTachePlanifiee *> copie = Taches;
    // An earlier task may have destroyed this one, so its address is looked up before it is used.
    for (TCustomTachePlanifiee *t : copie)
        if (Taches.contains(t)) t->ExecuterSiEchue();
    bool attente = false;
    uint32_t delai = DelaiMaximalReveil;
    for (TCustomTachePlanifiee *t : std::as_const(Taches)) {
        if (!t->GetActif()) continue;
        attente = true;
        delai = std::min(delai, t->DelaiAvantEcheance());
    }
    if (attente)
        if (TPompeMessages *p = TPompeMessages::Courante()) p->DemanderReveil(delai);
    return true;
}

using TSingletonServiceTachesPlanifiees =
    TSingletonServiceUnique<TServiceTachesPlanifiees, dsiBouclePrincApp, psiIndifferent>;

} // namespace

TCustomTachePlanifiee::TCustomTachePlanifiee(bool AAvecMinuterie) : TObjetInterfacable(true) {
    if (AAvecMinuterie) {
        FMinuterie = std::make_unique<TMinuterie>([this] {
            const TPtr<TCustomTachePlanifiee> garde(this);
            ExecuterSiEchue();
            // A due time beyond DelaiMaximalReveil makes the timer fire early with nothing run;
            // arming again covers the rest of the wait.
            if (FMinuterie) Armer();
        });
    } else {
        // Service() registers the service again and switches it on, even after
        // TServicesApplication::Arreter.
        TSingletonServiceTachesPlanifiees::Service().Taches.append(this);
        FEnregistree = true;
    }
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() = default;

void TCustomTachePlanifiee::SetActif(bool AActif) {
    // FTerminee stays as it is: a task that ran without a period needs a new next run, not just
    // switching on again.
    FActif = AActif;
    Armer();
}

void TCustomTachePlanifiee::SetProchaineExecution(TDateTime ADateHeure) {
    FProchaineExecution = ADateHeure;
    FDerniereReference = ADateHeure;
    FTerminee = false;
    Armer();
}

uint32_t TCustomTachePlanifiee::DelaiAvantEcheance() const {
    if (!std::isfinite(FProchaineExecution)) return DelaiMaximalReveil;
    // Rounded up so as not to wake early: 0.4 ms left gives 1.
    const double ms = std::ceil((FProchaineExecution - Maintenant()) * MillisecondesParJour);
    if (!(ms > 0)) return 0;
    return ms >= DelaiMaximalReveil ? DelaiMaximalReveil : uint32_t(ms);
}

bool TCustomTachePlanifiee::ExecuterSiEchue() {
    if (!FActif || FTerminee) return false;
    const TDateTime maintenant = Maintenant();
    // A next run that is not a date (not a number) never comes.
    if (!(maintenant >= FProchaineExecution)) return false;
    FDerniereReference = FProchaineExecution;
    if (FPeriode > 0) {
        // Whole periods past the present moment; the loop only corrects the rounding.
        TDateTime suivante =
            FProchaineExecution +
            (std::floor((maintenant - FProchaineExecution) / FPeriode) + 1) * FPeriode;
        while (suivante <= maintenant) suivante += FPeriode;
        FProchaineExecution = suivante;
    } else {
        FTerminee = true;
    }
    // Executer may free the task or set its next run itself, which then holds.
    const TPtr<TCustomTachePlanifiee> garde(this);
    // Armed before the work, so the next run stands even if Executer throws.
    Armer();
    Executer();
    return true;
}

void TCustomTachePlanifiee::Armer() {
    if (!FMinuterie) return;
    if (!FActif || FTerminee || EnDestruction()) {
        FMinuterie->SetActif(false);
        return;
    }
    // A task already due has a delay of 0 and gets 1 ms.
    FMinuterie->SetIntervalle(std::max<uint32_t>(DelaiAvantEcheance(), 1));
    FMinuterie->SetActif(true);
}

void TCustomTachePlanifiee::Destroy() {
    FActif = false;
    FMinuterie.reset();
    if (FEnregistree)
        if (TServiceTachesPlanifiees *s = TSingletonServiceTachesPlanifiees::Existant())
            s->Taches.removeOne(this);
    FEnregistree = false;
    TObjetInterfacable::Destroy();
}
