/*
 * Adds access to the services and marking services on top of the inherited mark conversions. All
 * three collaborators are held by reference, the averages query in the base class, so they must
 * outlive the object.
 */
#pragma once

#include "queries/notation/RequetesVisuCPCalculMoyenne.h"

class TXiService;
class TRequetesServiceNotation;

// The texts of marks over the school base's services and marking services.
class TRequetesVisuCalculMoyenne : public TRequetesVisuCPCalculMoyenne {
    TAV_CLASSE(TRequetesVisuCalculMoyenne, TRequetesVisuCPCalculMoyenne)
public:
    TRequetesVisuCalculMoyenne(TXiService &AServices, TRequetesCalculMoyenne &AMoyennes,
                               TRequetesServiceNotation &AServicesNotation)
        : TRequetesVisuCPCalculMoyenne(AMoyennes), FServices(AServices),
          FServicesNotation(AServicesNotation) {}

    // Callable on a const object, yet the service table it returns can be modified.
    TXiService &Services() const { return FServices; }
    TRequetesServiceNotation &ServicesNotation() const { return FServicesNotation; }

private:
    TXiService &FServices;
    TRequetesServiceNotation &FServicesNotation;
};
