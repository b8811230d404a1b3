#pragma once

// The time-label service's default filling in a test base: one start and one end label per
// slot of the day and one more for the day's end, an hour apart from the start time.

#include "stored/contrats/InitialisationLibellesHoraires.h"

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresGrille.h"

#include "core/objets/ObjetInterfacable.h"

class TInitialisationLibellesHorairesEssai : public TObjetInterfacable,
                                             public IInitialisationLibellesHoraires {
    TAV_INTERFACES(TInitialisationLibellesHorairesEssai, TObjetInterfacable,
                   IInitialisationLibellesHoraires)
public:
    explicit TInitialisationLibellesHorairesEssai(TBaseEcoleEssai *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // The start times asked, in order.
    QList<TDateTime> Demandes;

    void InitialiserParDefaut(TDateTime AHoraire) override {
        Demandes.append(AHoraire);
        const uint32_t n = FBase->ParametresGrille->GetPlacesParJour();
        for (uint32_t p = 0; p <= n; ++p)
            for (const TypePositionPlage position : {H_Debut, H_Fin}) {
                const TDateTime horaire = AHoraire + (p + (position == H_Fin ? 1 : 0)) / 24.0;
                FBase->XiLibelleHoraire->Creer(TypeLibelleHoraire{
                    0, p, position, horaire, FormatHeureLocale(horaire), true, true});
            }
    }

private:
    TBaseEcoleEssai *FBase;
};

// Made and put into ABase's extensions; the base keeps it.
inline TInitialisationLibellesHorairesEssai *
DeclarerInitialisationLibellesHorairesEssai(TBaseEcoleEssai &ABase) {
    const TPtr<TInitialisationLibellesHorairesEssai> service =
        Creer<TInitialisationLibellesHorairesEssai>(&ABase);
    ABase.DictionnaireExtensions().AjouterExtension(IInitialisationLibellesHoraires::IID,
                                                    TPtr<IInterface>(service->CommeInterface()));
    return service.get();
}
