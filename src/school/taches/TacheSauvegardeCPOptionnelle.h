#pragma once

#include "school/taches/ControleEtatApplication.h"
#include "school/taches/TacheSauvegarde.h"

class TBaseXi;
class TCheminEvenement;
class TNetBase;
class TParametresCPSauvegarde;
class TPublisher;

// The periodic backup of a base: on when its block asks for it and the application is not
// in consultation, FrequenceSauvegarde runs a day (24 below 1), each calling its workers.
// Every change of the block applies the block again.
class TTacheSauvegardeCPOptionnelle : public TTacheSauvegarde, public IControleEtatApplication {
    TAV_INTERFACES(TTacheSauvegardeCPOptionnelle, TTacheSauvegarde, IControleEtatApplication)
    TAV_CLASSE(TTacheSauvegardeCPOptionnelle, TTacheSauvegarde)
public:
    // Inactive.
    TTacheSauvegardeCPOptionnelle(TNetBase *ABase, TBaseXi *ABaseXi,
                                  TParametresCPSauvegarde *ABloc);
    void Destroy() override;

    virtual void AppliquerParametres(bool AConsultation);
    int32_t EtatExecution() override { return EtatExecutionSurBase(FBase); }
    // The backup folder made when missing; raises when it cannot be written.
    void ControlerEtat() override;

    TNetBase *NetBase() const { return FBase; }
    TBaseXi *BaseXi() const { return FBaseXi; }
    TParametresCPSauvegarde *Bloc() const { return FBloc; }
    // The base file went.
    void OublierBase() { FBase = nullptr; }

private:
    void SurModificationBloc(TPublisher *, const TCheminEvenement &, const void *) {
        AppliquerParametres(false);
    }

    TNetBase *FBase;
    TBaseXi *FBaseXi;
    TParametresCPSauvegarde *FBloc;
};
