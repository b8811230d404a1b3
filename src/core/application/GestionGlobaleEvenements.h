#pragma once

#include "core/objects/ObjetInterfacable.h"

class TGestionnaireInvocateursMultiples;

// The closing of the application: an event without parameters, published once when the
// application object's last Finalize runs.
using TNotifFermetureApplication = void();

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
    // Empty until the multi-cast invokers exist.
    TGestionnaireInvocateursMultiples *GetGestionnaireInvocateurs() override { return nullptr; }
};
