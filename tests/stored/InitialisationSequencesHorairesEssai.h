#pragma once

// The time-sequence service's default filling in a test base: one sequence per slot of the
// day, coded from "1", shown on screen and in print.

#include "stored/contrats/InitialisationSequencesHoraires.h"

#include "school/BaseEcoleEssai.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/parametres/ParametresGrille.h"

#include "core/objets/ObjetInterfacable.h"

class TInitialisationSequencesHorairesEssai : public TObjetInterfacable,
                                              public IInitialisationSequencesHoraires {
    TAV_INTERFACES(TInitialisationSequencesHorairesEssai, TObjetInterfacable,
                   IInitialisationSequencesHoraires)
public:
    explicit TInitialisationSequencesHorairesEssai(TBaseEcoleEssai *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    int32_t Appels = 0;

    void RemplirSequencesParDefaut() override {
        ++Appels;
        const uint32_t n = FBase->ParametresGrille->GetPlacesParJour();
        for (uint32_t s = 0; s < n; ++s)
            FBase->XiSequenceHoraire->Creer(
                TypeSequenceHoraire{0, s, QString::number(s + 1), true, true});
    }

private:
    TBaseEcoleEssai *FBase;
};

// Made and put into ABase's extensions; the base keeps it.
inline TInitialisationSequencesHorairesEssai *
DeclarerInitialisationSequencesHorairesEssai(TBaseEcoleEssai &ABase) {
    const TPtr<TInitialisationSequencesHorairesEssai> service =
        Creer<TInitialisationSequencesHorairesEssai>(&ABase);
    ABase.DictionnaireExtensions().AjouterExtension(IInitialisationSequencesHoraires::IID,
                                                    TPtr<IInterface>(service->CommeInterface()));
    return service.get();
}
