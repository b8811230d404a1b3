#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <span>

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesDatesCycles;
class TRequetesPlaces;
class TXiMatiere;
class TXiObservationIndividuEleve;

// A pupil's correspondence-book observations between two dates of the school year.
class TRequetesObservationIndividuEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesObservationIndividuEleve, TRequetesViVUR)
public:
    TRequetesObservationIndividuEleve(TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                                      TRequetesPlaces &APlaces, TRequetesCoursDEleve &ACoursDEleve,
                                      TXiObservationIndividuEleve &AObservations,
                                      TXiMatiere &AMatieres, TRequetesDatesCycles &ADatesCycles)
        : FAnnee(AAnnee), FGrille(AGrille), FPlaces(APlaces), FCoursDEleve(ACoursDEleve),
          FObservations(AObservations), FMatieres(AMatieres), FDatesCycles(ADatesCycles) {}

    // From the first place of ADebut's day to the last of AFin's; empty unless both dates lie
    // within the school year.
    TypeEnsembleCardinal ObservationsDeLEleveEntre(uint32_t AEleve, TDateTime ADebut,
                                                   TDateTime AFin) const;
    // The first of the day's; 0 when none.
    uint32_t ObservationDeLEleveA(uint32_t AEleve, TDateTime ADate) const;
    bool ADesObservationsA(uint32_t AEleve, TDateTime ADate) const {
        return ObservationDeLEleveA(AEleve, ADate) != 0;
    }
    TypeEnsembleCardinal ObservationsDesElevesA(std::span<const uint32_t> AEleves,
                                                TDateTime ADate) const;

private:
    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TRequetesPlaces &FPlaces;
    TRequetesCoursDEleve &FCoursDEleve;
    TXiObservationIndividuEleve &FObservations;
    TXiMatiere &FMatieres;
    TRequetesDatesCycles &FDatesCycles;
};
