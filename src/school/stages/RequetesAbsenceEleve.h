#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/PlacesAnnee.h"

#include <cstdint>

class TXiMotifAbsenceEleve;
class TXiCours;
class TXiJourDeCycle;
class TParametresAbsenceEleve;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesDispense;
class TRequetesStage;
class TRequetesEmploiDuTemps;
class TRequetesDatesCycles;
class TXiRelationDocJointEleveEvenementVS;

// The last place of an open absence.
inline constexpr uint32_t PlaceFinAbsenceOuverte = PlaceOuverte;

// A filter on a Boolean of an absence (MotifRecevable, Reglee): bit 0 keeps the absences
// whose flag is false, bit 1 those whose flag is true.
using TypeFiltreAbsence = uint8_t;
inline constexpr TypeFiltreAbsence FiltreAbsenceTout = 3;

// Why PeutModifierAbsence refuses.
enum : int32_t {
    RefusAbsenceAucun = 0,
    RefusAbsenceInterdit = 1,        // no absence, or a kind of individual without the right
    RefusAbsenceTerminee = 2,        // an open absence that ended before the place
    RefusAbsenceAutreProfesseur = 3, // entered by another teacher
    RefusAbsenceVieScolaire = 4,     // entered by the school-life office
    RefusAbsenceAutrePersonnel = 5,  // entered by another staff member
};

// What a pupil's absences amount to: half-days raw, pro rata by places and as report cards
// show them (in hundredths), which absences meet a span, whether an absence continues the one
// before it, the course places missed, and who may still change an absence. An open absence
// ends at the last working place up to now (Maintenant). Absent rows answer 0, false or empty;
// nothing is cached.
class TRequetesAbsenceEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAbsenceEleve, TRequetesViVUR)
public:
    TRequetesAbsenceEleve(TXiAbsenceEleve &AAbsences, TXiMotifAbsenceEleve &AMotifs,
                          TXiCours &ACours, TXiJourDeCycle &AJoursDeCycle,
                          TParametresAbsenceEleve &AParametres, TParametresGrille &AGrille,
                          TRequetesCoursDEleve &ACoursDEleve, TRequetesPlaces &APlaces,
                          TRequetesDispense &ADispenses, TRequetesStage &AStages,
                          TRequetesEmploiDuTemps &AEmploiDuTemps,
                          TRequetesDatesCycles &ADatesCycles,
                          TXiRelationDocJointEleveEvenementVS &ADocuments);

    // --- ends and half-days ---
    uint32_t PlaceFinEffective(const TypeAbsenceEleve &AAbsence);
    uint32_t PlaceFinEffectiveDAbsence(uint32_t AAbsence);
    // The free half-days of the cycle days, by cycle-day index.
    TypeDemiJoursLibres DemiJoursLibres() const;
    // Whole half-days of the absence within [APremiere, ADerniere].
    int32_t NombreDeDemiJourneesBrutes(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
                                       const TypeDemiJoursLibres &ALibres);
    int32_t NombreDeDemiJourneesBrutesDAbsence(uint32_t AAbsence);
    // Half-days in hundredths, each half-day counting its places pro rata.
    int32_t DemiJourneesCalculees(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
                                  const TypeDemiJoursLibres &ALibres);
    int32_t DemiJourneesCalculeesDAbsence(uint32_t AAbsence);
    int32_t SommeDemiJourneesCalculees(const TCardinalDynArray &AAbsences, uint32_t APremiere,
                                       uint32_t ADerniere);
    // By the block's choice of raw or pro-rata counts (ACalculee: pro rata), in hundredths.
    int32_t CalculerDemiJourneesBulletinDAbsence(uint32_t AAbsence, bool &ACalculee);
    // The stored value, but computed for an open absence not typed by the user.
    int32_t DemiJourneesBulletinDAbsence(uint32_t AAbsence);
    // Within the span; an absence entirely in it and counted raw loses its first half-day
    // when an absence of ADejaComptees ended in it. Any failure answers 0.
    int32_t DemiJourneesBulletinDAbsenceSurPlaces(uint32_t AAbsence, uint32_t APremiere,
                                                  uint32_t ADerniere,
                                                  const TCardinalDynArray &ADejaComptees);
    // Whether an earlier absence of ACandidates, of the same pupil and counted on report
    // cards, ended in the half-day where this one ends (AParLaFin) or begins.
    bool ExisteAbsencePrecedenteDansLaDemiJournee(uint32_t AAbsence, bool AParLaFin,
                                                  const TCardinalDynArray &ACandidates);
    // The report-card half-days of the pupil's absences that pass the filters, in half-days.
    // An empty AMotifs keeps every motive.
    double NombreDeDemiJourneesDAbsenceDeLEleve(uint32_t AEleve, uint32_t APremiere,
                                                uint32_t ADerniere, bool ASansNonComptabilises,
                                                TypeFiltreAbsence ARecevable,
                                                TypeFiltreAbsence AReglee,
                                                const TCardinalDynArray &AMotifs = {});

    // --- merging ---
    // Same pupil and motive, and neither reported to the family or the academy.
    static bool AbsencesFusionnables(const TypeAbsenceEleve &A1, const TypeAbsenceEleve &A2);
    // ASuivante begins where APrecedente ended, or on the next working day, free half-days
    // in between skipped when they do not count.
    bool AbsenceFusionnableAvecPrecedente(const TypeAbsenceEleve &ASuivante,
                                          const TypeAbsenceEleve &APrecedente);

    // --- lookups ---
    // By first place.
    TCardinalDynArray AbsencesDeLEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                  uint32_t ADerniere);
    TCardinalDynArray AbsencesDeLEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
    // The smallest number among the pupil's absences covering the weekly place; 0 when none.
    uint32_t AbsenceDeLEleveALaPlace(uint32_t AEleve, int32_t ASemaine, int32_t APlace);
    // Ascending numbers.
    TCardinalDynArray AbsencesEntrePlaces(uint32_t APremiere, uint32_t ADerniere);
    // Empty when the last date's last place is not after the first date's first.
    TCardinalDynArray AbsencesEntreDates(TDateTime ADebut, TDateTime AFin);
    TDateTime DateDebutDAbsence(uint32_t AAbsence);
    TDateTime DateFinDAbsence(uint32_t AAbsence);
    bool EstAbsenceSurUnSeulJour(uint32_t AAbsence);
    TypeEnsembleCardinal DocumentsJointsDAbsence(uint32_t AAbsence) const;

    // --- course places and attendance ---
    int32_t NombreDePlacesDeCoursManqueesEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                    TDateTime AFin, bool AActif,
                                                    bool ASansNonComptabilises,
                                                    TypeFiltreAbsence ARecevable,
                                                    TypeFiltreAbsence AReglee);
    // Between 0 and 1; 0 without a course place.
    double TauxDePresenceDeLEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);

    // --- the pupils at a place, and change rights ---
    // Whether every pupil is in the same state at the place: all absent for one motive
    // (AMotif), or all present or absent without motive (AMotif 0).
    bool MemeMotifDAbsenceALaPlace(const TCardinalDynArray &AEleves, uint32_t APlace,
                                   uint32_t &AMotif);
    // ACode as the RefusAbsence* constants.
    bool PeutModifierAbsence(const TypeIndividuAuteur &AIndividu, uint32_t AAbsence,
                             uint32_t APlace, int32_t &ACode);

