#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QList>
#include <cstdint>
#include <span>

// A range of places of the grid, both bounds included.
struct TypeIntervalPlaces {
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;

    constexpr TypeIntervalPlaces() = default;
    constexpr TypeIntervalPlaces(uint32_t APlaceDebut, uint32_t APlaceFin)
        : PlaceDebut(APlaceDebut), PlaceFin(APlaceFin) {}
    static constexpr TypeIntervalPlaces Create(uint32_t APlaceDebut, uint32_t APlaceFin) {
        return {APlaceDebut, APlaceFin};
    }
    friend constexpr bool operator==(const TypeIntervalPlaces &,
                                     const TypeIntervalPlaces &) = default;
};

using TIntervalPlacesDynArray = QList<TypeIntervalPlaces>;

constexpr bool PlaceDansIntervalleDePlaces(uint32_t APlace, uint32_t APremiere,
                                           uint32_t ADerniere) {
    return APremiere <= APlace && APlace <= ADerniere;
}
// Raised to the first place, then lowered to the last: with the first above the last,
// the last.
constexpr uint32_t BornerPlaceDansIntervalle(uint32_t APlace, uint32_t APremiere,
                                             uint32_t ADerniere) {
    const uint32_t p = APlace < APremiere ? APremiere : APlace;
    return p > ADerniere ? ADerniere : p;
}
constexpr bool PlaceDansIntervalle(uint32_t APlace, const TypeIntervalPlaces &AIntervalle) {
    return PlaceDansIntervalleDePlaces(APlace, AIntervalle.PlaceDebut, AIntervalle.PlaceFin);
}
constexpr uint32_t BornerPlace(uint32_t APlace, const TypeIntervalPlaces &AIntervalle) {
    return BornerPlaceDansIntervalle(APlace, AIntervalle.PlaceDebut, AIntervalle.PlaceFin);
}

class TIntervalPlaces : public TClasseNonInstanciable {
public:
    // The runs of consecutive places, increasing; repeats count once.
    static TIntervalPlacesDynArray
    CreerIntervallesDePlacesContigues(std::span<const uint32_t> APlaces);
};
