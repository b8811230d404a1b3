#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/cours/DomainePar.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/StatutMotif.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include <QString>

#include <cstdint>
#include <span>

class TBaseXi;
class TParametresAnnee;
class TParametresGrille;
class TRequetesDatesCycles;
class TRequetesPlaces;
class TRequetesRessource;
class TXiClientServeur_;
class TXiCours;
class TXiJourFerie;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiRelationAbsenceRessourceProf;
class TXiRelationCoursRessource;

// Which resources an absence of a resource widens to.
enum TypeOptionParcoursAbsenceRessource : uint8_t { opaAvecClasseMere, opaAvecComposantes };
using TypeOptionsParcoursAbsenceRessource =
    TEnsembleDe<TypeOptionParcoursAbsenceRessource, opaAvecClasseMere, opaAvecComposantes>;

using TypeOriginesMotifAbsenceRessource =
    TEnsembleDe<TypeOrigineCreationMotifAbsenceRessource, OCMAR_Utilisateur, OCMAR_Pre_Stage>;

// The absences of resources seen from the timetable: which absences a resource has, directly
// or through the resources it belongs to, whether they hit a course and on which weeks,
// whether a teacher's absence only accompanies an absent class, how two absences of one
// resource merge, and what dates and weeks an absence covers. Absences run over year places,
// both ends included. Missing absences read as false, 0 or empty; a missing course or absence
// raises EExceptionArticleInexistant only where an operation says so.
class TRequetesAbsenceRessource : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAbsenceRessource, TRequetesViVUR)
public:
    TRequetesAbsenceRessource(TXiAbsenceRessource &AAbsences, TXiMotifAbsenceRessource &AMotifs,
                              TParametresGrille &AGrille, TParametresAnnee &AAnnee,
                              TXiJourFerie &AJoursFeries,
                              TXiRelationAbsenceRessourceProf &AAccompagnateurs,
                              TRequetesPlaces &APlaces, TRequetesRessource &ARessources,
                              TXiCours &ACours, TXiRelationCoursRessource &ARelationsCours,
                              TXiPartieDeClasse &AParties, TRequetesDatesCycles &ADatesCycles)
        : FAbsences(AAbsences), FMotifs(AMotifs), FGrille(AGrille), FAnnee(AAnnee),
          FJoursFeries(AJoursFeries), FAccompagnateurs(AAccompagnateurs), FPlaces(APlaces),
          FRessources(ARessources), FCours(ACours), FRelationsCours(ARelationsCours),
          FParties(AParties), FDatesCycles(ADatesCycles) {}

    // --- Absences of a resource ---
    // The absences of the resource and of its associated resources (the mother class, the
    // components only as asked; a part brings no components), replacing AListe: by resource,
    // motive and first place for orders 0 and 2, by resource, first place and motive for 1.
    void AbsencesDeRessource(TCardinalDynArray &AListe, TypeGenreRessource AGenre, uint32_t ANumero,
                             int32_t AOrdre, TypeOptionsParcoursAbsenceRessource AOptions) const;
    // One absence covers the whole span; a part also through its class with AParClasseMere.
    bool EstRessourceAbsenteSurIntervalle(TypeGenreRessource AGenre, uint32_t ANumero,
                                          uint32_t APlaceDebut, uint32_t APlaceFin,
                                          bool AParClasseMere) const;
    // One absence shares a place with the span.
    bool EstRessourceAbsentePartiellement(TypeGenreRessource AGenre, uint32_t ANumero,
                                          uint32_t APlaceDebut, uint32_t APlaceFin,
                                          bool AParClasseMere) const;
    // The resource's own absences hold the date's place APlaceDansJour; a place at or after
    // the day's end asks for the whole day.
    bool EstRessourceAbsenteADate(uint32_t ANumero, TypeGenreRessource AGenre, TDateTime ADate,
                                  int32_t APlaceDansJour);
    // Every place of the date is held by one of the resource's own absences, however they
    // overlap; the next day's places never count.
    // The days of the absence's first and last places; 0 for an absent row.
    TDateTime DateDebutDAbsence(uint32_t AAbsence);
    TDateTime DateFinDAbsence(uint32_t AAbsence);
    bool EstAbsenceSurUnSeulJour(uint32_t AAbsence);
    bool EstAbsentToutLaJournee(TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate);
    // By resource, motive and first place (AListe replaced): the absences of the genre (of
    // that resource unless ANumero is 0) whose motive has that label, as typed, and that
    // status for the genre.
    void AbsencesDeMotif(TCardinalDynArray &AListe, TypeGenreRessource AGenre,
                         const QString &ALibelle, TypeStatutMotif AStatut, uint32_t ANumero) const;
    // Appended to ATableau, by first place: the resource's absences lying within the dates,
    // whose motive exists and was not made by an excluded origin.
    void AbsencesEntreDates(TCardinalDynArray &ATableau,
                            const TypeGenreRessourceEtNumero &ARessource, TDateTime APremiere,
                            TDateTime ADerniere,
                            TypeOriginesMotifAbsenceRessource AOriginesExclues);
    // The absence is the resource's, or, unless strict, its class's for a part.
    bool EstAbsenceDeRessource(uint32_t AAbsence, TypeGenreRessource AGenre, uint32_t ANumero,
                               bool AStrict) const;

    // --- Absences and courses ---
    // An absence of the resource meets the occupation in one of its weeks (of its fortnight
    // for a week-A or week-B occupation). With ASemaines, every hit week is added to the
    // entry of the absence that hits it.
    bool RessourceAbsentePendantPlace(TypeGenreRessource AGenre, uint32_t ANumero,
                                      const TypePlaceEtDuree &APlace,
                                      TDomaineParCardinal *ASemaines);
    // One of the course's resources (a part also through its class) is absent during the
    // occupation; a father through its children, placed from APlace. Raises for a missing
    // course.
    bool EstCoursAvecRessourceAbsente(uint32_t ACours, const TypePlaceEtDuree &APlace,
                                      TDomaineParCardinal *ASemaines);
    // 1: absent over the course's places of that week, 2: during some of them, 0: present
    // (or the course is missing).
    int32_t EtatAbsenceRessourceDuCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                        uint32_t ACours, int32_t ASemaine);
    // The course has classes or parts in that week and every one of them is absent at the
    // place.
    bool EstCoursSansElevesAPlace(uint32_t ACours, uint32_t APlace, int32_t ASemaine);
    // The same in every week of the domain; false for an empty domain.
    bool EstCoursSansElevesSurDomaine(uint32_t ACours, uint32_t APlace, TypeDomaine ADomaine);
    // AEnsembles emptied, then the resources associated with the absent resource.
    void RessourcesConcerneesParAbsence(uint32_t AAbsence,
                                        TypeEnsemblesRessources &AEnsembles) const;

    // --- Accompanying teachers (the tests raise for a missing absence, the lists are empty) ---
    // A teacher's absence of the class absence's motive, accompanying by its status, covering
    // it, and the class absence lists the teacher.
    bool EstAbsenceAccompagnatrice(uint32_t AAbsenceProf, uint32_t AAbsenceGroupe) const;
    // ... and it accompanies no other absence.
    bool EstAccompagnateurExclusif(uint32_t AAbsenceProf, uint32_t AAbsenceGroupe) const;
    // An absence of the teacher holding the class absence's first place accompanies it.
    bool EstProfesseurAccompagnateur(uint32_t AProfesseur, uint32_t AAbsenceGroupe) const;
    // Replaced: the listed teachers that accompany the absence.
    void ProfesseursAccompagnateurs(TypeEnsembleCardinal &AProfesseurs,
                                    uint32_t AAbsenceGroupe) const;
    // Replaced, by first place: the teachers' absences that accompany only this one, of the
    // teachers not excluded.
    void AbsencesAccompagnatrices(TCardinalDynArray &AListe, uint32_t AAbsenceGroupe,
                                  std::span<const uint32_t> AProfesseursExclus) const;
    // Replaced: the class, group and part absences listing the teacher that meet the span and
    // that the teacher does not accompany.
    void AbsencesDeGroupeSansAccompagnement(TypeEnsembleCardinal &AAbsences, uint32_t APlaceDebut,
                                            uint32_t APlaceFin, uint32_t AProfesseur) const;

    // --- One absence ---
    // With the time labels of the first and last places; 0.0 for a missing absence.
    TDateTime DateDebutAbsence(uint32_t AAbsence);
    TDateTime DateFinAbsence(uint32_t AAbsence);
    bool EstAbsenceSurUnJour(uint32_t AAbsence);
    TypeIntervalDateTime IntervalleDeLAbsence(uint32_t AAbsence);
    // The weeks of the absence's dates.
    TypeDomaine DomaineDeLAbsence(uint32_t AAbsence);
    // The first and last places of the absence that fall on a day of the weekly grid, as
    // weekly places with their weeks; false when none does or the absence is missing.
    bool PlacesCycleDeLAbsence(uint32_t AAbsence, int32_t &APremiere, int32_t &ADerniere,
                               int32_t &ASemainePremiere, int32_t &ASemaineDerniere);
    TypeStatutMotif StatutMotifDeLAbsence(uint32_t AAbsence) const;
    uint32_t EtiquetteDuMotif(uint32_t AMotif) const;
    // A class, group or part absence spanning the midday meal (wholly with AEntierement).
    bool EstAbsenceSurDemiPension(uint32_t AAbsence, bool AEntierement);
    // No absence of the class over that meal's places of the date keeps the meal.
    bool AucunRepasPrevuParAbsencesDeClasse(uint32_t AClasse, TypeGenreRepasEleve ARepas,
                                            TDateTime ADate);
    // Both replaced: the day numbers (days since the first date of the year's places) on
    // which the teacher is absent in the morning and in the afternoon, open weekdays only;
    // the half-board hours count for the afternoon when the morning is not taken.
    void DemiJourneesDAbsence(uint32_t AProfesseur, TypeEnsembleCardinal &AMatins,
                              TypeEnsembleCardinal &AApresMidis);
    // Whether the two absences of one resource merge: AMode 1 into one record (AR1), 2 into
    // two that no longer overlap (AR1, AR2); 0 and cleared records when they do not.
    bool FusionnerAbsences(uint32_t AAbsenceA, uint32_t AAbsenceB, bool AMemeMotif, int32_t &AMode,
                           TypeAbsenceRessource &AR1, TypeAbsenceRessource &AR2);
    // They merge into one with the same motive.
    bool SontAbsencesFusionnables(uint32_t AAbsenceA, uint32_t AAbsenceB);

    // --- Places ---
    // The year place of the weekly place in that week when open, else the first place of the
    // next open day (the year's bound at most); DernierePlaceOuvreeAvant the last place of
    // the previous one. Public holidays close a day as OptionsProgramme says.
    int32_t PremierePlaceOuvreeApres(int32_t APlace, int32_t ASemaine);
    int32_t DernierePlaceOuvreeAvant(int32_t APlace, int32_t ASemaine);

