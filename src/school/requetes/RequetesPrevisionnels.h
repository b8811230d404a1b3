#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "school/cours/ModaliteDElection.h"
#include "school/previsionnel/GenreDureePrev.h"
#include "school/previsionnel/ListeCompositionCoursPrev.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>
#include <cstdint>
#include <span>

class TParametresGrille;
class TParametresRessources;
class TRequetesProfesseur;
class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiClassePrev;
class TXiCoursPrevisionnel;
class TXiDiscipline;
class TXiMatiere;
class TXiMEF;
class TXiNiveau;
class TXiPonderation;
class TXiProfesseur;
class TXiProfesseurPrevisionnel;
class TXiRelationClassePrevMEF;
class TXiRelationDisciplineStructurePRV;
class TXiRelationMatiereMEF;
class TXiRelationProfAHE;
class TXiRelationProfesseurDiscipline;
class TXiRelationProfesseurPrevisionnel;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationServicesPrevisionnels;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiServicePrevisionnel;
class TXiStructureClassePrev;
class TXiStructurePRV;
struct TypeServicePrevisionnel;
struct TypeStructureClassePrev;

// The numeric conventions of the forecast, written once: a duration counts as positive or
// negative only beyond a tenth of a microsecond, and two doubles are equal within a relative
// 1e-12 (absolute 1e-12 near zero).
namespace Previsionnel {
inline constexpr double UneHeure = 1.0 / 24.0;
inline constexpr double ToleranceDuree = 1.1574074074074076e-12;
// What NombreStructures holds while the number is computed automatically (-101 signed).
inline constexpr uint32_t NombreStructuresAutomatique = 0xFFFFFF9B;
bool EstPositive(double ADuree);
bool EstNegative(double ADuree);
bool DoublesEgaux(double A, double B);
// Whole minutes of a duration, half up.
int32_t EnMinutes(double ADuree);
} // namespace Previsionnel

// A teacher's forecast hours.
struct TypeHeuresProfesseurPrev {
    double Heures = 0;
    double Ecart = 0;
    double HeuresPlafonnees = 0;
};

// The hour balance of a discipline, in the order of its seven members.
struct TypeBilanDiscipline {
    double Besoin = 0;             // need in plain hours
    double EcartPonderation = 0;   // total weighting gap
    double HeuresPonderees = 0;    // plain hours of the weighted-up structures, after capping
    double HeuresDisponibles = 0;  // teachers' available hours
    double EcartRetenu = 0;        // weighting gap of the retained structures
    double PlafondEcartRetenu = 0; // cap of that gap
    double EcartAccorde = 0;       // weighting gap granted
};

