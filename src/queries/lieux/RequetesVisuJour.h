#pragma once

#include "core/dates/DateHeure.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The name of a day as the timetable shows it: the locale's weekday in weekly grids, the day
// of the cycle ("J1", or the school's name for it) in cycle grids; and the weekday of a date,
// of a day of a week, of a place in a week.
class TRequetesVisuJour : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuJour, TRequetesViVUR)
public:
    TRequetesVisuJour(TXiJourDeCycle &AJoursDeCycle, TParametresGrille &AGrille,
                      TRequetesDatesCycles &ADatesCycles, TRequetesPlaces &APlaces)
        : FJoursDeCycle(AJoursDeCycle), FGrille(AGrille), FDatesCycles(ADatesCycles),
          FPlaces(APlaces) {}

    // The weekday of day position AJour (0 = the week's first day), long or short, its first
    // letter upper-cased with AMajuscule; "" for a position that is no weekday.
    QString StrNomJour(int32_t AJour, bool ALong, bool AMajuscule) const;
    // StrNomJour of the worked day of rank ARang (from 0); past the last worked day, of the
    // grid's fallback position.
    QString StrNomJourOuvre(int32_t ARang, bool ALong, bool AMajuscule) const;
    // Weekly grids: StrNomJourOuvre of the day's absolute value. Cycle grids: the cycle day's
    // NomAffiche, else "J" and the day plus 1 (ALong unused).
    QString StrDatePlace(int32_t AJour, bool ALong, bool AMajuscule) const;
    QString StrJourDeDate(TDateTime ADate, bool ALong) const;
    // The date of that day of that week (its neighbour's when the day is skipped).
    QString StrJourDeSemaine(int32_t AJour, int32_t ASemaine, bool ALong) const;
    QString StrJourDePlace(int32_t APlace, int32_t ASemaine, bool ALong) const;

private:
    TXiJourDeCycle &FJoursDeCycle;
    TParametresGrille &FGrille;
    TRequetesDatesCycles &FDatesCycles;
    TRequetesPlaces &FPlaces;
};
