#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/InfoTypeDuree.h"

#include <array>
#include <cstdint>

// How a forecast duration was assigned. Ordinals are the stored values.
enum TypeModeAffectationPonderation : uint8_t {
    mapDefaut,
    mapCoursAnnuels,
    mapPreparationCours,
    mapRepartitionService
};
TAV_INFO_TYPE_ENUMERATION(TypeModeAffectationPonderation, u"mapDefaut", u"mapCoursAnnuels",
                          u"mapPreparationCours", u"mapRepartitionService")

// A forecast duration (in days, an hour being 1/24) with how and when it was assigned.
struct TypeDureePondereePrev {
    TypeDuree Duree;
    TypeModeAffectationPonderation ModeAffectation;
    double DateAffectation;

    static TypeDureePondereePrev Create(TypeDuree ADuree, TypeModeAffectationPonderation AMode,
                                        double ADate) {
        TypeDureePondereePrev r{};
        r.Duree = ADuree;
        r.ModeAffectation = AMode;
        r.DateAffectation = ADate;
        return r;
    }
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDureePondereePrev, TAV_CHAMP(Duree), TAV_CHAMP(ModeAffectation),
                             TAV_CHAMP_DATE(DateAffectation))

// One entry per way of computing the forecast: element 0 for false, 1 for true.
using TypeDureesPondereesPrevSelonCalcul = std::array<TypeDureePondereePrev, 2>;
