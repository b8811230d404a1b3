#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingCardinal.h"
#include "core/dates/DateHeure.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/DomainePar.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TXiCours;
class TXiRelationCoursRessource;
class TXiPartieDeClasse;
class TXiService;
class TXiMatiere;
class TXiRelationGroupeComposante;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesSubstituts;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesDispense;
class TRequetesGAEV;
class TParametresGrille;
class TRequetesDatesCycles;

// The causes of courses not held that the timetable queries pass unless told otherwise, and
// the public holidays and history alone (value 384).
inline constexpr TypeCausesAnnulationCours CausesNonAssureParDefaut = ToutesCausesAnnulation;
inline constexpr TypeCausesAnnulationCours CausesFerieEtHistorique{cacJourFerie, cacHistorique};

// Why an occurrence of a course cannot carry a homework-book entry: one bit each.
enum : uint16_t {
    ObstacleCoursInexistant = 1,
    ObstacleSemaineNonAssuree = 2,
    ObstacleCoursNonEnseigne = 4,
    ObstacleMatiere = 8,
    ObstacleRepartition = 32,
    ObstacleSansProfesseur = 64,
    ObstacleSansPublic = 128,
    ObstacleGaev = 256,
};

// How the audience of a corresponding occurrence is compared with the reference's.
enum TypeComparaisonAudiences : uint8_t {
    AudiencesIdentiques, // the same groups, classes and class parts
    ElevesCommuns,       // a pupil in common at their dates
    AudiencesCompatibles,
};

// The occurrences of courses in the weeks of the year: in which weeks a course takes place
// between two year-long places, how long a pupil's courses last, the courses of a resource
// over weeks, the weekly time of a teaching service. A course's held weeks are its
// DomaineCours; the weeks not held come from the substitution queries for the causes asked.
// Nothing is cached; absent rows answer empty or 0.
class TRequetesEmploiDuTemps : public TRequetesViVUR {
    TAV_CLASSE(TRequetesEmploiDuTemps, TRequetesViVUR)
public:
    TRequetesEmploiDuTemps(TXiCours &ACours, TXiRelationCoursRessource &ARelations,
                           TXiPartieDeClasse &AParties, TXiService &AServices,
                           TXiMatiere &AMatieres, TXiRelationGroupeComposante &ACompositions,
                           TRequetesCoursDeRessource &ACoursDeRessource, TRequetesPlaces &APlaces,
                           TRequetesSubstituts &ASubstituts, TRequetesCours &ARequetesCours,
                           TRequetesCoursDEleve &ACoursDEleve, TRequetesDispense &ADispenses,
                           TRequetesGAEV &AGaev, TParametresGrille &AGrille,
                           TRequetesDatesCycles &ADatesCycles);

