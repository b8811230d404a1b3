#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DatePeriode.h"
#include "school/types/GenreRessource.h"

#include <QList>
#include <cstdint>
#include <span>

class TInfosAcquisitions;
class TParametresAnnee;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiAffectationBulletinCompetence;
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiEleve;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiInfosBrevetEleve;
class TXiLienSocle;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPeriodeNotation;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationGroupeComposante;
class TXiRelationPalierPilierDeCompetence;
class TXiService;
class TXiSousItem;

// The answer of an earliest-date question that found nothing: 2^63, kept as a date and never
// turned into an integer.
inline constexpr TDateTime DatePremiereEvaluationAucune = 9223372036854775808.0;

// What a pupil's competence results say: when he was last or first really assessed (absent
// and not-assessed results left out) in a resource or outside some, which evaluations, result
// rows and evaluated items are his, whether a pillar is validated, and the tally of his
// levels. Only results of current evaluations count, except in the archived-items question.
// Reads only; every answer is built afresh from the tables.
class TRequetesCompetenceEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCompetenceEleve, TRequetesViVUR)
public:
    // The stage, subject, pupil, class-referential, diploma, report-card layout, common-base
    // and meta-subject tables are taken so that the base makes them first; nothing here reads
    // them.
    TRequetesCompetenceEleve(
        TParametresAnnee &AAnnee, TXiNiveauDAcquisition &ANiveaux, TXiPalier &APaliers,
        TXiPilierDeCompetence &APiliers, TXiRelationPalierPilierDeCompetence &APaliersPiliers,
        TXiElementPilierDeCompetence &AElements, TXiCompetence &ACompetences,
        TXiSousItem &ASousItems, TXiMatiere &AMatieres, TXiEleve &AEleves,
        TRequetesEleve &ARequetesEleve, TXiRelationElevePilierDeCompetence &AElevesPiliers,
        TXiRelationEleveElementPilier &AElevesElements,
        TXiRelationEleveCompetence &AElevesCompetences, TXiRelationEleveSousItem &AElevesSousItems,
        TXiEvaluation &AEvaluations, TXiRelationEvaluationSousItem &AItems,
        TXiRelationEvaluationEleve &AResultats,
        TXiRelationClassePilierDeCompetence &AClassesPiliers, TXiInfosBrevetEleve &ABrevets,
        TXiService &AServices, TXiEvaluationHistorique &AHistoriques,
        TXiRelationGroupeComposante &AComposantes, TRequetesServiceNotation &AServiceNotation,
        TRequetesGroupe &ARequetesGroupe, TXiPeriodeNotation &APeriodes,
        TXiAffectationBulletinCompetence &AAffectations, TXiLienSocle &ALiensSocle,
        TXiMetaMatiere &AMetaMatieres);

    // --- latest and earliest dates; spans include both ends, times of day counted ---
    // In the resource or in the groups linked to it: for a group those sharing a component
    // with it, for a class the groups its pupils were in while in it. 0.0 when none.
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const;
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime ADebut, TDateTime AFin) const;
    // In the groups holding each class part, over the pupil's time in the part.
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLesPartiesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> AParties, TDateTime ADebut,
        TDateTime AFin) const;
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime ADebut, TDateTime AFin) const;
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const;
    // Every resource: no evaluation resource has number 0.
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(uint32_t AEleve,
                                                                          TDateTime ADebut,
                                                                          TDateTime AFin) const {
        return DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
            AEleve, 0, TypeGenreRessource::Classe, ADebut, AFin);
    }
    // In a class other than AClasse or in a group outside AGroupes; 0.0 when none.
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveHorsClasseEtGroupesEntreLesDates(
        uint32_t AEleve, uint32_t AClasse, std::span<const uint32_t> AGroupes, TDateTime ADebut,
        TDateTime AFin) const;
    // DatePremiereEvaluationAucune when none.
    TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const;
    TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const;
    TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(uint32_t AEleve,
                                                                          TDateTime ADebut,
                                                                          TDateTime AFin) const {
        return DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
            AEleve, 0, TypeGenreRessource::Classe, ADebut, AFin);
    }

    // --- evaluations, results and evaluated items of a pupil ---
    // One entry per result, so an evaluation of several items repeats.
    TCardinalDynArray
    EvaluationsDEleveDansLaRessourceEntreLesDates(uint32_t AEleve, bool AAvecAbsents,
                                                  TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray EvaluationsDEleveDansLaRessourceEntreLesDatesAvecAbsents(
        uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut,
        TDateTime AFin) const {
        return EvaluationsDEleveDansLaRessourceEntreLesDates(AEleve, true, AGenre, ANumero, ADebut,
                                                             AFin);
    }
    TCardinalDynArray EvaluationsNonAbsDEleveDansLaRessourceEntreLesDates(uint32_t AEleve,
                                                                          TypeGenreRessource AGenre,
                                                                          uint32_t ANumero,
                                                                          TDateTime ADebut,
                                                                          TDateTime AFin) const {
        return EvaluationsDEleveDansLaRessourceEntreLesDates(AEleve, false, AGenre, ANumero, ADebut,
                                                             AFin);
    }
    // Repeats kept, in the order of the pupil's results.
    QList<TDateTime>
    DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(uint32_t AEleve,
                                                            std::span<const uint32_t> AGroupes,
                                                            TDateTime ADebut, TDateTime AFin) const;
    // Absent and not-assessed results included.
    TypeEnsembleCardinal ResultatsDEleveDansLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime ADebut, TDateTime AFin) const;
    // Every pupil's result rows of the evaluations of a group or a class.
    TypeEnsembleCardinal ResultatsDEvaluationsDeRessource(uint32_t ANumero,
                                                          TypeGenreRessource AGenre) const;
    // The items among ALiens of current evaluations (of APeriode unless 0) whose class or
    // group held the pupil over the evaluation's period and on its validation day.
    TypeEnsembleCardinal LiensConcernantEleve(std::span<const uint32_t> ALiens, uint32_t AEleve,
                                              uint32_t APeriode) const;
    TypeEnsembleCardinal LiensDEleveDuService(std::span<const uint32_t> ALiens, uint32_t AEleve,
                                              uint32_t AService, uint32_t APeriode) const;
    // Archived items only: those of the pupil whose archived evaluation is in the service's
    // subject.
    TypeEnsembleCardinal LiensHistoriquesDEleveDansMatiereDuService(uint32_t AEleve,
                                                                    uint32_t AService) const;
    bool EleveConcerneParEvaluation(uint32_t AEvaluation, uint32_t AEleve) const;
    // Every level, absent, not assessed and 0 included; with AAvecCoefficients each result
    // weighs its evaluation's coefficient, and one of weight 0 adds nothing.
    void AjouterAcquisitionsDEleve(uint32_t AEleve, TInfosAcquisitions &AInfos,
                                   bool AAvecCoefficients) const;

    // --- validations and services ---
    // A result of any level on the element, one of its competences or their sub-items.
    bool ExisteResultatDElement(uint32_t AElement) const;
    // False for a pillar not placed at the stage; a pillar result of level 0 does not count.
    bool ExisteValidationDuPilier(uint32_t APilier, uint32_t APalier) const;
    // A dated, positioned result of a pupil of the class from the year's first day on.
    // AExisteAvant tells whether one dated before the year was met before the walk ended.
    bool ExisteValidationDansClasse(uint32_t AClasse, uint32_t APalier, uint32_t APilier,
                                    bool &AExisteAvant) const;
    // For a modern-language pillar the pupil's language services, first 0 when asked and the
    // pair is no digital or former pillar; for any other pillar the single 0.
    TCardinalDynArray ServicesDEleveDuPilier(uint32_t APalier, uint32_t APilier, uint32_t AEleve,
                                             bool AAvecServiceVide) const;
    // With AGenre Classe (2), the first of the pupil's classes that is among ARessources.
    uint32_t PremiereClasseDEleveSurPeriode(uint32_t AEleve, uint8_t AGenre,
                                            std::span<const uint32_t> ARessources,
                                            const TypeDatePeriode &APeriode) const;

