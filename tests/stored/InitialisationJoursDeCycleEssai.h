#pragma once

// The cycle-day service's default days in a test base: one day per working day of the
// cycle, numbered from 0, none of them with free half-days.

#include "stored/contrats/InitialisationJoursDeCycle.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"

#include "core/objets/ObjetInterfacable.h"

class TInitialisationJoursDeCycleEssai : public TObjetInterfacable,
                                         public IInitialisationJoursDeCycle {
    TAV_INTERFACES(TInitialisationJoursDeCycleEssai, TObjetInterfacable,
                   IInitialisationJoursDeCycle)
public:
    explicit TInitialisationJoursDeCycleEssai(TBaseEcoleEssai *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    int32_t Initialisations = 0;

    void InitialiserParDefaut() override {
        ++Initialisations;
        const int32_t jours = int32_t(FBase->ParametresGrille->GetJoursOuvresParCycle());
        for (int32_t i = 0; i < jours; ++i) {
            TypeJourDeCycle jour{};
            jour.Indice = i;
            jour.ConcerneParDemiPension = true;
            FBase->XiJourDeCycle->Creer(jour);
        }
    }

private:
    TBaseEcoleEssai *FBase;
};

// Made and put into ABase's extensions; the base keeps it.
inline TInitialisationJoursDeCycleEssai *
DeclarerInitialisationJoursDeCycleEssai(TBaseEcoleEssai &ABase) {
    const TPtr<TInitialisationJoursDeCycleEssai> service =
        Creer<TInitialisationJoursDeCycleEssai>(&ABase);
    ABase.DictionnaireExtensions().AjouterExtension(IInitialisationJoursDeCycle::IID,
                                                    TPtr<IInterface>(service->CommeInterface()));
    return service.get();
}
