#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/IntervalDateTime.h"

#include <cstdint>

class TParametresAnnee;
class TParametresConfiguration;
class TParametresGrille;
class TRequetesDatesCycles;
class TRequetesDomaines;
class TXiJourDeCycle;
class TXiJourFerie;
class TXiLibelleHoraire;

// Between places, year places and dates. A place of the weekly grid is day of the cycle ×
// places per day (PPJ) + slot, the same in every week; a year place is calendar days since
// DateDebutAnnee × PPJ + slot, week-ends and holidays included, negative before it where a
// conversion allows. Divisions and remainders of places are unsigned: a negative year place
// given where none is expected stands for a place far beyond the year.
class TRequetesPlaces : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPlaces, TRequetesViVUR)
public:
    TRequetesPlaces(TXiJourFerie &AJoursFeries, TXiLibelleHoraire &ALibellesHoraires,
                    TXiJourDeCycle &AJoursDeCycle, TParametresGrille &AGrille,
                    TParametresAnnee &AAnnee, TParametresConfiguration &AConfiguration,
                    TRequetesDatesCycles &ADatesCycles, TRequetesDomaines &ADomaines);

    // Conversions.
    TDateTime DateDePlaceAnnuelle(int32_t APlace);
    int32_t PremierePlaceAnnuelleDeDate(TDateTime ADate);
    int32_t DernierePlaceAnnuelleDeDate(TDateTime ADate);
    TDateTime DateDePlace(int32_t APlace, int32_t ASemaine);
    // A skipped day (the null date) gives a year place far beyond the year, not a failure:
    // callers rely on the absolute value.
    int32_t PlaceAnnuelleDePlace(int32_t APlace, int32_t ASemaine);
    // GetPlacesParCycle when the date is no working day of a week; ASemaine in every case.
    int32_t PlaceCycleDePlaceAnnuelle(int32_t APlace, int32_t &ASemaine, bool &ATrouve);
    int32_t PremierePlaceAnnuelleDeSemaine(int32_t ASemaine);
    int32_t DernierePlaceAnnuelleDeSemaine(int32_t ASemaine);
    // Every calendar day of the week counts.
    int32_t NombrePlacesSemaine(int32_t ASemaine);
    int32_t SemaineDePlaceAnnuelle(int32_t APlace);
    TypeDomaine DomaineDePlaceAnnuelle(int32_t APlace);
    TypeDomaine DomaineDePlacesAnnuelles(int32_t APlace1, int32_t APlace2);
    // The first and last year places of the span that fall on a working day of a week.
    bool BornesPlacesDePlacesAnnuelles(int32_t APlace1, int32_t APlace2, int32_t &APlaceCycle1,
                                       int32_t &APlaceCycle2, int32_t &ASemaine1,
                                       int32_t &ASemaine2);
    // Weekday positions, 0 to 6 from the grid's first day of the week.
    int32_t JourDeSemaineDePlace(int32_t APlace, int32_t ASemaine);
    int32_t JourDeSemaineDeJourCycle(int32_t AJour, int32_t ASemaine);
    void DecoderDateDePlace(int32_t APlace, int32_t ASemaine, int32_t &AAnnee, int32_t &AMois,
                            int32_t &AJour);
    // The date when its week is in ADomaine, else the first date of the domain's next week,
    // else the last date of its last week.
    TDateTime DateDansDomaine(TDateTime ADate, TypeDomaine ADomaine);

    // Half-days and open places.
    TypeDemiJournee DemiJourneeDePlace(int32_t APlace);
    TypeDemiJournee DemiJourneeDePlaceAnnuelle(int32_t APlace);
    int32_t DebutDemiJourneeDePlaceAnnuelle(int32_t APlace);
    bool EstDemiJourneeLibreDePlace(int32_t APlace);
    // The slot lies in a free half-day, the half-board hours counting for neither.
    bool EstPlaceLibreParDemiJournee(int32_t APlace);
    bool EstDemiJourneeLibreDePlaceAnnuelle(int32_t APlace);
    bool EstPlaceAnnuelleDeCycle(int32_t APlace);
    bool EstPlaceAnnuelleOuvree(int32_t APlace);
    bool EstPlaceAnnuelleEnDemiJourneeLibre(int32_t APlace);
    bool EstPlaceAnnuelleOuvrable(int32_t APlace, bool AExclureDemiJourneesLibres);
    int32_t NombrePlacesAnnuellesOuvrables(int32_t APlace1, int32_t APlace2,
                                           bool AExclureDemiJourneesLibres = false);
    // The weeks of ADomaine in which the weekly-grid place falls on a closed day. Each (place,
    // week) pair is looked up once until the calendar is invalidated.
    TypeDomaine SemainesFermeesDePlace(int32_t APlace, TypeDomaine ADomaine);
    // The weeks are examined again on the next question, for every place.
    void OublierSemainesDesPlaces(TypeDomaine ASemaines);
    // The weeks of ADomaine in which the place's day is a holiday or outside the year, with
    // the year's weeks without a working day: SemainesFermeesDePlace, on its memo, already
    // holds both.
    TypeDomaine DomaineFerieDePlace(int32_t APlace, TypeDomaine ADomaine);

    // Searches: the place itself when it passes, else the next (previous) one that does,
    // else the year's bound.
    int32_t PlaceAnnuelleDeCycleSuivante(int32_t APlace);
    int32_t PlaceAnnuelleOuvreeSuivante(int32_t APlace);
    int32_t PlaceAnnuelleOuvrableSuivante(int32_t APlace, bool AExclureDemiJourneesLibres);
    int32_t PlaceAnnuelleDeCyclePrecedente(int32_t APlace);
    int32_t PlaceAnnuelleOuvreePrecedente(int32_t APlace);
    int32_t PlaceAnnuelleOuvrablePrecedente(int32_t APlace, bool AExclureDemiJourneesLibres);
    int32_t PlaceAnnuelleSuivante(int32_t APlace, bool AExclureDemiJourneesLibres, bool AOuvre);
    // Its lower bound is the first day's last place (its half-day start when excluding free
    // half-days): earlier slots of that day are never answered.
    int32_t PlaceAnnuellePrecedente(int32_t APlace, bool AExclureDemiJourneesLibres, bool AOuvre);

    // Times of day, from the times table of the day's slots.
    // Outside the day's slots: 0 or PPJ - 1 and AHorsGrille.
    int32_t PlaceDeHeure(TDateTime AHeure, bool &AHorsGrille);
    int32_t PlaceAnnuelleDeDateHeure(TDateTime ADateHeure);
    int32_t PlaceAnnuelleDeDateHeureArrondie(TDateTime ADateHeure, bool AParDefaut,
                                             bool &AHorsGrille);
    // The date and the time of the slot's label ("08h30").
    TDateTime DateHeureDePlaceAnnuelle(int32_t APlace, bool AFin);
    TypeIntervalDateTime HorairesDeLaJournee();
    TDateTime HeureDePlace(int32_t APlace, bool AFinDeJournee);
    TDateTime DateHeureDePlaceAnnuelleCalculee(int32_t APlace, bool AFinDeJournee);
    void PlaceMiJourneeParDefaut(bool AAlignerSurSequences, int32_t &APlace);
    // The slots every active half-board service spans; 0 and PPJ without any.
    void PlacesCommunesDemiPension(int32_t &APremiere, int32_t &ADerniere);
    // Kept within the day: at most the next day's first place, at least slot 0 (or the
    // place before it with AAutoriserAvant).
    int32_t DecalerPlaceAnnuelleDansJour(int32_t APlace, int32_t ADecalage, bool AAutoriserAvant);
    bool PlacesAnnuellesCouvrentRepas(int32_t APlace1, int32_t APlace2, TypeGenreRepasEleve ARepas,
                                      bool AEntierement);

private:
    uint32_t PPJ();
    TDateTime D();
    TDateTime DebutPlace(int32_t ASlot);
    TDateTime FinPlace(int32_t ASlot);

    TXiJourFerie &FJoursFeries;
    TXiLibelleHoraire &FLibellesHoraires;
    TXiJourDeCycle &FJoursDeCycle;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TParametresConfiguration &FConfiguration;
    TRequetesDatesCycles &FDatesCycles;
    TRequetesDomaines &FDomaines;
};
