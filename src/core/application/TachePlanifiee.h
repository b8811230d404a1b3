#pragma once

#include "core/dates/Times.h"
#include "core/objets/ObjetInterfacable.h"

#include <cstdint>
#include <memory>

class TMinuterie;

// A task that runs at a date and time of the local clock, then again after each period.
struct ITachePlanifiee : IInterface {
    TAV_GUID("{F92E07A3-EFA5-4233-A06F-2A3DA0A52C02}")
    virtual bool GetActif() = 0;
    // Switching on arms the task for its next run, switching off disarms it.
    virtual void SetActif(bool AActif) = 0;
    virtual TDateTime GetProchaineExecution() = 0;
    virtual void SetProchaineExecution(TDateTime ADateHeure) = 0;
    // In days, fractional: 15 minutes is 15 / 1440.
    virtual TDateTime GetPeriode() = 0;
    virtual void SetPeriode(TDateTime APeriode) = 0;
    // The task's work, run now whatever its next run.
    virtual void Executer() = 0;
};

// The base of scheduled tasks. They run on the main loop's own timers, never on the
// system's: a task with its own timer (TMinuterie) runs from the idle processing before
// any wait, nested waits included; a task without one is run by the scheduled-task service,
// an idle service of the top of the main loop (dsiBouclePrincApp, psiIndifferent). Main
// thread only. Descendants give Executer.
class TCustomTachePlanifiee : public TObjetInterfacable, public ITachePlanifiee {
    TAV_INTERFACES(TCustomTachePlanifiee, TObjetInterfacable, ITachePlanifiee)
public:
    // Switched off, next run and period 0; auto-free.
    explicit TCustomTachePlanifiee(bool AAvecMinuterie);
    ~TCustomTachePlanifiee() override;

    bool GetActif() override { return FActif; }
    void SetActif(bool AActif) override;
    TDateTime GetProchaineExecution() override { return FProchaineExecution; }
    // Also becomes the last reference time.
    void SetProchaineExecution(TDateTime ADateHeure) override;
    TDateTime GetPeriode() override { return FPeriode; }
    void SetPeriode(TDateTime APeriode) override { FPeriode = APeriode; }

    // The next run as last set, or the due time of the last run.
    TDateTime GetDerniereReference() const { return FDerniereReference; }
    bool AvecMinuterie() const { return FMinuterie != nullptr; }

    // When the task is switched on and its next run has come: the next run moves on by
    // whole periods past the present moment (runs missed meanwhile are not caught up), then
    // Executer runs once. Without a positive period the task runs once and then waits for a
    // new next run. Answers whether it ran; an exception of Executer passes on.
    bool ExecuterSiEchue();
    // Milliseconds before the next run is due, at most DelaiMaximalReveil; 0 when due.
    uint32_t DelaiAvantEcheance() const;

    void Destroy() override;

private:
    void Armer();

    std::unique_ptr<TMinuterie> FMinuterie;
    TDateTime FProchaineExecution = 0;
    TDateTime FDerniereReference = 0;
    TDateTime FPeriode = 0;
    bool FActif = false;
    // Ran without a period: nothing more until a new next run is set.
    bool FTerminee = false;
    bool FEnregistree = false;
};
