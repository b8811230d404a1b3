#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/ListeIntervalDateTime.h"

#include <cstdint>

class TParametresAnnee;
class TXiDatesSession;
class TXiSessionDeStage;

// The periods of the internship sessions seen from the current school year. A period row
// holding 0 as a bound stands for the year's bound there.
class TRequetesSessionDeStage : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSessionDeStage, TRequetesViVUR)
public:
    TRequetesSessionDeStage(TXiSessionDeStage &ASessions, TXiDatesSession &ADates,
                            TParametresAnnee &AAnnee)
        : FSessions(ASessions), FDates(ADates), FAnnee(AAnnee) {}

    // Every period of the session as stored, by start.
    TypeListeIntervalDatetime PeriodesDeSession(uint32_t ASession) const;
    // The periods ending on a later day than the year's first date; unless ANonBornees, also
    // those starting by the year's last day, their end cut to the year.
    TypeListeIntervalDatetime PeriodesDeSessionDansLAnnee(uint32_t ASession,
                                                          bool ANonBornees) const;
    // The earliest start by day, brought into the year when ABornee; 0 without a period.
    TDateTime DateDebutDeSession(uint32_t ASession, bool ABornee) const;
    // The sessions with a period of the year starting before (ending after) the date's day.
    TypeEnsembleCardinal SessionsCommenceesAvantDate(TDateTime ADate) const;
    TypeEnsembleCardinal SessionsNonTermineesApresDate(TDateTime ADate) const;

private:
    TXiSessionDeStage &FSessions;
    TXiDatesSession &FDates;
    TParametresAnnee &FAnnee;
};
