#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/Iter.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <map>
#include <utility>

class TBaseViVur;

// A course to place with the places where it could start without overlapping a placed
// course that shares a resource with it.
using TypePlacesPossiblesCours = std::pair<uint32_t, TIter<uint32_t>>;

// Measures lazy sequences on a real base: the places open to each course still to place.
// The base must outlive every sequence the tester gives.
class TTesteurIter {
public:
    explicit TTesteurIter(TBaseViVur &ABase) : FBase(ABase) {}

    // One pair per course of CoursNormauxNP whose places are not all taken, in its order.
    TIter<TypePlacesPossiblesCours> PlacesPossiblesParCoursNP() const;
    // The normal simple courses failed or to place, in the order of the course table's key
    // on status and kinship.
    TIter<uint32_t> CoursNormauxNP() const;
    // The starts that overlap no placed cousin; the forbidden ones are computed at once,
    // the places yielded on demand. Raises for a grid without places.
    TIter<uint32_t> CalculerPlacesPossibles(uint32_t ACours) const;
    // The placed normal courses (not fathers) sharing a resource with the course, once per
    // resource shared.
    TIter<uint32_t> CousinsPlaces(uint32_t ACours) const;
    // The weeks the course holds each resource (groups left out, class parts with the parts
    // linked to them).
    std::map<TypeGenreRessourceEtNumero, TypeDomaine>
    CreerRessourcesCousines(uint32_t ACours) const;
    TIter<uint32_t> CousinsPlacesDeRessource(TypeGenreRessourceEtNumero ARessource,
                                             TypeDomaine ADomaine) const;

private:
    TBaseViVur &FBase;
};

// The test of the internal tools: the places of every course to place, then the courses
// that can be placed, with their timings, to the calculation trace.
void DbgTestPerfIter(TBaseViVur &ABase);
