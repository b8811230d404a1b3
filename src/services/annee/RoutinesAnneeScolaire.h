#pragma once

#include "services/annee/UtilitaireAnneeScolaire.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"

#include <cstdint>

class TBaseViVur;

// The week domains of the timetable follow a change of the year's dates. Plain routines over
// the base: they change rows only through the base's services and the tables' own writes,
// inside the caller's transaction, and open none of their own.

// Switches the violation records of the courses; a base that keeps none has nothing to switch.
void BasculerViolations(TBaseViVur &ABase, TypeOptionViolation AOption);

// Overlapping years: every normal course that is not a child, with its children and
// relations, moves by the whole weeks between the old first date and the new one (the year
// parameters already hold the new dates). A course left with no week is removed with its
// family; a placed one whose weeks no longer meet its fortnight is unplaced, or removed with
// ASupprimerCoursDeDomaineVide.
void DecalerCoursSurModificationDates(TBaseViVur &ABase, TDateTime AAnciennePremiereDate,
                                      TDateTime AAncienneDerniereDate,
                                      bool ASupprimerCoursDeDomaineVide);
// One family head (simple or father course); the children first, the father last.
void DecalerCoursEtSesFils(TBaseViVur &ABase, uint32_t ACours,
                           const TUtilitaireAnneeScolaire &ADecaleur,
                           const TypeDomainesFrequences &AFrequences,
                           bool ASupprimerCoursDeDomaineVide);
// True only when the course's family was removed because its weeks could not be moved.
bool DecalerCours(TBaseViVur &ABase, uint32_t ACours, const TUtilitaireAnneeScolaire &ADecaleur,
                  const TypeDomainesFrequences &AFrequences, bool ASupprimerCoursDeDomaineVide);
bool FilsSansSemaineApresDecalage(TBaseViVur &ABase, uint32_t AFils,
                                  const TUtilitaireAnneeScolaire &ADecaleur,
                                  const TypeDomainesFrequences &AFrequences);
void DecalerRelationCoursRessource(TBaseViVur &ABase, uint32_t ARelation,
                                   const TUtilitaireAnneeScolaire &ADecaleur);

// Overlapping years, the other week-numbered rows: the locked weeks, the substitute links and
// courses, the cancellations, the course labels, the course memos and the replacement requests
// move by the same weeks; the substitutions and cancellations of the days gained at either end
// of the year are removed.
void DecalerDonneesDateesSurModificationDates(TBaseViVur &ABase, TDateTime AAnciennePremiereDate,
                                              uint32_t AAncienDernierCycle);
// A link between a normal course and its substitute keeps the shifted weeks the normal course
// still holds; one left with none takes the substitute away.
void DecalerRelationCoursSubstitut(TBaseViVur &ABase, uint32_t ALien,
                                   const TUtilitaireAnneeScolaire &ADecaleur);
// A substitute or history course takes the weeks of its shifted links when one spans several
// weeks, else its own weeks shifted; its relations follow inside them.
void DecalerCoursDeSubstitution(TBaseViVur &ABase, uint32_t ACours,
                                const TUtilitaireAnneeScolaire &ADecaleur);
void DecalerRelationCoursRessourceDansDomaine(TBaseViVur &ABase, uint32_t ARelation,
                                              const TUtilitaireAnneeScolaire &ADecaleur,
                                              TypeDomaine ADomaine);
void DecalerAnnulationCours(TBaseViVur &ABase, uint32_t AAnnulation,
                            const TUtilitaireAnneeScolaire &ADecaleur);
// A course label keeps its shifted week only where the course still shows it: a normal or
// history course not held that week, a substitute held that week; otherwise it goes.
void DecalerRelationCoursEtiquette(TBaseViVur &ABase, uint32_t ARelation,
                                   const TUtilitaireAnneeScolaire &ADecaleur);
void DecalerMemoCours(TBaseViVur &ABase, uint32_t AMemo, const TUtilitaireAnneeScolaire &ADecaleur);
// The week of a replacement request moves; the request goes when its cancellation no longer
// holds that week.
void DecalerInfosDemandeRemplacement(TBaseViVur &ABase, uint32_t AInfos,
                                     const TUtilitaireAnneeScolaire &ADecaleur);

