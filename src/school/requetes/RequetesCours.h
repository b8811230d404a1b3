#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/DateHeure.h"
#include "school/cours/Cours.h"
#include "school/cours/ListeDomaine.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DateEffet.h"
#include "school/types/IntervalDateTime.h"

#include <cstdint>
#include <span>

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
    // The name the course services ask it by; with calendar 0, whether the course is annual.
    bool CalendrierAcceptablePourCours(uint32_t ACours, uint32_t ACalendrier) const {
        return EstCoursCompatibleCalendrier(ACours, ACalendrier);
    }

    // ADomaine split over the course's calendar periods by the set of resources present in
    // them, one domain per set; ADomaines is replaced.
    void DomainesDuCoursParRessources(TypeListeDomaine &ADomaines, uint32_t ACours,
                                      TypeDomaine ADomaine) const;

    // A normal course is constant over ADomaine when it is held on all of its worked weeks or
    // on none (its potential domain), and so is each resource of it and of its children.
    bool EstCoursConstantSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    // Some normal course of the list, not a child (its father answers for it), of the calendar
    // when ACalendrier is not 0, is not constant over ADomaine.
    bool CoursNonConstantsSurDomaine(std::span<const uint32_t> ACours, TypeDomaine ADomaine,
                                     uint32_t ACalendrier) const;

    // Some potential week lies outside ADomaine (and, for a normal course, is worked).
    bool DepasseDomaine(const TypeCours &ACours, TypeDomaine ADomaine) const;
    bool DepasseDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    bool CoursInclusDansDomaine(std::span<const uint32_t> ACours, int32_t ADernier,
                                TypeDomaine ADomaine) const;
    // For a child of a father held every week: the father's weeks when a week-A child has
    // no week A there, or a week-B child no week B; empty otherwise.
    TypeDomaine DomaineDesequilibreQuinzaines(uint32_t ACours, TypeDomaine ADomaine) const;
    // The same for a father held every week, on its own held weeks: the weeks a child of
    // one fortnight cannot use; empty for any other course.
    TypeDomaine DomaineChoixSemaineImpossible(uint32_t ACours, TypeDomaine ADomaine) const;
    // The same for the father-or-self of the course, on the father's potential weeks: what
    // the failure search of a father not yet placed asks.
    TypeDomaine ResiduIlliciteDuPere(uint32_t ACours, TypeDomaine ADomaine) const;

    // --- selections, resources and structural checks ---
    // Every live course of a status of AStatuts and a parentage not excluded; unless
    // ADomaine is empty or full, a placed one whose held weeks meet ADomaine, an unplaced
    // one whose potential does. ACours is replaced.
    void CoursSurDomaine(TypeEnsembleCardinal &ACours, TypeEnsembleStatut AStatuts,
                         TypeParentesCours AExclues, TypeDomaine ADomaine) const;
    // The same, a placed course being kept by its potential too; with AExtraitsSeulement
    // only extracted courses, and unless ADernier is -1 only those whose calendar holds one
    // of APeriodes[0..ADernier].
    void CoursSelonCriteres(TypeEnsembleCardinal &ACours, bool AExtraitsSeulement,
                            TypeEnsembleStatut AStatuts, TypeParentesCours AExclues,
                            TypeDomaine ADomaine, std::span<const uint32_t> APeriodes,
                            int32_t ADernier) const;
    // Normal courses of one of the subjects, by the course or one of its teachers: simple
    // ones, and fathers or children when asked.
    void CoursDesMatieres(TypeEnsembleCardinal &ACours, std::span<const uint32_t> AMatieres,
                          int32_t ADernier, bool AAvecPeres, bool AAvecFils) const;
    // Normal, undistributed courses where two teachers meet and no resource is shared in
    // co-teaching.
    void CoursEnCoEnseignementNonPartage(TypeEnsembleCardinal &ACours) const;
    // Outside what a course list shows over ADomaine: a father when it or all its children
    // are, a child when it or its father is. An unreadable course is outside.
    bool EstCoursHorsSelection(uint32_t ACours, std::span<const uint32_t> APeriodes,
                               int32_t ADernier, TypeDomaine ADomaine, bool AIgnorerNombreSemaines,
                               bool AGarderPlacesSansSemaines, bool ASansPeriodesCloturees) const;
    // Some listed course is (or is not) a normal or replacement study period.
    bool ContientCoursPermanence(std::span<const uint32_t> ACours, int32_t ADernier) const;
    bool ContientCoursHorsPermanence(std::span<const uint32_t> ACours, int32_t ADernier) const;

    // Its classes and the classes of its parts; AClasses is replaced.
    void ClassesDuCours(TypeEnsembleCardinal &AClasses, uint32_t ACours,
                        TypeDomaine ADomaine) const;
    bool EstCoursDeLEtablissement(uint32_t ACours, uint32_t AEtablissement) const;
    // The first placeholder teacher belongs to no establishment; the not-designated one
    // does through his courses like any other.
    bool EstProfesseurDeLEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) const;
    // The sites of its rooms over its potential within ADomaine, and with AAvecSitePropre
    // its own; ASites is replaced.
    void SitesDuCours(TypeEnsembleCardinal &ASites, uint32_t ACours, TypeDomaine ADomaine,
                      bool AAvecSitePropre) const;
    // Its own site, else the lowest of its rooms'; 0 when none.
    uint32_t SiteDuCours(uint32_t ACours, TypeDomaine ADomaine, bool &APlusieursSites) const;
    bool ExisteCoursDuProfesseurReserve() const;

    // Two teachers, or more than one class or part.
    bool EstCoursCollectif(uint32_t ACours, TypeDomaine ADomaine) const;
    // For some teacher and week kind, the children holding him cover a number of places
    // other than the father's duration.
    bool ProfesseurIncoherentDansFils(uint32_t APere, TypeDomaine ADomaine) const;
    bool ExisteFilsAvecPartieNonAutomatique(uint32_t APere, TypeDomaine ADomaine) const;
    // Why the course cannot be taught together (RefusCoEnseignement* bits); 0 when it can.
    // A missing course raises EExceptionArticleInexistant.
    static constexpr uint8_t RefusCoEnseignementSansProfesseursSimultanes = 1;
    static constexpr uint8_t RefusCoEnseignementCoursPere = 2;
    static constexpr uint8_t RefusCoEnseignementRepartition = 4;
    static constexpr uint8_t RefusCoEnseignementMatiereDeProfesseur = 16;
    static constexpr uint8_t RefusCoEnseignementStatut = 32;
    uint8_t RaisonsRefusCoEnseignement(uint32_t ACours, TypeDomaine ADomaine) const;
    bool EstCoEnseignementPossible(uint32_t ACours, TypeDomaine ADomaine) const;
    // Its members (a father's children and itself) do not all hold ADomaine whole, or hold
    // a resource over part of it only (rooms with AAvecSalles). A missing course raises.
    bool EstCoursHeterogeneSurDomaine(uint32_t ACours, TypeDomaine ADomaine, bool AAvecSalles,
                                      uint32_t ACalendrier) const;
    bool EstCoursHeterogeneSurDomaine(std::span<const uint32_t> ACours, TypeDomaine ADomaine,
                                      bool AAvecSalles, uint32_t ACalendrier) const;
    // The first reason a father cannot be co-taught by its children: 1 not a father, 2 too
    // few teachers, 3 children of another duration or week kind, 4 potential other than
    // ADomaine, 5 closed weeks in its potential; 0 when none.
    int32_t DiagnosticPereCoEnseignement(uint32_t ACours, TypeDomaine ADomaine) const;
    // A child's first teacher also teaches one of its siblings; true for another course.
    bool ProfesseurPartageAvecFrere(uint32_t ACours) const;
    bool EstCoursAvecGroupes(const TypeCours &ARecord, uint32_t ACours) const;
    bool EstCoursAvecGroupesOuParties(const TypeCours &ARecord, uint32_t ACours) const;
    bool EstPereAFilsHomogenes(uint32_t ACours) const;

private:
    bool EstRecordHorsSelection(const TypeCours &ARecord, std::span<const uint32_t> APeriodes,
                                int32_t ADernier, TypeDomaine ADomaine, bool AIgnorerNombreSemaines,
                                bool AGarderPlacesSansSemaines, bool ASansPeriodesCloturees) const;
    bool CalendrierAvecPeriodes(uint32_t ACalendrier, std::span<const uint32_t> APeriodes,
                                int32_t ADernier) const;
    int32_t SemainesComptees(TypeDomaine ADomaine) const;
    bool EstDomaineDuCalendrier(TypeDomaine ADomaine, uint32_t ACalendrier) const;
    // ASemaines * ADomaine * the weeks of the father's calendar when a week-A child finds no
    // week A there or a week-B child no week B; empty otherwise or for a course not a father
    // held every week.
    TypeDomaine SemainesSansFrequenceDesFils(uint32_t APere, const TypeCours &ARecord,
                                             TypeDomaine ASemaines, TypeDomaine ADomaine) const;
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
