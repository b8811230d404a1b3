#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/DateHeure.h"
#include "school/cours/ListeDomaine.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DateEffet.h"
#include "school/types/IntervalDateTime.h"

#include <cstdint>
#include <span>

struct TypeCours;
class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
class TRequetesDateEffet;
class TRequetesDatesCycles;
class TRequetesDomaines;
class TRequetesPlaces;
class TXiAlternance;
class TXiCalendrier;
class TXiClasse;
class TXiCours;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPeriodeCalendrier;
class TXiProfesseur;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationCoursRessource;
class TXiSalle;

// The weeks on which the calculation treats a course, its week counts, its dates in a week,
// its weeks between dates, its hour volume, its closed weeks, its fit to a calendar and the
// split of its weeks by the resources it gathers. Read from the tables at each call; a
// missing course gives the neutral answer (the empty domain, 0, 0.0, false, nothing).
class TRequetesCours : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCours, TRequetesViVUR)
public:
    // Passed as the alternance: the course's own.
    static constexpr uint32_t AlternanceDuCours = 0xFFFFFFFF;

    TRequetesCours(TParametresGrille &AGrille, TParametresAnnee &AAnnee,
                   TXiAlternance &AAlternances, TXiProfesseur &AProfesseurs, TXiClasse &AClasses,
                   TXiPartieDeClasse &APartiesDeClasse, TXiSalle &ASalles,
                   TXiCalendrier &ACalendriers, TXiPeriodeCalendrier &APeriodes,
                   TXiRelationAlternancePeriodeCalendrierCalendrier &ARelationsCalendrier,
                   TXiRelationCoursRessource &ARelationsCours, TXiCours &ACours,
                   TXiMatiere &AMatieres, TRequetesDomaines &ADomaines,
                   TRequetesAlternance &ARequetesAlternance, TRequetesPlaces &APlaces,
                   TRequetesDateEffet &ADateEffet, TRequetesDatesCycles &ADatesCycles)
        : FGrille(AGrille), FAnnee(AAnnee), FAlternances(AAlternances), FProfesseurs(AProfesseurs),
          FClasses(AClasses), FPartiesDeClasse(APartiesDeClasse), FSalles(ASalles),
          FCalendriers(ACalendriers), FPeriodes(APeriodes),
          FRelationsCalendrier(ARelationsCalendrier), FRelationsCours(ARelationsCours),
          FCours(ACours), FMatieres(AMatieres), FDomaines(ADomaines),
          FRequetesAlternance(ARequetesAlternance), FPlaces(APlaces), FDateEffet(ADateEffet),
          FDatesCycles(ADatesCycles) {}

    // Whole periods of the course's calendar meeting its weeks within ADomaine. With
    // AEntierSiNonFractionnable a course that cannot be split keeps its whole potential
    // domain; with ASansClotures the calendar's closed weeks are left out. A replacement or
    // historical course keeps its potential domain within ADomaine.
    TypeDomaine DomaineDuCoursPourCalcul(uint32_t ACours, TypeDomaine ADomaine,
                                         bool AEntierSiNonFractionnable, bool ASansClotures) const;
    TypeDomaine DomaineDuCoursPourCalcul(const TypeCours &ACours, TypeDomaine ADomaine,
                                         bool AEntierSiNonFractionnable, bool ASansClotures) const;

    // Counted weeks, halved (rounded up) for a course held every other week.
    int32_t NombreSemainesPotentiellesDuCours(const TypeCours &ACours, TypeDomaine ADomaine) const;
    // A placed course counts its held weeks, not halved.
    int32_t NombreSemainesDuCours(const TypeCours &ACours, TypeDomaine ADomaine) const;
    int32_t NombreSemainesDuCours(uint32_t ACours, TypeDomaine ADomaine) const;
    double DureeDuCours(const TypeCours &ACours) const;
    double DureeDuCours(uint32_t ACours) const;

    // The date (with AAvecHeure, the time too) of the course's first slot, or with AFin of
    // its last, in a week it is held; 0 otherwise.
    TDateTime DateDuCoursDansSemaine(uint32_t ACours, int32_t ASemaine, bool AFin,
                                     bool AAvecHeure) const;
    // -1 for a missing course.
    int32_t PlaceAnnuelleDuCoursADate(uint32_t ACours, TDateTime ADate) const;

    // The held weeks whose slot lies between the two dates.
    TypeDomaine DomaineDuCoursEntreDates(uint32_t ACours, TDateTime ADebut, TDateTime AFin) const;
    TypeDomaine DomaineDuCoursSurIntervalles(uint32_t ACours,
                                             std::span<const TypeIntervalDateTime> AIntervalles,
                                             int32_t ADernier) const;
    // Courses of those statuses held between the dates; ACours is replaced.
    void CoursEntreDates(TypeEnsembleCardinal &ACours, TypeEnsembleStatut AStatuts,
                         TDateTime ADebut, TDateTime AFin) const;
    // The weeks in which day AJour of the cycle falls between the effective dates (0: open).
    TypeDomaine DomaineDuJourEntreDates(const TypeDateEffet &ADates, int32_t AJour) const;
    TypeDomaine DomaineDuCoursSelonDates(uint32_t ACours, const TypeDateEffet &ADates) const;

    // AValeur spread over the weeks of ADomaine within ADomaineReference, by the weekly
    // numerators of the alternance (AlternanceDuCours: the course's) or else by weeks.
    double VolumeHoraireHebdomadaire(uint32_t ACours, double AValeur, TypeDomaine ADomaine,
                                     TypeDomaine ADomaineReference,
                                     uint32_t AAlternance = AlternanceDuCours) const;
    // A father sums its children.
    double VolumeHoraireDuCours(uint32_t ACours, TypeDomaine ADomaine) const;

    // The closed weeks of a normal course's calendar within its potential domain.
    TypeDomaine DomaineClotureDuCours(uint32_t ACours) const;
    bool EstCoursCloture(uint32_t ACours) const;
    // A closed course, or a relation of a closed course, uses the alternance.
    bool EstAlternanceUtiliseeParCoursCloture(uint32_t AAlternance) const;
    bool EstPeriodeDuCalendrierDuCours(uint32_t ACours, uint32_t APeriode) const;
    // Some listed period of the course's calendar meets its potential domain.
    bool EstCoursDansPeriodes(uint32_t ACours, std::span<const uint32_t> APeriodes,
                              int32_t ADernier) const;

    // The course's domains and those of its resources are whole periods of the calendar
    // (0: the full year). A child is judged through its father, a father through its
    // children and itself.
    bool EstCoursCompatibleCalendrier(uint32_t ACours, uint32_t ACalendrier) const;

    // ADomaine split over the course's calendar periods by the set of resources present in
    // them, one domain per set; ADomaines is replaced.
    void DomainesDuCoursParRessources(TypeListeDomaine &ADomaines, uint32_t ACours,
                                      TypeDomaine ADomaine) const;

    // Some potential week lies outside ADomaine (and, for a normal course, is worked).
    bool DepasseDomaine(const TypeCours &ACours, TypeDomaine ADomaine) const;
    bool DepasseDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    bool CoursInclusDansDomaine(std::span<const uint32_t> ACours, int32_t ADernier,
                                TypeDomaine ADomaine) const;
    // For a child of a father held every week: the father's weeks when a week-A child has
    // no week A there, or a week-B child no week B; empty otherwise.
    TypeDomaine DomaineDesequilibreQuinzaines(uint32_t ACours, TypeDomaine ADomaine) const;

private:
    int32_t SemainesComptees(TypeDomaine ADomaine) const;
    bool EstDomaineDuCalendrier(TypeDomaine ADomaine, uint32_t ACalendrier) const;
    bool EstSeulCompatible(uint32_t ACours, const TypeCours &ARecord, uint32_t ACalendrier) const;
    bool EstPereCompatible(uint32_t APere, uint32_t ACalendrier) const;

    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TXiAlternance &FAlternances;
    TXiProfesseur &FProfesseurs;
    TXiClasse &FClasses;
    TXiPartieDeClasse &FPartiesDeClasse;
    TXiSalle &FSalles;
    TXiCalendrier &FCalendriers;
    TXiPeriodeCalendrier &FPeriodes;
    TXiRelationAlternancePeriodeCalendrierCalendrier &FRelationsCalendrier;
    TXiRelationCoursRessource &FRelationsCours;
    TXiCours &FCours;
    TXiMatiere &FMatieres;
    TRequetesDomaines &FDomaines;
    TRequetesAlternance &FRequetesAlternance;
    TRequetesPlaces &FPlaces;
    TRequetesDateEffet &FDateEffet;
    TRequetesDatesCycles &FDatesCycles;
};