// The options of the adaptation of courses to a new year.
struct TypeChangementAnneeDuCours {
    bool SupprimerTousLesCours = false;
    bool SupprimerSltCoursComplexes = false;
    bool Depositionner = false;
    bool EnleverLesSalles = false;
    bool DepersonnaliserCoursComplexe = false;
    bool SupprimerIndispoCours = false;
    bool AvecDomainesDeReference = false;
    bool CoursFilsADepositionner = false; // working flag of one father
    bool SupprimerCoursADepositionner = false;
    bool SupprimerCoursPermanence = false;
    bool DepositionnerCoursPermanence = false;
    uint32_t Derniercycle = 0;
    uint32_t AncienDernierCycle = 0;
    TypeDomainesFrequences DomainesFrequences{};
};

// A new year: weeks keep their numbers, courses are cut to the new number of weeks (or
// extended when they ran to the old last week), those left without a week are deleted, and
// placed ones that no longer meet their fortnight are unplaced (or deleted with
// ASupprimerCoursADepositionner). Rebuilding domains from the calendars' reference domains and
// turning complex courses into simple ones are not handled: asking for them raises
// EOperationNonApplicable before anything changes.
void AdapterCoursANouvelleAnnee(TBaseViVur &ABase, bool AConserverLesCours,
                                bool AConserverUniquementCoursSimples, bool ADepositionner,
                                bool AEnleverLesSalles, bool ADepersonnaliser,
                                bool ASupprimerIndispoCours, bool AConserverLesPeriodes,
                                uint32_t ADernierCycle, uint32_t AAncienDernierCycle,
                                const TypeDomainesFrequences &ADomainesFrequences,
                                bool ASupprimerCoursADepositionner, bool AConserverCoursPermanence,
                                bool ADepositionnerCoursPermanence);
void SupprimerCoursNonConserve(TBaseViVur &ABase, uint32_t ACours,
                               const TypeChangementAnneeDuCours &AChangement);
void AdapterCours(TBaseViVur &ABase, uint32_t ACours, TypeChangementAnneeDuCours &AChangement);
bool FilsADepositionner(TBaseViVur &ABase, uint32_t AFils, TypeChangementAnneeDuCours &AChangement);
void AdapterDomainesCours(TBaseViVur &ABase, uint32_t ACours,
                          const TypeChangementAnneeDuCours &AChangement);
void AdapterRelationCoursRessource(TBaseViVur &ABase, uint32_t ARelation,
                                   const TypeChangementAnneeDuCours &AChangement);

// A new year: every substitute and history course, every cancellation and every course memo
// is dropped; a substitute whose removal raises stays and the others still go.
void SupprimerSubstitutionsAnnulationsEtMemos(TBaseViVur &ABase);
// A cycle grid whose weeks no longer match: every substitute course and every cancellation
// is dropped; the history courses and the memos stay.
void SupprimerCoursDeRemplacement(TBaseViVur &ABase);

// The fortnights changed: a placed every-week normal course of a period that gained fortnight
// weeks is unplaced (or removed with ASupprimerCoursDeDomaineVide) when it could no longer
// stand at its place. The number of courses so treated.
uint32_t TraiterCoursSurChangementQuinzaines(const TypeDateEffet &ADateEffet, TBaseViVur &ABase,
                                             const TypeDomainesFrequences &AAnciennes,
                                             const TypeDomainesFrequences &ANouvelles,
                                             bool ASupprimerCoursDeDomaineVide);
// The calendar periods with a week newly in fortnight 1 or in fortnight 2.
bool PeriodesAQuinzainesModifiees(TBaseViVur &ABase, const TypeDomainesFrequences &ANouvelles,
                                  const TypeDomainesFrequences &AAnciennes,
                                  TCardinalDynArray &APeriodes);
uint32_t TraiterCoursDesPeriodes(const TypeDateEffet &ADateEffet, TBaseViVur &ABase,
                                 const TCardinalDynArray &APeriodes,
                                 bool ASupprimerCoursDeDomaineVide);
TCardinalDynArray CoursDesPeriodes(TBaseViVur &ABase, const TCardinalDynArray &APeriodes);
bool CoursConcerneParPeriodes(TBaseViVur &ABase, const TCardinalDynArray &APeriodes,
                              uint32_t ACours);
// Whether the course, unplaced for a trial that is rolled back, could not stand at its own
// place again; it is then unplaced over its potential weeks, or removed with ASupprimer.
bool ReplacerOuDepositionnerCours(const TypeDateEffet &ADateEffet, TBaseViVur &ABase,
                                  uint32_t ACours, bool ASupprimer);
