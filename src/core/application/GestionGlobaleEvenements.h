#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/ProduitOrlek.h"

#include <memory>

class TGestionnaireInvocateursMultiples;

// The event types carried by the global events, as the signatures of their handlers: a
// subscriber registers a method pointer with the invoker of its type,
//   GetInvocateurMethode<TNotifFermetureApplication>(*hub->GetGestionnaireInvocateurs())
//       ->Abonner(TMethode<TNotifFermetureApplication>::De<&TFiche::SurFermeture>(fiche));

// The closing of the application: published once when the application object's last
// Finalize runs.
using TNotifFermetureApplication = void();

// What a user does with the exclusive mode of a base; its values belong to the service layer.
enum TypeActionExclusive : uint8_t;

// Some user switched the exclusive mode of a data server.
using TEvenementChangementModeExclusif = void(bool aModeExclusif,
                                              TypeGenreApplicationOrlek aGenreApplication,
                                              int32_t aIdentConnexion, bool aModificationsValidees,
                                              TypeActionExclusive aAction,
                                              int32_t aIdentClientDemandeur,
                                              uint32_t aIdentUtilisateurDemandeur);

// The program-wide event hub: subscribers reach the invoker of an event type through its
// invoker manager.
struct IGestionGlobaleEvenements : IInterface {
    TAV_GUID("{B687BBC8-AF2D-44AE-BD9F-EB8D62C33AF0}")
    // Not counted; valid while the hub lives.
    virtual TGestionnaireInvocateursMultiples *GetGestionnaireInvocateurs() = 0;
};

class TGestionGlobaleEvenements : public TObjetInterfacable, public IGestionGlobaleEvenements {
    TAV_INTERFACES(TGestionGlobaleEvenements, TObjetInterfacable, IGestionGlobaleEvenements)
public:
    TGestionGlobaleEvenements();
    void Destroy() override;
    TGestionnaireInvocateursMultiples *GetGestionnaireInvocateurs() override {
        return FGestionnaireInvocateurs.get();
    }

protected:
    ~TGestionGlobaleEvenements() override;

private:
    std::unique_ptr<TGestionnaireInvocateursMultiples> FGestionnaireInvocateurs;
};

// Publishes TNotifFermetureApplication through the registered hub, when there is one.
void PublierFermetureApplication();