// Every question of next year's forecast, read and never written: the weighted hours of
// forecast courses and teachers, how a weekly duration is cut into courses, the teachers of
// a service, the classes a teacher-forecast row covers, computed headcounts, which class
// structures can be taught together, a discipline's need and balance. Article numbers, 0
// for none; an absent article gives 0, false or empty unless said otherwise.
class TRequetesPrevisionnels : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPrevisionnels, TRequetesViVUR)
public:
    TRequetesPrevisionnels(TXiCoursPrevisionnel &ACours, TXiPonderation &APonderations,
                           TXiServicePrevisionnel &AServices, TXiProfesseurPrevisionnel &ALignes,
                           TXiRelationProfesseurPrevisionnel &ARelationsLignes,
                           TXiAlignementMatierePrevisionnel &AAlignementsMatiere,
                           TXiClassePrev &AClasses, TXiRelationClassePrevMEF &AClassesMEF,
                           TXiRelationServicePrevisionnelMatiereMEF &AServicesMatiereMEF,
                           TXiRelationMatiereMEF &AMatieresMEF, TXiMEF &AMEFs,
                           TXiStructurePRV &AStructuresPRV, TXiDiscipline &ADisciplines,
                           TXiProfesseur &AProfesseurs, TXiMatiere &AMatieres,
                           TXiStructureClassePrev &AStructures,
                           TXiRelationStructureServiceClassePrev &AStructuresServices,
                           TXiAlignementPrevisionnel &AAlignements,
                           TXiRelationStructureMatiereMEF &AStructuresPRVMatiereMEF,
                           TXiRelationServicesPrevisionnels &ARelationsServices,
                           TXiRelationProfesseurDiscipline &AProfesseursDisciplines,
                           TXiNiveau &ANiveaux,
                           TXiRelationDisciplineStructurePRV &ADisciplinesStructuresPRV,
                           TXiRelationProfAHE &AAHE, TRequetesProfesseur &ARequetesProfesseur,
                           TParametresGrille &AGrille, TParametresRessources &ARessources)
        : FCours(ACours), FPonderations(APonderations), FServices(AServices), FLignes(ALignes),
          FRelationsLignes(ARelationsLignes), FAlignementsMatiere(AAlignementsMatiere),
          FClasses(AClasses), FClassesMEF(AClassesMEF), FServicesMatiereMEF(AServicesMatiereMEF),
          FMatieresMEF(AMatieresMEF), FMEFs(AMEFs), FStructuresPRV(AStructuresPRV),
          FDisciplines(ADisciplines), FProfesseurs(AProfesseurs), FMatieres(AMatieres),
          FStructures(AStructures), FStructuresServices(AStructuresServices),
          FAlignements(AAlignements), FStructuresPRVMatiereMEF(AStructuresPRVMatiereMEF),
          FRelationsServices(ARelationsServices), FProfesseursDisciplines(AProfesseursDisciplines),
          FNiveaux(ANiveaux), FDisciplinesStructuresPRV(ADisciplinesStructuresPRV), FAHE(AAHE),
          FRequetesProfesseur(ARequetesProfesseur), FGrille(AGrille), FRessources(ARessources) {}

    // ---- Forecast courses and their hours

    // The weighted hours; the class and split hours unweighted, the reduced-group hours of
    // the first service moved from the first to the second.
    double DureesCoursPrevisionnel(uint32_t ACours, bool ADoublerDedoublement,
                                   double &AEcartPonderation, double &ADureeClasse,
                                   double &ADureeDedoublee) const;
    double DureePondereeCoursPrevisionnel(uint32_t ACours) const;
    double DureesClasseEtDedoubleeCoursPrevisionnel(uint32_t ACours, double &ADureeClasse,
                                                    double &ADureeDedoublee) const;
    double DureePondereeProfesseurPrevisionnel(uint32_t ALigne, double &AEcartPonderation,
                                               uint32_t &ANumeroPonderation) const;
    double DureePondereeServicePrevisionnel(uint32_t AService, bool APropose) const;
    // How a weekly duration is cut into courses of the grid's places and sequences. Empty
    // for a duration that is not positive and for a grid of zero-length places or
    // sequences.
    TypeListeCompositionCoursPrev CompositionsParDefaut(double ADuree, bool ADedoublement) const;
    // Raises EExceptionArticleInexistant for an absent alignment-subject.
    uint32_t CoursPrevisionnelDeAlignementMatiere(uint32_t AAlignementMatiere) const;
    uint32_t CoursPrevisionnelDeProfesseurPrevisionnel(uint32_t ALigne) const;
    TypeEnsembleCardinal CoursPrevisionnelsDeProfesseurPrevisionnel(uint32_t ALigne) const;
    // Raises EExceptionArticleInexistant for an absent service.
    uint32_t CoursPrevisionnelDeServicePrevisionnel(uint32_t AService) const;
    int32_t ComparerPonderationsProfesseursPrevisionnels(uint32_t ALigneA, uint32_t ALigneB) const;

    // ---- Teacher-forecast rows, alignments and teachers

    uint32_t DisciplineDuProfesseurSurAlignementMatiere(uint32_t AProfesseur,
                                                        uint32_t AAlignementMatiere) const;
    TypeListeCardinal ClassesPrevDeAlignementMatiere(uint32_t AAlignementMatiere) const;
    TypeEnsembleCardinal ClassesPrevDeProfesseurPrevisionnel(uint32_t ALigne) const;
    TypeEnsembleCardinal RangsClassesPrevDeProfesseurPrevisionnel(uint32_t ALigne) const;
    TypeListeCardinal ClassesPrevTrieesDeProfesseurPrevisionnel(uint32_t ALigne) const;
    TypeEnsembleCardinal NiveauxDeProfesseurPrevisionnel(uint32_t ALigne) const;
    TypeEnsembleCardinal MatieresDeProfesseurPrevisionnel(uint32_t ALigne) const;
    bool ProfesseurSouhaiteSurNiveau(uint32_t AProfesseur, uint32_t ANiveau) const;
    uint32_t AlignementPrevisionnelDeProfesseurPrevisionnel(uint32_t ALigne) const;
    TypeEnsembleCardinal ProfesseursPrevisionnelsDeCoursPrevisionnel(uint32_t ACours) const;
    TypeListeCardinal
    ProfesseursPrevisionnelsSansSouhaitDeAlignementMatiere(uint32_t AAlignementMatiere,
                                                           bool &AAvecSouhait) const;
    TypeListeCardinal ProfesseursPrevisionnelsDeServicePrevisionnel(uint32_t AService) const;
    TypeEnsembleCardinal ProfesseursPrevisionnelsDeClassePrev(uint32_t AClasse) const;
    TypeEnsembleCardinal ProfesseursPrevisionnelsDeDiscipline(uint32_t ADiscipline,
                                                              bool AAvecFils) const;
    bool ProfesseursPrevisionnelsPartagentClasses(uint32_t AProfesseurA,
                                                  uint32_t AProfesseurB) const;
    uint32_t NiveauDeAlignementPrevisionnel(uint32_t AAlignement) const;
    TColor CouleurAlignementLibre(uint32_t ANiveau) const;
    uint32_t MatiereCommuneDesAlignements(std::span<const uint32_t> AAlignements) const;
    void HeuresProfesseur(TypeHeuresProfesseurPrev &AHeures, uint32_t AProfesseur, bool ARacines,
                          bool APropose, uint32_t ADiscipline) const;
    double TotalHeuresProfesseur(uint32_t AProfesseur, bool ARacines, bool APropose,
                                 uint32_t ADiscipline) const;

    // ---- Forecast services

    uint32_t EffectifCalculeServicePrevisionnel(uint32_t AService) const;
    bool EstEffectifServicePrevisionnelConforme(uint32_t AService) const;
    TypeEnsembleCardinal ServicesPrevisionnelsConformesDeClassePrev(uint32_t AClasse) const;
    TypeEnsembleCardinal ServicesPeresClasseEntiereDeClassePrev(uint32_t AClasse) const;
    TypeEnsembleCardinal MEFsDeServicePrevisionnel(uint32_t AService) const;
    TypeEnsembleCardinal MEFsDeStructurePRV(uint32_t AStructurePRV) const;
    bool StructurePRVDeRelationMatiereMEF(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                          uint32_t &AStructurePRV) const;
    TypeModaliteDElection ModaliteDeMatiereDansClassePrev(uint32_t AClasse,
                                                          uint32_t AMatiere) const;
    void ServicesEquivalentsDeMEF(TypeEnsembleCardinal &AServices, uint32_t AMEF, uint32_t AMatiere,
                                  double ADureeClasse, double ADureeReduite, double ADureeDedoublee,
                                  bool AAvecFils) const;
    TypeListeCardinal ServicesFils(uint32_t AService, bool ASansDesactives) const;
    TypeListeCardinal ServicesAlignesAvec(uint32_t AService) const;
    bool EstServicePrevisionnelAligne(uint32_t AService, bool &ASeulDansAlignementMatiere) const;
    // 0 for a row without teacher stands for the second placeholder teacher.
    TypeListeCardinal ProfesseursDeServicePrevisionnel(uint32_t AService, bool APropose,
                                                       bool &ADeuxProfesseursDedouble) const;
    TypeListeCardinal ProfesseursDeServicePrevisionnel(uint32_t AService, bool APropose) const;
    bool EstServiceDedoubleADeuxProfesseurs(uint32_t AService, bool APropose) const;
    uint32_t EffectifServicesDeMEFs(uint32_t AClasse, uint32_t AMatiere,
                                    std::span<const uint32_t> AMEFs) const;
    TypeEnsembleCardinal MEFsDesServicesDeClassePrevEtMatiere(uint32_t AClasse,
                                                              uint32_t AMatiere) const;
    bool EstClassePrevDeMEFRetenu(uint32_t AClasse) const;

    // ---- Structures of forecast classes

    uint32_t EffectifStructureClassePrev(uint32_t AStructure) const;
    bool EstStructureMultiServices(uint32_t AStructure) const;
    double DureeStructure(uint32_t AStructure) const;
    uint32_t PonderationStructure(uint32_t AStructure) const;
    uint32_t MatiereStructure(uint32_t AStructure) const;
    TypeModaliteDElection ModaliteStructure(uint32_t AStructure) const;
    TypeEnsembleCardinal ClassesDeStructure(uint32_t AStructure) const;
    TypeEnsembleCardinal NiveauxDeStructure(uint32_t AStructure) const;
    QString LibelleClassesStructure(uint32_t AStructure, uint32_t &AEffectif) const;
    TypeEnsembleCardinal StructuresDeDiscipline(uint32_t ADiscipline) const;
    uint32_t EffectifClassePrevDuService(uint32_t AService) const;
    uint32_t EffectifParGroupeMinimumServicePrevisionnel(uint32_t AService) const;
    TypeEnsembleCardinal MEFsDuServicePereRacine(uint32_t AService) const;
    uint32_t EffectifParClasseMinimumServicePrevisionnel(uint32_t AService) const;
    uint32_t CapaciteStructureClassePrev(uint32_t AStructure) const;
    bool EstStructureClasseEntiere(uint32_t AStructure) const;
    bool EstStructureClassePleine(uint32_t AStructure) const;
    bool SontServicesRegroupables(std::span<const uint32_t> AServices,
                                  TypeGenreDureePrev AGenre) const;
    bool SontStructuresRegroupables(uint32_t AStructure1, uint32_t AStructure2) const;
    bool OntStructuresMemesNiveaux(uint32_t AStructure1, uint32_t AStructure2) const;
    bool SontStructuresToutesRegroupables(std::span<const uint32_t> AStructures) const;
    TypeEnsembleCardinal StructuresRegroupablesAvec(uint32_t AStructure) const;
    // AGenre: 0 computed from the classes or the split, 1 fixed by the user, 2 a ratio.
    double NombreStructuresClassePrev(uint32_t AStructure, uint8_t &AGenre) const;
    uint32_t NombreStructuresEntierClassePrev(uint32_t AStructure, uint8_t &AGenre) const;
    double BesoinStructure(uint32_t AStructure) const;
    double BesoinGroupesStructures(const TypeEnsembleCardinal &AStructures,
                                   TypeGenreDureePrev AGenre, bool APondere,
                                   int32_t &ANombre) const;
    double BesoinStructures(const TypeEnsembleCardinal &AStructures, bool APondere,
                            int32_t &ANombreClasses, int32_t &ANombreReduites) const;
    double BesoinStructures(const TypeEnsembleCardinal &AStructures, bool APondere) const;
    bool EstServicePrevisionnelDeMEFRetenu(uint32_t AService) const;
    bool EstStructureDeMEFRetenu(uint32_t AStructure) const;

    // ---- Forecast structures by level

    uint32_t EffectifStructurePRV(uint32_t AStructurePRV) const;
    uint32_t EffectifParClasseMinimumStructurePRV(uint32_t AStructurePRV) const;
    uint32_t EffectifParGroupeMinimumStructurePRV(uint32_t AStructurePRV) const;
    // Raises EExceptionArticleInexistant for an absent structure, and for a relation whose
    // MEF is missing.
    bool EstMatiereStructurePRVAuNiveau(uint32_t AStructurePRV) const;
    bool EstStructurePRVDeMEFRetenu(uint32_t AStructurePRV) const;

    // ---- Discipline balance

    void BilanDiscipline(TypeBilanDiscipline &ABilan, uint32_t ADiscipline, bool AParClasses) const;

