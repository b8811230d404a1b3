#pragma once

#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/IntervalDateTime.h"

#include <cstdint>
#include <span>

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesDatesCycles;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TXiCours;
class TXiJourDeCycle;
class TXiMatiere;
class TXiPassageInfirmerie;
class TXiTypeInterventionInfirmerie;

// Infirmary visits against the timetable: the course a visit took the pupil from, the visit
// covering a place, and how a visit lies against the school's opening hours.
class TRequetesPassageInfirmerie : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPassageInfirmerie, TRequetesViVUR)
public:
    TRequetesPassageInfirmerie(TXiPassageInfirmerie &APassages, TXiCours &ACours,
                               TXiMatiere &AMatieres, TXiTypeInterventionInfirmerie &ATypes,
                               TXiJourDeCycle &AJoursDeCycle, TRequetesPlaces &APlaces,
                               TRequetesCoursDEleve &ACoursDEleve, TRequetesEleve &AEleves,
                               TRequetesEmploiDuTemps &AEmploiDuTemps,
                               TRequetesCours &ARequetesCours, TRequetesDatesCycles &ADatesCycles,
                               TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                               TParametresAbsenceEleve &AAbsences)
        : FPassages(APassages), FCours(ACours), FMatieres(AMatieres), FTypes(ATypes),
          FJoursDeCycle(AJoursDeCycle), FPlaces(APlaces), FCoursDEleve(ACoursDEleve),
          FEleves(AEleves), FEmploiDuTemps(AEmploiDuTemps), FRequetesCours(ARequetesCours),
          FDatesCycles(ADatesCycles), FAnnee(AAnnee), FGrille(AGrille), FAbsences(AAbsences) {}

    // The pupil's course at the visit's start; 0 outside the day's places.
    uint32_t CoursDuPassage(uint32_t APassage);
    // The pupil's visit covering the year place, its bounds computed from the grid's regular
    // places (ARegulier) or from the places' hour labels; 0 when none.
    uint32_t PassageDeEleveSurPlace(uint32_t AEleve, int32_t APlace, bool ARegulier);
    bool UnElevePasseALInfirmerie(std::span<const uint32_t> AEleves, int32_t APlace,
                                  bool ARegulier);
    // The pupil's course at the place and the places left in it from there (1 without a
    // course), never past the end of the day.
    void CoursEtDureeRestante(uint32_t AEleve, int32_t APlace, int32_t &ANombrePlaces,
                              uint32_t &ACours, int32_t &ASemaine);
    // Opening and closing times of the date's school day. Free half-days narrow it unless
    // the pupil-absence block counts them as open (AbsencesSurDemiJourneesLibres).
    TypeIntervalDateTime HorairesOuvertsDuJour(TDateTime ADate);
    // 0 within the hours, 1 wholly before the opening, 2 wholly after the closing, 3 begun
    // before the opening, 4 ended after the closing; for 0, 3 and 4 ADuree (when given)
    // receives the whole minutes within the hours. True for 1 to 4.
    bool SituationPassageHorsHoraires(uint32_t APassage, uint8_t &ASituation,
                                      TDateTime *ADuree = nullptr);

private:
    TXiPassageInfirmerie &FPassages;
    TXiCours &FCours;
    TXiMatiere &FMatieres;
    TXiTypeInterventionInfirmerie &FTypes;
    TXiJourDeCycle &FJoursDeCycle;
    TRequetesPlaces &FPlaces;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesEleve &FEleves;
    TRequetesEmploiDuTemps &FEmploiDuTemps;
    TRequetesCours &FRequetesCours;
    TRequetesDatesCycles &FDatesCycles;
    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TParametresAbsenceEleve &FAbsences;
};
