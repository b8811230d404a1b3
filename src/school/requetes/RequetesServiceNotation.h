#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/etablissement/Coefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/TypesBrevet.h"

#include <cstdint>

class TParametresBrevet;
class TRequetesCoefficient;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesGroupe;
class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiAppreciationBulletinCompetence;
class TXiClasse;
class TXiCoefficientGeneral;
class TXiCours;
class TXiEleve;
class TXiEvaluation;
class TXiExamenScolaire;
class TXiGroupe;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiNiveauMaitriseEleveService;
class TXiNoteDEleve;
class TXiRelationClassePP;
class TXiRelationEleveService;
class TXiRelationEvaluationEleve;
class TXiRelationMatiereMatiereGEP;
class TXiRelationNiveauMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiRelationProfMetaMatiere;
class TXiService;
class TXiSousMatiere;
struct TypeService;

// The grading side of teaching services: which services a pupil follows over a span, the
// pupils, levels and teachers of a service, whether it holds marks or other assessment data,
// its meta-subject links; then how it is graded in each grading period, closures, homework
// locks, the default period and its coefficient. Reads only; an absent row gives 0, false or
// an empty answer.
class TRequetesServiceNotation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesServiceNotation, TRequetesViVUR)
public:
    // The exam, level, pupil, group, course, GEP-subject and principal-teacher tables and the
    // two course queries are taken so that the base makes them first; nothing here reads them.
    TRequetesServiceNotation(
        TXiClasse &AClasses, TXrEverer &ADevoirs, TXiService &AServices,
        TXiPeriodeNotation &APeriodes, TXiRelationDevoirService &ADevoirsServices,
        TRequetesEleve &ARequetesEleve, TRequetesGroupe &ARequetesGroupe, TParametresAnnee &AAnnee,
        TXiMatiere &AMatieres, TXiRelationEleveService &ABonus,
        TXiRelationPeriodeNotationService &AReglages,
        TXiRelationPeriodeNotationClasse &APeriodesClasses,
        TXiRelationProfMetaMatiere &AProfsMetaMatieres,
        TXiRelationNiveauMetaMatiere &ANiveauxMetaMatieres,
        TXiRelationNiveauPeriodeNotation &ANiveauxPeriodes, TXiMetaMatiere &AMetaMatieres,
        TParametresBrevet &ABrevet, TXiNoteDEleve &ANotes, TXiSousMatiere &ASousMatieres,
        TXiEleve &AEleves, TXiNiveau &ANiveaux, TXiExamenScolaire &AExamens,
        TRequetesCoefficient &ARequetesCoefficient, TXiCoefficientGeneral &ACoefficients,
        TXiGroupe &AGroupes, TRequetesCoursDEleve &ACoursDEleve,
        TRequetesCoursDeRessource &ACoursDeRessource, TXiCours &ACours, TXiEvaluation &AEvaluations,
        TXiRelationEvaluationEleve &AEvaluationsEleves, TXiAppreciation &AAppreciations,
        TXiAppreciationAnnuelle &AAppreciationsAnnuelles,
        TXiRelationMatiereMatiereGEP &AMatieresGEP,
        TXiAppreciationBulletinCompetence &AAppreciationsCompetences,
        TXiNiveauMaitriseEleveService &ANiveauxMaitrise, TXiRelationClassePP &AClassesPP);

    // --- services of pupils and classes ---
    // The class services of each class of the span, and the class parts of the pupil's groups
    // for his time in their class only; never a group service without class.
    TypeEnsembleCardinal ServicesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                        bool ASansHistoireDesArts) const;
    // With AParServicesFils, a service without class answers through its children.
    bool EstServiceDEleve(uint32_t AService, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                          bool ASansHistoireDesArts, bool AParServicesFils) const;
    bool EstServiceDEleveSurPeriode(uint32_t AService, uint32_t AEleve, uint32_t APeriode,
                                    bool AParServicesFils) const;
    TypeEnsembleCardinal ServicesMatiereDEleve(uint32_t AEleve, TDateTime ADebut,
                                               TDateTime AFin) const;
    TCardinalDynArray ServicesFilsDEleve(uint32_t AEleve, uint32_t AService) const;
    // The child the pupil followed last; between equal ends the earlier child.
    uint32_t ServiceFilsDEleve(uint32_t AEleve, uint32_t AService) const;
    uint32_t ServiceDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, uint32_t AService) const;
    uint32_t DerniereClasseDEleveDansService(uint32_t AEleve, uint32_t AService, uint32_t AClasse,
                                             TDateTime ADebut, TDateTime AFin) const;
    TypeEnsembleCardinal ServicesDeClasseDeMetaMatiere(uint32_t AClasse,
                                                       uint32_t AMetaMatiere) const;
    TypeEnsembleCardinal ServicesDEleveDeMetaMatiere(uint32_t AEleve, uint32_t AMetaMatiere,
                                                     uint32_t AClasse) const;
    TypeEnsembleCardinal ServicesDeClasseParMetaMatiere(uint32_t AClasse, uint32_t AMetaMatiere,
                                                        uint32_t AProfesseur) const;
    TypeEnsembleCardinal ServicesDEleveParMetaMatiere(uint32_t AEleve, uint32_t AMetaMatiere,
                                                      uint32_t AProfesseur, TDateTime ADebut,
                                                      TDateTime AFin,
                                                      bool ASansHistoireDesArts) const;
    TypeEnsembleCardinal ServicesLVEDEleve(uint32_t AEleve) const;
    bool EstServiceHistoireDesArts(uint32_t AService) const;
    bool EstEleveDuProfesseur(uint32_t AEleve, uint32_t AProfesseur) const;
    bool EstEleveDuProfesseurEnLVE(uint32_t AEleve, uint32_t AProfesseur) const;

    // --- pupils, levels and teachers of services ---
    TypeEnsembleCardinal ElevesDuService(uint32_t AService, TDateTime ADebut, TDateTime AFin) const;
    bool EleveSuitService(uint32_t AEleve, uint32_t AService, uint32_t AClasse, TDateTime ADebut,
                          TDateTime AFin) const;
    bool EleveSuitServiceADate(uint32_t AEleve, uint32_t AService, uint32_t AClasse,
                               TDateTime ADate) const {
        return EleveSuitService(AEleve, AService, AClasse, ADate, ADate);
    }
    // False unless the first is no class part and the second a group service.
    bool ServicesOntElevesCommuns(uint32_t AService1, uint32_t AService2) const;
    uint32_t NiveauDuService(uint32_t AService, bool AParClassesDuGroupe) const;
    TypeEnsembleCardinal NiveauxDuService(uint32_t AService) const;
    TypeEnsembleCardinal ClassesDuServiceMatiere(uint32_t AService) const;
    TCardinalDynArray ServicesDeMetaMatiereAuNiveau(uint32_t ANiveau, uint32_t AMetaMatiere) const;
    TypeEnsembleCardinal NiveauxDeMatiere(uint32_t AMatiere) const;
    TypeEnsembleCardinal NiveauxDeMetaMatiere(uint32_t AMetaMatiere) const;
    bool ProfesseurEnseigneMetaMatiereAuNiveau(uint32_t AProfesseur, uint32_t AMetaMatiere,
                                               uint32_t ANiveau) const;
    void ProfesseursDesSousServices(uint32_t AService, bool &AProfesseurPrincipalAbsent,
                                    bool &APlusieursProfesseurs,
                                    TypeEnsembleCardinal &AProfesseurs) const;
    bool ExisteServiceDeClasseDuGroupeAvecProfesseurs(uint32_t AGroupe, uint32_t AMatiere,
                                                      std::span<const uint32_t> AProfesseurs,
                                                      int32_t ANombre) const;
    uint32_t RelationNiveauMetaMatiereDuService(uint32_t AService) const;
    uint32_t RelationProfMetaMatiereDuService(uint32_t AService) const;
    uint32_t RelationProfMetaMatiereDuDevoir(uint32_t ADevoir, uint32_t &AService) const;

    // --- homework and pupils ---
    // The homework's link in the pupil's only class at its date; false when he has none or
    // several there.
    bool RelationDevoirServiceDEleve(uint32_t AEleve, uint32_t ADevoir, uint32_t &ARelation,
                                     TypeRelationDevoirService &ALigne) const;
    bool LireRelationDevoirServiceDEleve(uint32_t AEleve, uint32_t ADevoir,
                                         TypeRelationDevoirService &ALigne) const;
    uint32_t NumeroRelationDevoirServiceDEleve(uint32_t AEleve, uint32_t ADevoir) const;
    uint32_t ServiceDuDevoirPourEleve(uint32_t AEleve, uint32_t ADevoir) const;
    TypeGenreRessourceEtNumero RessourceDuDevoirPourEleve(uint32_t ADevoir, uint32_t AEleve) const;
    bool EstEleveDuDevoir(uint32_t ADevoir, uint32_t AEleve) const;

    // --- marks and assessment data ---
    bool ServiceADesNotes(uint32_t AService) const;
    TCardinalDynArray DevoirsNotesDuService(uint32_t AService) const;
    // An evaluation, homework, appreciation or yearly appreciation of the service, its
    // sub-services or its children.
    bool ServiceADesDonnees(uint32_t AService) const;
    // A datum of the service and those around it about a pupil outside the group's.
    bool ADesDonneesHorsGroupe(uint32_t AService, uint32_t AGroupe) const;

    // --- settings in grading periods ---
    uint32_t RelationDuServiceSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                         uint32_t AService) const;
    // Without setting row: false, false, 1, 1, 1 and no rounding.
    bool ParametresDuServiceSurPeriode(uint32_t AService, const TypeFiltrePeriodeNotation &AFiltre,
                                       bool &AUniquementNotesSupA10, bool &AMoyenneParSousMatiere,
                                       TypeCoefficient &ACoefficientService,
                                       TypeCoefficient &ACoefficientNoteHaute,
                                       TypeCoefficient &ACoefficientNoteBasse,
                                       TypeArrondi &AArrondi) const;
    TypeArrondi ArrondiDuServiceSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                           uint32_t AService) const;
    TypeCoefficient CoefficientNoteHauteSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                                   uint32_t AService) const;
    TypeCoefficient CoefficientNoteBasseSurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                                   uint32_t AService) const;
    bool UniquementNotesSupA10SurPeriode(const TypeFiltrePeriodeNotation &AFiltre,
                                         uint32_t AService) const;
    TypeArrondi ArrondiDuService(uint32_t AService) const;
    // A class part is judged on its father.
    bool EstPeriodeActiveDuService(uint32_t APeriode, uint32_t AService) const;
    // Whether the service is graded in the period: false for an absent service. Unless
    // ASansControlePeriodeActive, its setting row for the period must be active (period 0
    // always is; a class share of a group is judged by the group's own service); then the
    // period must be one of its class's, or, for a group service without class, of the class
    // of one of the services linked to it.
    bool PeriodeDeService(uint32_t APeriode, uint32_t AService,
                          bool ASansControlePeriodeActive) const;
    bool EstServiceActifSurPeriode(uint32_t AService,
                                   const TypeFiltrePeriodeNotation &AFiltre) const;
    TCardinalDynArray SousServicesActifsSurPeriode(uint32_t AService,
                                                   const TypeFiltrePeriodeNotation &AFiltre) const;
    int32_t NombreSousServicesActifsSurPeriode(uint32_t AService,
                                               const TypeFiltrePeriodeNotation &AFiltre) const {
        return int32_t(SousServicesActifsSurPeriode(AService, AFiltre).size());
    }
    int32_t NombrePeriodesOfficiellesActivesDuService(uint32_t AService) const;
    bool SontServicesActifsSurPeriode(uint32_t APeriode, uint32_t AService1, uint32_t AService2,
                                      bool AOrdre, bool &AActifs) const;
    bool EstMoyenneParSousMatiere(uint32_t AService, uint32_t APeriode) const;
    TCardinalDynArray RelationsPeriodesNonClotureesDuService(uint32_t AService) const;
    double BonusDEleve(uint32_t AEleve, uint32_t AService, uint32_t APeriode,
                       bool ASansControleBonus) const;

    // --- closures and homework ---
    // A closure takes effect once its date plus one day has passed; without date at once.
    bool EstNotationCloturee(uint32_t APeriode, uint32_t AService,
                             bool ASansControlePeriodeActive) const;
    bool EstAppreciationCloturee(uint32_t APeriode, uint32_t AService,
                                 bool ASansControlePeriodeActive) const;
    bool EstPeriodeCloturee(uint32_t APeriode, uint32_t AService,
                            bool ASansControlePeriodeActive) const {
        return EstNotationCloturee(APeriode, AService, ASansControlePeriodeActive) ||
               EstAppreciationCloturee(APeriode, AService, ASansControlePeriodeActive);
    }
    bool EstDevoirDansPeriodeCloturee(uint32_t ADevoir) const;
    bool EstRelationDevoirDansPeriodeCloturee(uint32_t ARelation) const;
    bool EstDevoirCloturePourEleve(uint32_t ADevoir, uint32_t AEleve) const;
    // 1 locked, plus 2 in a closed period.
    uint8_t EtatVerrouillageDevoir(uint32_t ADevoir) const;
    bool EstDevoirModifiable(uint32_t ADevoir) const {
        return EtatVerrouillageDevoir(ADevoir) == 0;
    }
    // AAutreGenre changes nothing: another genre of notation never passes the kind-2 test.
    bool EstDevoirDansFiltre(uint32_t ADevoir, const TypeFiltrePeriodeNotation &AFiltre,
                             uint32_t AClasse, bool AAvecClasseEtEleves, bool AAutreGenre) const;

    // --- default periods and coefficients ---
    uint32_t PeriodeParDefautDuService(uint32_t AClasse, uint32_t AService, TDateTime ADate) const;
    bool ChoisirPeriodeDuService(uint32_t &APeriode, TDateTime ADate, TypeGenreNotation AGenre,
                                 uint32_t AService, bool AAccepterCloturees) const;
    bool EstPeriodeModifiableHorsNiveau(uint32_t APeriode, uint32_t AClasse) const;
    uint32_t ServiceDeRattachement(uint32_t AService) const;
    // The attached service's subject in every case; a service without class takes its first
    // child with a row.
    TypeCoefficient CoefficientDuService(uint32_t AService, uint32_t APeriode, uint32_t ASimulation,
                                         uint32_t AJeu) const;
    uint32_t ServiceDeClasseDEleveSurPeriode(uint32_t AService, uint32_t AEleve,
                                             uint32_t APeriode) const;

