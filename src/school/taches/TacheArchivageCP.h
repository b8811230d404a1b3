#pragma once

#include "school/taches/ControleEtatApplication.h"
#include "school/taches/TacheSauvegarde.h"

#include "core/services/ErreursActivationDesactivationServeur.h"

class TBaseXi;
class TCheminEvenement;
class TNetBase;
class TParametresCPArchivage;
class TPublisher;

// The daily archive of a base: one run a day at the block's hour, each calling its
// archivers. Every change of the block applies it again (not in consultation).
class TTacheArchivageCP : public TTacheSauvegarde, public IControleEtatApplication {
    TAV_INTERFACES(TTacheArchivageCP, TTacheSauvegarde, IControleEtatApplication)
    TAV_CLASSE(TTacheArchivageCP, TTacheSauvegarde)
public:
    // Inactive, a period of one day.
    TTacheArchivageCP(TNetBase *ABase, TBaseXi *ABaseXi, TParametresCPArchivage *ABloc);
    void Destroy() override;

    // Switched on again only when it was on and AConsultation is false.
    virtual void AppliquerParametres(bool AConsultation);
    int32_t EtatExecution() override { return EtatExecutionSurBase(FBase); }
    // The archive folder made when missing; raises when it cannot be written.
    void ControlerEtat() override;

    // Today at HeureArchivage, or tomorrow when that moment is past.
    void PlanifierProchaineExecution();

    TNetBase *NetBase() const { return FBase; }
    TBaseXi *BaseXi() const { return FBaseXi; }
    TParametresCPArchivage *Bloc() const { return FBloc; }
    void OublierBase() { FBase = nullptr; }

private:
    void SurModificationBloc(TPublisher *, const TCheminEvenement &, const void *) {
        AppliquerParametres(false);
    }

    TNetBase *FBase;
    TBaseXi *FBaseXi;
    TParametresCPArchivage *FBloc;
};

// Switched on only when archiving is on, daily (oaQuotidien), not in consultation and with
// an archiver.
class TTacheArchivageCPMultiOptions : public TTacheArchivageCP {
    TAV_CLASSE(TTacheArchivageCPMultiOptions, TTacheArchivageCP)
public:
    using TTacheArchivageCP::TTacheArchivageCP;
    void AppliquerParametres(bool AConsultation) override;
};