private:
    // The resource and those whose absences are its own, by the options.
    TypeListeGenreRessourceEtNumero
    RessourcesDesAbsences(TypeGenreRessource AGenre, uint32_t ANumero,
                          TypeOptionsParcoursAbsenceRessource AOptions) const;
    // One absence covers the span (or shares a place with it).
    bool AbsenceSurIntervalle(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlaceDebut,
                              uint32_t APlaceFin, bool AParClasseMere, bool ACouvrante) const;
    // How many places of [APlaceDebut, APlaceFin] the resource's own absences hold.
    uint32_t PlacesCouvertes(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlaceDebut,
                             uint32_t APlaceFin) const;
    bool EstPlaceOuverte(int32_t APlace);
    int32_t PlaceOuverteSuivante(int32_t APlace);
    TypeEnsembleCardinal AccompagnateursPourFusion(const TypeAbsenceRessource &AAbsence,
                                                   uint32_t ANumero, bool AMemesMotifs) const;

    TXiAbsenceRessource &FAbsences;
    TXiMotifAbsenceRessource &FMotifs;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TXiJourFerie &FJoursFeries;
    TXiRelationAbsenceRessourceProf &FAccompagnateurs;
    TRequetesPlaces &FPlaces;
    TRequetesRessource &FRessources;
    TXiCours &FCours;
    TXiRelationCoursRessource &FRelationsCours;
    TXiPartieDeClasse &FParties;
    TRequetesDatesCycles &FDatesCycles;
};

// The table the base associates with a resource genre; nil when none.
TXiClientServeur_ *TableDeGenreRessource(const TBaseXi &ABase, TypeGenreRessource AGenre);
