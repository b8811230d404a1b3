#pragma once

#include "core/dates/Times.h"
#include "core/numerique/Duree.h"

#include <QList>
#include <cstdint>

// The timing of a punishment's programming as the punishment queries compute it. Places are
// places of the day, $FFFFFFFF for none.
struct TypeInfosProgrammationRetenue {
    TDateTime Date = 0; // the day
    uint32_t PlaceDebut = 0xFFFFFFFFu;
    TypeDuree Duree;
    TDateTime HoraireDebut = 0; // time of day
    TDateTime HoraireFin = 0;
    uint32_t PlaceFin = 0xFFFFFFFFu;
    bool HorsGrille = false; // starts or ends beyond the day's grid

    bool EstProgrammee() const { return Date > 0 && PlaceDebut != 0xFFFFFFFFu; }
};

struct TypeNumeroPunitionEtProgrammation {
    uint32_t NumeroPunition = 0;
    uint32_t NumeroProgrammation = 0;
    friend bool operator==(const TypeNumeroPunitionEtProgrammation &,
                           const TypeNumeroPunitionEtProgrammation &) = default;
};
using TypeNumerosPunitionEtProgrammation = QList<TypeNumeroPunitionEtProgrammation>;
