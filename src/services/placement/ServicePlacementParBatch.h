#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServicePlacementParBatch.h"

// The replay of the council and meeting solvers' batches: every pose through the council
// course service or the meeting service, the whole batch in one transaction, so that any
// refusal leaves the base as before the call. With a debugger attached, the start, each pose
// and a successful end are written to its output.
class TServicePlacementParBatch : public TServiceDizudo, public IServicePlacementParBatch {
    TAV_INTERFACES(TServicePlacementParBatch, TServiceDizudo, IServicePlacementParBatch)
    TAV_CLASSE(TServicePlacementParBatch, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Places at Jour × DureeParJour + Horaire of the first pose's council session; a place
    // outside the session's grid is refused (EArgumentInvalide). Both coordinates negative
    // unplace; both at the lowest integer also mark the council failed.
    void PlacerBatchConseils(const TBatchPoses<TypePlacementConseil> &ABatch) override;
    // A False answer of the meeting service raises EPlacementRefuseRencontre.
    void PlacerBatchRencontres(const TBatchPoses<TypePlacementRencontre> &ABatch) override;

protected:
    void DefinirProxies() override;
};
