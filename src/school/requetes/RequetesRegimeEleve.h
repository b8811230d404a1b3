#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRepasEleve.h"

#include <cstdint>

class TParametresGrille;
class TRequetesDatesCycles;
class TRequetesEleve;
class TXiEleve;
class TXiJourDeCycle;
class TXiRegimeEleve;

// The boarding regimes in use, and whether a pupil takes a meal on a date. A regime is read
// from the pupil's active schooling; 0 stands for a pupil without regime.
class TRequetesRegimeEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesRegimeEleve, TRequetesViVUR)
public:
    TRequetesRegimeEleve(TXiEleve &AEleves, TXiRegimeEleve &ARegimes, TXiJourDeCycle &AJoursDeCycle,
                         TParametresGrille &AGrille, TRequetesEleve &ARequetesEleve,
                         TRequetesDatesCycles &ADatesCycles)
        : FEleves(AEleves), FRegimes(ARegimes), FJoursDeCycle(AJoursDeCycle), FGrille(AGrille),
          FRequetesEleve(ARequetesEleve), FDatesCycles(ADatesCycles) {}

    // An existing regime that some pupil has.
    bool EstRegimeUtilise(uint32_t ARegime) const;
    // The regimes some pupil has; with AAvecAucun, 0 among them when some pupil has none.
    TypeEnsembleCardinal RegimesUtilises(bool AAvecAucun) const;
    // The regimes of the pupils that have a class at some date, 0 for those without one.
    TypeEnsembleCardinal RegimesDesElevesInscrits() const;
    // Every day while half board is off; else the half-board flag of the date's cycle day.
    bool EstJourDeDemiPension(TDateTime ADate) const;
    // The regime holds the meal, the pupil's week holds it on the date's weekday, the date is
    // a school day (unless AIgnorerJoursOuvres) and a half-board day.
    bool EleveMangeAuRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate,
                           bool AIgnorerJoursOuvres) const;

private:
    TXiEleve &FEleves;
    TXiRegimeEleve &FRegimes;
    TXiJourDeCycle &FJoursDeCycle;
    TParametresGrille &FGrille;
    TRequetesEleve &FRequetesEleve;
    TRequetesDatesCycles &FDatesCycles;
};
