#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiClasse;
class TXiPeriodeNotation;
class TXiSessionConseil;

// Why a marking period may not be deleted (bits of PeutSupprimerPeriode's reasons).
constexpr uint8_t RaisonPeriodeSemestre2 = 1;
constexpr uint8_t RaisonPeriodeAvecSessions = 2;

class TRequetesPeriodeNotation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPeriodeNotation, TRequetesViVUR)
public:
    // The class table is only kept.
    TRequetesPeriodeNotation(TXiPeriodeNotation &APeriodes, TXiSessionConseil &ASessions,
                             TXiClasse &AClasses)
        : FPeriodes(APeriodes), FSessions(ASessions), FClasses(AClasses) {}

    // True when no reason holds: the period is not the predefined second semester, and no
    // council session refers to it.
    bool PeutSupprimerPeriode(uint32_t APeriode, uint8_t &ARaisons) const;

private:
    TXiPeriodeNotation &FPeriodes;
    TXiSessionConseil &FSessions;
    TXiClasse &FClasses;
};