private:
    struct TFaitsDemiJournees;
    TFaitsDemiJournees FaitsDeLaDate(uint32_t AEleve, TDateTime ADate,
                                     const TypeDemiJoursLibres &ALibres);
    TypeSetDemiJournee DemiJourneesAvecCoursDeLEleve(uint32_t AEleve, TDateTime ADate);
    // The last working place up to now, as an open absence's end.
    uint32_t PlaceFinOuverte();
    bool EstPlaceOuvree(int64_t APlace);
    bool EstAbsenceRetenue(const TypeAbsenceEleve &AAbsence, bool ASansNonComptabilises,
                           TypeFiltreAbsence ARecevable, TypeFiltreAbsence AReglee,
                           const TCardinalDynArray &AMotifs) const;
    int32_t PlacesDeCoursEntrePlaces(uint32_t AEleve, int64_t APremiere, int64_t ADerniere);
    int64_t PPJ() const;
    int64_t PremierePlace(TDateTime ADate);

    TXiAbsenceEleve &FAbsences;
    TXiMotifAbsenceEleve &FMotifs;
    TXiCours &FCours;
    TXiJourDeCycle &FJoursDeCycle;
    TParametresAbsenceEleve &FParametres;
    TParametresGrille &FGrille;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesPlaces &FPlaces;
    TRequetesDispense &FDispenses;
    TRequetesStage &FStages;
    TRequetesEmploiDuTemps &FEmploiDuTemps;
    TRequetesDatesCycles &FDatesCycles;
    TXiRelationDocJointEleveEvenementVS &FDocuments;
};
