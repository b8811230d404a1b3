#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/types/GenrePeriode.h"

#include <QList>

#include <algorithm>
#include <cstdint>

// A place of the cycle grid with its duration, its weeks and their domain. The solvers read
// it in their inner loops: plain, inline, no allocation.
struct TypePlaceEtDuree {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
    TypeDomaine Domaine;

    static constexpr TypePlaceEtDuree Create(uint32_t APlace, uint32_t ADuree,
                                             TypeGenrePeriode APeriode, TypeDomaine ADomaine) {
        TypePlaceEtDuree r;
        r.Place = APlace;
        r.Duree = ADuree;
        r.Periode = APeriode;
        r.Domaine = ADomaine;
        return r;
    }
    constexpr void Vider() { *this = TypePlaceEtDuree(); }
    // The last place covered; a duration of 0 covers nothing and answers Place, never a
    // wrapped Place - 1.
    constexpr uint32_t PlaceFin() const { return Duree ? Place + Duree - 1 : Place; }

    // Two periods meet unless they differ and neither is every week.
    static constexpr bool PeriodesCompatibles(TypeGenrePeriode A, TypeGenrePeriode B) {
        return A == B || A == TypeGenrePeriode::SemaineAB || B == TypeGenrePeriode::SemaineAB;
    }
    // Overlap on one day; APlacesParJour 0 answers false, and so does a duration of 0,
    // which covers no place (else a course of no duration would overlap whatever surrounds it).
    static constexpr bool SontSuperposees(const TypePlaceEtDuree &A, const TypePlaceEtDuree &B,
                                          uint32_t APlacesParJour) {
        if (APlacesParJour == 0 || A.Duree == 0 || B.Duree == 0 ||
            A.Place / APlacesParJour != B.Place / APlacesParJour)
            return false;
        const uint64_t ha = A.Place % APlacesParJour, hb = B.Place % APlacesParJour;
        if (ha >= hb + B.Duree || hb >= ha + A.Duree) return false;
        return PeriodesCompatibles(A.Periode, B.Periode) && !(A.Domaine * B.Domaine).EstVide();
    }
    // One ends where the other begins, on one day; APlacesParJour 0 answers false.
    static constexpr bool SontContigues(const TypePlaceEtDuree &A, const TypePlaceEtDuree &B,
                                        uint32_t APlacesParJour) {
        if (APlacesParJour == 0 || A.Place / APlacesParJour != B.Place / APlacesParJour)
            return false;
        if (!PeriodesCompatibles(A.Periode, B.Periode) || (A.Domaine * B.Domaine).EstVide())
            return false;
        const uint64_t ha = A.Place % APlacesParJour, hb = B.Place % APlacesParJour;
        return ha == hb + B.Duree || hb == ha + A.Duree;
    }

    friend constexpr bool operator==(const TypePlaceEtDuree &A, const TypePlaceEtDuree &B) {
        return A.Place == B.Place && A.Duree == B.Duree && A.Periode == B.Periode &&
               A.Domaine == B.Domaine;
    }
    // By place, period, duration, then the domains' order.
    friend constexpr bool operator<(const TypePlaceEtDuree &A, const TypePlaceEtDuree &B) {
        if (A.Place != B.Place) return A.Place < B.Place;
        if (A.Periode != B.Periode) return A.Periode < B.Periode;
        if (A.Duree != B.Duree) return A.Duree < B.Duree;
        return TypeDomaine::Comparer(A.Domaine, B.Domaine) < 0;
    }
    // The common places, weeks and domain; periods that never meet give SemaineQ and no
    // duration.
    friend constexpr TypePlaceEtDuree operator*(const TypePlaceEtDuree &A,
                                                const TypePlaceEtDuree &B) {
        TypePlaceEtDuree r;
        r.Place = std::max(A.Place, B.Place);
        // On 64 bits: a place near the top plus its duration must not wrap.
        const uint64_t fin = std::min(uint64_t(A.Place) + A.Duree, uint64_t(B.Place) + B.Duree);
        r.Duree = fin > r.Place ? uint32_t(fin - r.Place) : 0;
        if (A.Periode == B.Periode || B.Periode == TypeGenrePeriode::SemaineAB)
            r.Periode = A.Periode;
        else if (A.Periode == TypeGenrePeriode::SemaineAB)
            r.Periode = B.Periode;
        else {
            r.Periode = TypeGenrePeriode::SemaineQ;
            r.Duree = 0;
        }
        r.Domaine = A.Domaine * B.Domaine;
        return r;
    }
};
using TPlaceEtDureeDynArray = QList<TypePlaceEtDuree>;
