/*
 * Declares the table that ties an evaluation to each item it evaluates, together with the queries
 * on it. Both ends of a row are a kind and a number, because evaluations and items each live in
 * several tables. The base class holds the linked tables and the indexes. The derived class uses
 * the indexes to find rows, then the linked tables to complete them. Queries return row numbers,
 * evaluation numbers or sets of referentials, and the row numbers can be passed back to the
 * methods ending in DeRelation.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/GenreEvaluation.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/SousItem.h"

#include <cstdint>

// An item (pillar element, competence or sub-item) that an evaluation, current or archived,
// evaluates, with its order and weight.
struct TypeRelationEvaluationSousItem {
    uint32_t Ident;
    // Selects the table in which NumeroEvaluation is read: change the two together, or the row
    // will point at an unrelated evaluation.
    TypeGenreEvaluation GenreEvaluation;
    uint32_t NumeroEvaluation; // required, in the genre's table
    // Plays the same part for NumeroElement, choosing between pillar elements, competences and
    // sub-items.
    TypeGenreElementCompetence GenreElement;
    uint32_t NumeroElement; // required, in the genre's table
    // Sort key within one evaluation. Equal values are allowed, since no unique index covers it.
    int32_t Ordre;
    // Weight of this item, distinct from the coefficient of the whole evaluation that
    // CoefficientEvaluationDeRelation returns.
    int32_t Coefficient;
};
// The indexes and references name these fields by string, so renaming one means changing those
// strings too; the compiler will not point them out.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEvaluationSousItem, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreEvaluation), TAV_CHAMP(NumeroEvaluation),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(NumeroElement), TAV_CHAMP(Ordre),
                             TAV_CHAMP(Coefficient))

class TXiRelationEvaluationSousItem_Base : public TXiClientServeur<TypeRelationEvaluationSousItem> {
    TAV_CLASSE_XI(TXiRelationEvaluationSousItem_Base, TXiClientServeur_)
public:
    TXiRelationEvaluationSousItem_Base(TXiCompetence &ACompetences,
                                       TXiElementPilierDeCompetence &AElements,
                                       TXiEvaluation &AEvaluations,
                                       TXiEvaluationHistorique &AEvaluationsHistoriques,
                                       TXiSousItem &ASousItems);

    void DeclarerReferencements() override;

protected:
    // The five linked tables are held by reference and must outlive this one.
    TXiCompetence &FCompetences;
    TXiElementPilierDeCompetence &FElements;
    TXiEvaluation &FEvaluations;
    TXiEvaluationHistorique &FEvaluationsHistoriques;
    TXiSousItem &FSousItems;
    // Key: evaluation kind and number, then element kind and number. Serves the lookup of one
    // exact row.
    TIndexComparaison<TypeRelationEvaluationSousItem> *FIndexEvaluationElement; // unique
    // Key: the element pair, then the evaluation pair. Searched with 2 fields for all evaluations
    // or 3 for one kind.
    TIndexComparaison<TypeRelationEvaluationSousItem> *FIndexElementEvaluation;
    // Key: the evaluation pair, then Ordre. The sorted lists and DernierOrdre depend on this field
    // order.
    TIndexComparaison<TypeRelationEvaluationSousItem> *FIndexEvaluationOrdre;
};

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
    TAV_CLASSE_XI(TXiRelationEvaluationSousItem, TXiRelationEvaluationSousItem_Base)
public:
    using TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base;

    // Starts a new row as an item of a current evaluation, with order 0 and weight 1. The
    // evaluation and element numbers are not set here, so the caller has to supply them.
    void ValeursParDefautDe(TypeRelationEvaluationSousItem &ARecord) const override;

    // Needs the full pair on both sides, since an element number without its kind is ambiguous.
    uint32_t NumeroRelation(TypeGenreEvaluation AGenreEvaluation, uint32_t AEvaluation,
                            TypeGenreElementCompetence AGenreElement, uint32_t AElement) const;
    // In index order.
    TCardinalDynArray RelationsDElement(const TypeGenreElementCompetenceEtNumero &AElement) const;
    // By Ordre, then article number.
    TCardinalDynArray RelationsDEvaluation(uint32_t AEvaluation,
                                           TypeGenreEvaluation AGenreEvaluation) const;
    // Takes its arguments in the opposite order to RelationsDEvaluation.
    TCardinalDynArray RelationsDEvaluationTriees(TypeGenreEvaluation AGenreEvaluation,
                                                 uint32_t AEvaluation) const;
    // 0 for an evaluation without items.
    int32_t DernierOrdre(TypeGenreEvaluation AGenreEvaluation, uint32_t AEvaluation) const;
    // False for an absent row as well as for a current evaluation.
    bool EstRelationHistorique(uint32_t ARelation) const;

    TypeGenreEvaluation GenreEvaluationDeRelation(uint32_t ARelation) const;
    uint32_t NumeroEvaluationDeRelation(uint32_t ARelation) const;
    int32_t OrdreDeRelation(uint32_t ARelation) const;
    // tGEC_ElementPilier for an absent row.
    TypeGenreElementCompetence GenreElementDeRelation(uint32_t ARelation) const;
    // An absent row gives a default-constructed pair.
    TypeGenreElementCompetenceEtNumero ElementDeRelation(uint32_t ARelation) const;
    // 0 unless the row evaluates a competence itself; a sub-item does not lead back to its
    // competence.
    uint32_t CompetenceDeRelation(uint32_t ARelation) const;
    // Returns false when no evaluation number is found, but still overwrites both output
    // parameters.
    bool EvaluationDeRelation(uint32_t ARelation, TypeGenreEvaluation &AGenre,
                              uint32_t &AEvaluation) const;
    // Of the item through the tree; empty for a pillar or an absent row.
    TypeReferentiel ReferentielDeRelation(uint32_t ARelation) const;
    // 0 for an absent row or for a kind that has no stage lookup.
    uint32_t PalierDeRelation(uint32_t ARelation) const;
    // Combines the two lookups above; either half may be empty.
    TypeReferentielEtendu ReferentielEtenduDeRelation(uint32_t ARelation) const;
    // Empty referentials left out.
    TypeEnsembleReferentiel ReferentielsDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                                    uint32_t AEvaluation) const;
    // With both a referential and a stage.
    TypeEnsembleReferentielEtendu
    ReferentielsEtendusDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                   uint32_t AEvaluation) const;
    // The current evaluation's service; 0 otherwise.
    uint32_t ServiceDeRelation(uint32_t ARelation) const;
    // 0 for an absent row; otherwise asks the current or the archived table according to the row's
    // kind.
    int32_t CoefficientEvaluationDeRelation(uint32_t ARelation) const;
    // Distinct, in order of first appearance.
    TCardinalDynArray EvaluationsDesRelations(const TCardinalDynArray &ARelations,
                                              TypeGenreEvaluation AGenreEvaluation) const;
    // Over the current evaluations of a group (genre Groupe) or a class (any other genre).
    TCardinalDynArray RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                           const TypeReferentiel &AReferentiel,
                                           uint32_t APalier) const;
    // Fixes the resource kind for RelationsDeRessource, so class and group numbers cannot be
    // confused at the call.
    TCardinalDynArray RelationsDeClasse(uint32_t AClasse, const TypeReferentiel &AReferentiel,
                                        uint32_t APalier) const;
    TCardinalDynArray RelationsDeGroupe(uint32_t AGroupe, const TypeReferentiel &AReferentiel,
                                        uint32_t APalier) const;
    // Rows of exactly this element, without those of the elements below it.
    // EvaluationsDElementEtDescendants does go down the tree.
    TypeEnsembleCardinal
    RelationsDElementDeGenre(TypeGenreEvaluation AGenreEvaluation,
                             const TypeGenreElementCompetenceEtNumero &AElement) const;
    TypeEnsembleCardinal RelationsDElements(TypeGenreEvaluation AGenreEvaluation,
                                            TypeGenreElementCompetence AGenreElement,
                                            const TCardinalDynArray &AElements) const;
    // The evaluations of the item and of the items below it in the tree.
    TypeEnsembleCardinal EvaluationsDElementEtDescendants(TypeGenreEvaluation AGenreEvaluation,
                                                          TypeGenreElementCompetence AGenreElement,
                                                          uint32_t AElement) const;
    // AElement is a pillar element number; the evaluations of its competences and sub-items are
    // included.
    TypeEnsembleCardinal EvaluationsCourantesDElement(uint32_t AElement) const;

private:
    // Handles a single element without descending; EvaluationsDElementEtDescendants calls it for
    // each node it visits.
    void AjouterEvaluationsDe(TypeGenreEvaluation AGenreEvaluation,
                              TypeGenreElementCompetence AGenreElement, uint32_t AElement,
                              TypeEnsembleCardinal &AEvaluations) const;
};