private:
    // What a result row brings to the walks: whether it is current, present and of a live
    // evaluation with a resource.
    struct TResultatLu {
        bool Courant = false;
        bool Present = false;
        bool AvecRessource = false;
        uint32_t Evaluation = 0;
        TypeGenreRessource Genre = TypeGenreRessource::Classe;
        uint32_t Ressource = 0;
        TDateTime Date = 0.0;
    };
    struct TNiveauxNonPresents {
        uint32_t Absent;
        uint32_t NonEvalue;
    };
    TNiveauxNonPresents NiveauxNonPresents() const;
    bool LireResultat(uint32_t ALigne, const TNiveauxNonPresents &ANiveaux,
                      TResultatLu &AResultat) const;
    // Mode 0 keeps the results in the resources of AGenreCherche, mode 1 those outside them,
    // any other mode none.
    void ParcourirEvaluationsDEleve(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                    TypeGenreRessource AGenreCherche, int32_t AMode,
                                    TDateTime ADebut, TDateTime AFin, TDateTime &AResultat,
                                    TDateTime (*ACombiner)(TDateTime, TDateTime)) const;
    TypeEnsembleCardinal GroupesLiesALaRessource(uint32_t ARessource, TypeGenreRessource AGenre,
                                                 TDateTime ADebut, TDateTime AFin) const;
    TDateTime DateDansLaRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                  TDateTime ADebut, TDateTime AFin, TDateTime AVide,
                                  TDateTime (*ACombiner)(TDateTime, TDateTime)) const;

    TParametresAnnee &FAnnee;
    TXiNiveauDAcquisition &FNiveaux;
    TXiPilierDeCompetence &FPiliers;
    TXiRelationPalierPilierDeCompetence &FPaliersPiliers;
    TXiElementPilierDeCompetence &FElements;
    TXiCompetence &FCompetences;
    TXiSousItem &FSousItems;
    TRequetesEleve &FRequetesEleve;
    TXiRelationElevePilierDeCompetence &FElevesPiliers;
    TXiRelationEleveElementPilier &FElevesElements;
    TXiRelationEleveCompetence &FElevesCompetences;
    TXiRelationEleveSousItem &FElevesSousItems;
    TXiEvaluation &FEvaluations;
    TXiRelationEvaluationSousItem &FItems;
    TXiRelationEvaluationEleve &FResultats;
    TXiService &FServices;
    TXiEvaluationHistorique &FHistoriques;
    TXiRelationGroupeComposante &FComposantes;
    TRequetesServiceNotation &FServiceNotation;
    TRequetesGroupe &FRequetesGroupe;
    TXiPeriodeNotation &FPeriodes;
};