private:
    // The rows under ALigne, itself left out; the row alone when it has none.
    TypeEnsembleCardinal LignesOuDescendants(uint32_t ALigne) const;
    bool EstNiveauRetenu(uint32_t ANiveau) const;
    bool EstMEFRetenu(uint32_t AMEF, bool &AHorsListe) const;
    bool UnMEFRetenu(const TypeEnsembleCardinal &AMEFs) const;
    bool EstDisciplineValide(uint32_t ADiscipline) const;
    double DureeDeGenre(const TypeServicePrevisionnel &AService, TypeGenreDureePrev AGenre) const;
    TCardinalDynArray ServicesDeStructure(uint32_t AStructure) const;
    const TypeServicePrevisionnel *PremierService(uint32_t AStructure) const;
    TypeEnsembleCardinal MEFsDesRelations(const TCardinalDynArray &ARelations) const;
    double BesoinRegroupe(const TypeEnsembleCardinal &AStructures, bool APondere) const;

    TXiCoursPrevisionnel &FCours;
    TXiPonderation &FPonderations;
    TXiServicePrevisionnel &FServices;
    TXiProfesseurPrevisionnel &FLignes;
    TXiRelationProfesseurPrevisionnel &FRelationsLignes;
    TXiAlignementMatierePrevisionnel &FAlignementsMatiere;
    TXiClassePrev &FClasses;
    TXiRelationClassePrevMEF &FClassesMEF;
    TXiRelationServicePrevisionnelMatiereMEF &FServicesMatiereMEF;
    TXiRelationMatiereMEF &FMatieresMEF;
    TXiMEF &FMEFs;
    TXiStructurePRV &FStructuresPRV;
    TXiDiscipline &FDisciplines;
    TXiProfesseur &FProfesseurs;
    TXiMatiere &FMatieres;
    TXiStructureClassePrev &FStructures;
    TXiRelationStructureServiceClassePrev &FStructuresServices;
    TXiAlignementPrevisionnel &FAlignements;
    TXiRelationStructureMatiereMEF &FStructuresPRVMatiereMEF;
    TXiRelationServicesPrevisionnels &FRelationsServices;
    TXiRelationProfesseurDiscipline &FProfesseursDisciplines;
    TXiNiveau &FNiveaux;
    TXiRelationDisciplineStructurePRV &FDisciplinesStructuresPRV;
    [[maybe_unused]] TXiRelationProfAHE &FAHE;
    TRequetesProfesseur &FRequetesProfesseur;
    TParametresGrille &FGrille;
    TParametresRessources &FRessources;
};
