#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"

#include <cstdint>

template <class T> class TBatchPoses;
struct TypePlacementConseil;

// A placement of the meeting solver: the time within the day (PlaceSansRencontre, beyond
// every meeting grid, for none), the meetings it takes off, and whether the solver failed to
// place the meeting.
struct TypePlacementRencontre {
    static constexpr uint32_t PlaceSansRencontre = 1440;
    uint32_t Place = PlaceSansRencontre;
    TCardinalDynArray Genants;
    bool Echec = false;

    friend bool operator==(const TypePlacementRencontre &,
                           const TypePlacementRencontre &) = default;
};

// The replay on the real base of the batches the council and meeting solvers computed on a
// local copy: a whole batch in one transaction, or nothing. Only unsplit poses are accepted.
// In-process: the batches are the solvers' own objects.
struct IServicePlacementParBatch : IInterface {
    TAV_GUID("{5F9A200C-9167-4DA8-82FB-A1B3DA76C2F8}")
    virtual void PlacerBatchConseils(const TBatchPoses<TypePlacementConseil> &ABatch) = 0;
    virtual void PlacerBatchRencontres(const TBatchPoses<TypePlacementRencontre> &ABatch) = 0;

protected:
    ~IServicePlacementParBatch() = default;
};