private:
    TDateTime PremiereDate() const;
    TDateTime DerniereDate() const;
    bool MasquerHistoireDesArts(bool ASansHistoireDesArts) const;
    bool EstPeriodeDeLienDansFiltre(uint32_t ADevoir, uint32_t APeriode,
                                    const TypeRelationDevoirService &ALien,
                                    const TypeFiltrePeriodeNotation &AFiltre) const;
    bool EstClasseCloturee(uint32_t AClasse, uint32_t APeriode, bool AAppreciations) const;
    bool EstCloturee(uint32_t APeriode, uint32_t AService, bool ASansControle,
                     bool AAppreciations) const;
    // The active periods of the service's settings, in the periods' display order.
    TCardinalDynArray PeriodesActivesOrdonnees(uint32_t AService) const;
    TypeEnsembleCardinal ServicesExamines(uint32_t AService) const;
    bool EstServiceMatiereSansRattachement(uint32_t AService) const;
    bool AServicesRattaches(uint32_t AService) const;
    uint32_t PereSiPartie(uint32_t AService) const;

    TXiClasse &FClasses;
    TXrEverer &FDevoirs;
    TXiService &FServices;
    TXiPeriodeNotation &FPeriodes;
    TXiRelationDevoirService &FDevoirsServices;
    TRequetesEleve &FRequetesEleve;
    TRequetesGroupe &FRequetesGroupe;
    TParametresAnnee &FAnnee;
    TXiMatiere &FMatieres;
    TXiRelationEleveService &FBonus;
    TXiRelationPeriodeNotationService &FReglages;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TXiRelationProfMetaMatiere &FProfsMetaMatieres;
    TXiRelationNiveauMetaMatiere &FNiveauxMetaMatieres;
    TXiRelationNiveauPeriodeNotation &FNiveauxPeriodes;
    TXiMetaMatiere &FMetaMatieres;
    TParametresBrevet &FBrevet;
    TXiNoteDEleve &FNotes;
    TXiSousMatiere &FSousMatieres;
    TRequetesCoefficient &FRequetesCoefficient;
    TXiCoefficientGeneral &FCoefficients;
    TXiEvaluation &FEvaluations;
    TXiRelationEvaluationEleve &FEvaluationsEleves;
    TXiAppreciation &FAppreciations;
    TXiAppreciationAnnuelle &FAppreciationsAnnuelles;
    TXiAppreciationBulletinCompetence &FAppreciationsCompetences;
    TXiNiveauMaitriseEleveService &FNiveauxMaitrise;
};
