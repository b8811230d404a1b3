#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/SuitesPlacementCours.h"

#include <cstdint>

// What a course placed by hand from the calculation layer asks of the services: the connected
// user as the author of the course operation, and the removal of the course's national links
// through the national correspondence service. Callable in the process only.
class TServiceSuitesPlacementCours : public TServiceDizudo,
                                     public IAuteurConnecteCours,
                                     public ICorrespondancesNationalesCours {
    TAV_INTERFACES(TServiceSuitesPlacementCours, TServiceDizudo, IAuteurConnecteCours,
                   ICorrespondancesNationalesCours)
    TAV_CLASSE(TServiceSuitesPlacementCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The users layer's answer; (GIA_Utilisateur, 0) without one.
    TypeIndividuAuteur AuteurConnecte() override;
    void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override;

protected:
    void DefinirProxies() override;
};
