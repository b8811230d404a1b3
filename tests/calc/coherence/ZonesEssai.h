#pragma once

#include "calc/coherence/PlacementZonal.h"
#include "calc/coherence/ZonesVerificateur.h"

#include <vector>

// AJours working days of APlaces places, the half-board window from ADebut to AFin (off
// unless the test turns it on), the days on consecutive weekdays.
inline TypeParametresZones GrilleZonesEssai(uint32_t AJours, uint32_t APlaces, uint32_t ADebut,
                                            uint32_t AFin) {
    TypeParametresZones p;
    p.PlacesParJour = APlaces;
    p.DebutDemiPension = ADebut;
    p.FinDemiPension = AFin;
    for (uint32_t d = 0; d < AJours; ++d) {
        TypeParametresZones::TypeJour j;
        j.JourSemaine = int32_t(d);
        p.Jours.push_back(j);
    }
    return p;
}

inline TypeCoursZonal CoursZ(uint32_t ADuree,
                             TypeGenrePeriode AFrequence = TypeGenrePeriode::SemaineAB) {
    TypeCoursZonal c;
    c.Duree = ADuree;
    c.Frequence = AFrequence;
    return c;
}

inline std::vector<TypeCoursZonal> RepeterZ(uint32_t ANombre, const TypeCoursZonal &ACours) {
    return std::vector<TypeCoursZonal>(ANombre, ACours);
}