    // AGenreUtilisation 1 to 4; with AVerifierSemaine the week must be held (public holidays
    // and history only). Bits as the Obstacle* constants.
    bool EstSeanceValide(uint32_t ACours, int32_t ASemaine, int32_t AGenreUtilisation,
                         bool AVerifierSemaine);
    uint16_t ObstaclesDeSeance(uint32_t ACours, int32_t ASemaine, int32_t AGenreUtilisation,
                               bool AVerifierSemaine);
    // Placed or imposed, taught (not a council), not a father.
    bool EstCoursPlaceEnseigne(uint32_t ACours) const;
    TypeDomaine DomaineDuCoursAssure(uint32_t ACours, TypeDomaine ADomaine,
                                     TypeCausesAnnulationCours ACauses);
    // The weeks whose occurrence meets [APlace1, APlace2]; an empty ACauses counts every
    // held week.
    TypeDomaine SemainesDuCoursEntrePlaces(uint32_t ACours, int32_t APlace1, int32_t APlace2,
                                           TypeCausesAnnulationCours ACauses);
    // The places of the course within [APlace1, APlace2] over the weeks of ADomaine, as a
    // duration.
    double DureeDuCoursEntrePlaces(uint32_t AEleve, uint32_t ACours, TypeDomaine ADomaine,
                                   int32_t APlace1, int32_t APlace2, bool ASansDispenses,
                                   bool AVerifierEleve);
    double DureeDesCoursDeLEleve(uint32_t AEleve, int32_t APlace1, int32_t APlace2,
                                 bool ASansDispenses);
    // Per placed or imposed course of the resource, the weeks of ADomaine its relations with
    // it hold, less those not held for ACauses (none when empty).
    MappingCardinalDomaine DomainesDesCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       TypeEnsembleStatut AStatuts,
                                                       TypeDomaine ADomaine,
                                                       TypeCausesAnnulationCours ACauses);
    TypeEnsembleCardinal CoursDeRessourceSurDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TypeEnsembleStatut AStatuts,
                                                    TypeDomaine ADomaine,
                                                    TypeCausesAnnulationCours ACauses);
    // The weekly time of a subject service of a class or of a group; a course of another
    // period than every week counts half.
    double VolumeHoraireDuService(uint32_t AService, bool ATousLesCours);

    // Fills ACorrespondants (cleared first) with the courses whose occurrences match the
    // occurrence of ACours in ASemaine, ACours included, each with the matching weeks. A
    // teacher of 0 means any of the occurrence's teachers.
    void CoursCorrespondants(uint32_t ACours, int32_t ASemaine, uint32_t AProfesseur,
                             TDomainePar<uint32_t> &ACorrespondants, bool AParProfesseur,
                             TypeComparaisonAudiences AComparaison);
    // The date of the nearest corresponding occurrence before (after) that of ACours in
    // ASemaine, 0 when none; AFerieEtHistorique counts as not held the public holidays and
    // history alone.
    TDateTime SeancePrecedente(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours,
                               bool AMemeDate, bool AFerieEtHistorique, uint32_t &ACoursTrouve,
                               int32_t &ASemaineTrouvee, bool AParProfesseur,
                               TypeComparaisonAudiences AComparaison);
    TDateTime SeanceSuivante(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours,
                             bool AMemeDate, bool AFerieEtHistorique, uint32_t &ACoursTrouve,
                             int32_t &ASemaineTrouvee, bool AParProfesseur,
                             TypeComparaisonAudiences AComparaison);
    TDateTime DateSeanceSuivante(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours,
                                 bool AMemeDate, bool AFerieEtHistorique, bool AParProfesseur,
                                 TypeComparaisonAudiences AComparaison);
    // The services of the occurrence's one class or one group that one of the teachers
    // (AProfesseur, or else the occurrence's) teaches: with AMode 1 the subject services, with
    // 0 those carrying their own courses.
    TypeEnsembleCardinal ServicesDuCoursEnSemaine(int32_t AMode, uint32_t ACours, int32_t ASemaine,
                                                  uint32_t AProfesseur);

private:
    // The year-long place and the date of the occurrence of ACours in ASemaine.
    TDateTime DateDeSeance(uint32_t ACours, int32_t ASemaine, int32_t &APlaceAnnuelle);
    // AElevesRef: the reference occurrence's pupils, read by ElevesCommuns only.
    bool AudiencesCorrespondent(TypeComparaisonAudiences AComparaison,
                                const TypeEnsemblesRessources &ARef,
                                const TypeEnsembleCardinal &AElevesRef, uint32_t ACours,
                                const TypeEnsemblesRessources &ARessources, TDateTime ADate);
    TDateTime SeanceVoisine(bool ASuivante, uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours,
                            bool AMemeDate, bool AFerieEtHistorique, uint32_t &ACoursTrouve,
                            int32_t &ASemaineTrouvee, bool AParProfesseur,
                            TypeComparaisonAudiences AComparaison);
    // The course's first and last places in its week, a child's on its father's.
    bool PlagesDuCours(uint32_t ACours, int32_t &APremiere, int32_t &ADerniere) const;

    TXiCours &FCours;
    TXiRelationCoursRessource &FRelations;
    TXiPartieDeClasse &FParties;
    TXiService &FServices;
    TXiMatiere &FMatieres;
    TXiRelationGroupeComposante &FCompositions;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesPlaces &FPlaces;
    TRequetesSubstituts &FSubstituts;
    TRequetesCours &FRequetesCours;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesDispense &FDispenses;
    TRequetesGAEV &FGaev;
    TParametresGrille &FGrille;
    TRequetesDatesCycles &FDatesCycles;
};
