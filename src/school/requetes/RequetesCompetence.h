#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/systeme/ProduitOrlek.h"
#include "school/notation/CategorieCompetence.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/GenreEvaluation.h"
#include "school/notation/GenreReferentiel.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

class TParametresAnnee;
class TRequetesAutorisation;
class TRequetesCalculMoyenne;
class TRequetesCompetenceEleve;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiAppreciationBulletinCompetence;
class TXiBulletin;
class TXiClasse;
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiEleve;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiInfosBrevetEleve;
class TXiLienSocle;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPeriodeNotation;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationClassePP;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationNiveauPalier;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiRelationPersonnelRessource;
class TXiService;
class TXiSousItem;
struct TypeEvaluation;

// The competence grids: whether a stage's grid may be deleted and why not, whether
// evaluations or validations already use a grid, which classes and pupils a grid concerns,
// who may validate a pillar, which grading periods an evaluation may belong to and whether
// its period is closed, the default order of an evaluation's items, whether a stage's
// digital-skills grid follows the current official texts, and the code of a new sub-item.
// A grid is what a stage holds through its stage–referential links. Reads only.
class TRequetesCompetence : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCompetence, TRequetesViVUR)
public:
    // The sort record of one evaluation–item row.
    struct TypeRelationESI {
        uint32_t Numero = 0;
        TypeReferentielEtendu Referentiel;
        int32_t RangPalier = 0;
        int32_t RangReferentiel = 0;
        int32_t OrdreElement = 0;
        int32_t OrdreCompetence = 0;
        int32_t OrdreSousItem = 0;
    };

    // The year block, the class, level, teaching-team, pupil, common-base,
    // acquisition-level, average, report-card-appreciation and report-card tables and queries
    // are taken so that the base makes them first; the operations here do not read them.
    TRequetesCompetence(
        TParametresAnnee &AAnnee, TXiPalier &APaliers, TXiPilierDeCompetence &APiliers,
        TXiElementPilierDeCompetence &AElements,
        TXiRelationPalierPilierDeCompetence &APaliersPiliers, TXiCompetence &ACompetences,
        TXiSousItem &ASousItems, TXiClasse &AClasses, TXiNiveau &ANiveaux,
        TRequetesEleve &ARequetesEleve, TRequetesGroupe &ARequetesGroupe,
        TXiRelationClassePilierDeCompetence &AClassesPiliers,
        TXiRelationElevePilierDeCompetence &AElevesPiliers, TXiEvaluation &AEvaluations,
        TXiRelationEvaluationSousItem &AItems, TXiEvaluationHistorique &AHistoriques,
        TXiRelationEvaluationEleve &AResultats, TXiService &AServices,
        TXiMetaMatiere &AMetaMatieres, TRequetesAutorisation &AAutorisation,
        TXiInfosBrevetEleve &ABrevets, TRequetesServiceNotation &AServiceNotation,
        TRequetesEquipePedagogique &AEquipes, TXiRelationPersonnelRessource &APersonnelsRessources,
        TXiRelationClassePP &AClassesPP, TXiPeriodeNotation &APeriodes, TXiMatiere &AMatieres,
        TXiRelationPeriodeNotationClasse &APeriodesClasses,
        TXiRelationPeriodeNotationService &APeriodesServices, TXiEleve &AEleves,
        TRequetesCompetenceEleve &ACompetenceEleve, TXiLienSocle &ALiensSocle,
        TXiNiveauDAcquisition &ANiveauxDAcquisition, TRequetesCalculMoyenne &ACalculMoyenne,
        TXiRelationNiveauPalier &ANiveauxPaliers, TXiAppreciationBulletinCompetence &AAppreciations,
        TXiBulletin &ABulletins);

    // --- grids, classes and levels ---
    // The category of a stage–referential link; Aucune for an absent link.
    TypeCategorieCompetence CategorieDeRelation(uint32_t ARelation) const;
    // The links of every stage of the level, former-base and uncategorised ones left out;
    // ascending, without repeats.
    TCardinalDynArray RelationsPalierPilierDuNiveau(uint32_t ANiveau) const;
    // The stage–referential link matching each class–referential link of the class whose
    // genre is asked for; empty for class 0.
    TypeEnsembleCardinal RelationsPalierPilierDeClasse(uint32_t AClasse, bool APiliers,
                                                       bool AMetaMatieres) const;
    // The class–referential links of the pillar, whatever the stage, of each class of the
    // group, class after class.
    TCardinalDynArray RelationsClassePilierDuGroupe(uint32_t AGroupe, uint32_t APilier) const;
    bool GroupeAPilier(uint32_t AGroupe, uint32_t APilier) const {
        return !RelationsClassePilierDuGroupe(AGroupe, APilier).isEmpty();
    }
    bool ClasseAReferentiel(uint32_t AClasse, const TypeReferentiel &AReferentiel,
                            uint32_t APalier) const;
    // One class of the group is linked to the referential for the stage.
    bool GroupeAReferentiel(uint32_t AGroupe, const TypeReferentiel &AReferentiel,
                            uint32_t APalier) const;
    // The pupils of the class over the year when it is linked to the referential for the
    // stage; empty otherwise.
    TCardinalDynArray ElevesDeClasseAvecReferentiel(uint32_t AClasse,
                                                    const TypeReferentiel &AReferentiel,
                                                    uint32_t APalier) const;
    // A class or a group; false for other genres and number 0.
    bool RessourceAReferentiel(TypeGenreRessource AGenre, uint32_t ARessource,
                               const TypeReferentielEtendu &AReferentiel) const;
    bool EstReferentielLVE(const TypeReferentiel &AReferentiel) const;
    // The modern-language pillars, then the modern-language meta-subjects, as asked.
    QList<TypeReferentiel> ReferentielsLVE(bool APiliers, bool AMetaMatieres) const;

    // --- evaluations and their items ---
    // The current evaluations made on the class (and, with AAvecGroupes, on its groups) that
    // evaluate a sub-item, then a competence, then an element of the referential at the stage.
    // ASurSousItem is set only when a sub-item row is found first.
    bool EvaluationsPortentSurReferentiel(uint32_t APalier, const TypeReferentiel &AReferentiel,
                                          uint32_t AClasse, bool AAvecGroupes,
                                          bool &ASurSousItem) const;
    // Over the classes linked to the referential for the stage, stopping at the first one
    // whose evaluations touch a sub-item.
    bool ClassesAvecEvaluationsSurReferentiel(uint32_t APalier, const TypeReferentiel &AReferentiel,
                                              bool &ASurSousItem) const;
    // Those without any evaluation–item row, in their order.
    TCardinalDynArray EvaluationsSansElement(TypeGenreEvaluation AGenre,
                                             std::span<const uint32_t> AEvaluations) const;
    bool EvaluationPorteSurReferentielLVE(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const;
    // Made by a staff member (or, archived, by a former staff member); false when absent.
    bool EstEvaluationDePersonnel(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const;
    // A staff member's evaluation: its class, or its group's classes; a teacher's: its
    // service's classes. Empty when absent.
    TypeEnsembleCardinal ClassesDeLEvaluation(uint32_t AEvaluation) const;
    // A staff member's evaluation concerns only a class he is linked to or a group he
    // belongs to; then, as any evaluation, a class or group linked to one of its items'
    // referentials for their stage. False for number 0.
    bool EvaluationConcerneRessource(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                     TypeGenreRessource AGenreRessource, uint32_t ARessource) const;
    // The archived evaluations' item rows on the referential at the stage that evaluated a
    // pupil of ElevesDeClasseAvecReferentiel.
    TypeEnsembleCardinal RelationsEvaluationSousItemDeClasse(uint32_t AClasse,
                                                             const TypeReferentiel &AReferentiel,
                                                             uint32_t APalier) const;
    // For an archived evaluation's item row: the result rows of the class's pupils linked to
    // its referential; empty otherwise.
    TypeEnsembleCardinal RelationsEvaluationEleveDeClasse(uint32_t AClasse,
                                                          uint32_t ARelation) const;
    // For an archived evaluation's item row: the classes over the year of its evaluated
    // pupils, kept when linked to the referential for the stage.
    TypeEnsembleCardinal ClassesEvalueesSurRelation(uint32_t ARelation,
                                                    const TypeReferentiel &AReferentiel,
                                                    uint32_t APalier) const;
    TypeEnsembleCardinal ClassesDeLigneEvaluation(const TypeEvaluation &ALigne) const;
    // By stage rank, referential genre and rank, element, competence and sub-item order;
    // fewer than two rows come back unchanged.
    TCardinalDynArray
    TrierParDefautLesRelationsEvaluationSousItem(std::span<const uint32_t> ARelations) const;
    // A pillar's own; an element's, competence's or sub-item's through its element. Empty for
    // number 0 and the other genres.
    TypeReferentiel ReferentielDElement(const TypeGenreElementCompetenceEtNumero &AElement) const;
    // With the stage of the element, competence or sub-item (0 for a pillar).
    TypeReferentielEtendu
    ReferentielEtenduDElement(const TypeGenreElementCompetenceEtNumero &AElement) const;

    // --- grid management ---
    // False with the reason when the grid is a default one, or pupils' validations or
    // evaluations use one of its referentials; otherwise true, with what the grid is
    // associated with.
    bool EstGrilleSupprimable(uint32_t APalier, QString &AMessage) const;
    // A pillar link with pupils' validations in the class (AExisteAvant as the pupil
    // queries give it), else evaluations of the class on the link's referential.
    bool EstRelationPalierPilierUtilisee(uint32_t ARelation, uint32_t AClasse,
                                         bool &AExisteAvant) const;
    // A positioned validation, or a reference from a table other than the diploma rows.
    bool EstRelationElevePilierUtilisee(uint32_t ARelation) const;
    // False only when a subject service, not a class part, of a modern language would take a
    // subject that is not one while pupils' pillar rows or evaluations on modern-language
    // referentials use it.
    bool PeutChangerMatiereDuService(uint32_t AService, uint32_t AMatiere) const;
    bool EstReferentielAncienSocle(const TypeReferentielEtendu &AReferentiel) const;
    // The digital-skills grid of the lycée and cycle 3 and 4 stages follows the current
    // official texts; true for every other stage.
    bool EstGrilleInfComAJour(uint32_t APalier) const;
    // "<pillar code>.<identifier the next sub-item will receive>".
    QString CodeNouveauSousItem(uint32_t APilier) const;

    // --- rights on pillars ---
    bool EstProfesseurDeLEleve(uint32_t AProfesseur, uint32_t AEleve) const;
    // ANumero is the callers' business: only its being 0 is read.
    bool ProfesseurPeutValiderDansClasse(uint32_t AProfesseur, uint32_t ANumero, uint32_t APilier,
                                         uint32_t AClasse,
                                         TypeGenreApplicationOrlek AGenreApplication) const;
    bool ProfesseurPeutValiderPilier(TypeGenreApplicationOrlek AGenreApplication,
                                     uint32_t AProfesseur, uint32_t ANumero, uint32_t APilier,
                                     uint32_t AEleve, uint32_t AClasse, bool AControleLVE,
                                     uint32_t AService) const;

    // --- grading periods of evaluations, in the periods' display order ---
    // The periods whose marks are closed in none of the classes.
    TCardinalDynArray PeriodesOuvertesDesClasses(std::span<const uint32_t> AClasses) const;
    TCardinalDynArray PeriodesOuvertesDeClasse(uint32_t AClasse) const;
    TCardinalDynArray PeriodesOuvertesDeGroupe(uint32_t AGroupe) const;
    // Of the service's classes, kept when active for the service.
    TCardinalDynArray PeriodesOuvertesDuService(uint32_t AService) const;
    // Of the evaluation's classes, kept when active for its service if it has one; empty for
    // an absent evaluation.
    TCardinalDynArray PeriodesPossiblesDeLEvaluation(uint32_t AEvaluation) const;
    // True for an absent evaluation; else whether its period is closed for marks in one of
    // its classes.
    bool EstEvaluationCloturee(uint32_t AEvaluation) const;
    // False without a class.
    bool EstLigneEvaluationCloturee(const TypeEvaluation &ALigne) const;
    bool UneEvaluationEstCloturee(std::span<const uint32_t> AEvaluations) const;

private:
    // Whether the evaluation's items bear on one of AReferentiels.
    bool PorteSurUnReferentiel(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                               const QList<TypeReferentiel> &AReferentiels) const;
    TCardinalDynArray PeriodesEnOrdre() const;
    TCardinalDynArray PeriodesActives(const TCardinalDynArray &APeriodes, uint32_t AService) const;
    bool EstPilierINFCOM(const TypeReferentiel &AReferentiel) const;
    TypeRelationESI RelationESI(uint32_t ARelation) const;

    TXiPalier &FPaliers;
    TXiPilierDeCompetence &FPiliers;
    TXiElementPilierDeCompetence &FElements;
    TXiRelationPalierPilierDeCompetence &FPaliersPiliers;
    TXiCompetence &FCompetences;
    TXiSousItem &FSousItems;
    TRequetesEleve &FRequetesEleve;
    TRequetesGroupe &FRequetesGroupe;
    TXiRelationClassePilierDeCompetence &FClassesPiliers;
    TXiRelationElevePilierDeCompetence &FElevesPiliers;
    TXiEvaluation &FEvaluations;
    TXiRelationEvaluationSousItem &FItems;
    TXiEvaluationHistorique &FHistoriques;
    TXiRelationEvaluationEleve &FResultats;
    TXiService &FServices;
    TXiMetaMatiere &FMetaMatieres;
    TRequetesAutorisation &FAutorisation;
    TXiInfosBrevetEleve &FBrevets;
    TRequetesServiceNotation &FServiceNotation;
    TXiRelationPersonnelRessource &FPersonnelsRessources;
    TXiRelationClassePP &FClassesPP;
    TXiPeriodeNotation &FPeriodes;
    TXiMatiere &FMatieres;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TXiRelationPeriodeNotationService &FPeriodesServices;
    TRequetesCompetenceEleve &FCompetenceEleve;
    TXiRelationNiveauPalier &FNiveauxPaliers;
};
