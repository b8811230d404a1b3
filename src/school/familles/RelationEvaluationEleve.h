/*
 * Declares the table that links a pupil to an evaluated item and to the acquisition level obtained
 * on it. A row names its item through a row of the TXiRelationEvaluationSousItem table and stores
 * neither the evaluation nor the competence. Questions about an evaluation, its kind or a
 * competence therefore need that second table as well as this one. The base class keeps the linked
 * tables and the indexes, and the derived class adds the queries.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/NiveauDAcquisition.h"

#include <QString>
#include <cstdint>

// The level one pupil obtained on one evaluated item.
struct TypeRelationEvaluationEleve {
    uint32_t Ident;
    // Number of a TypeRelationEvaluationSousItem row, not of an evaluation or of a sub-item. The
    // evaluation, its kind and the element are fields of that row.
    uint32_t NumeroRelationEvaluationSousItem; // required
    uint32_t NumeroEleve;                      // required
    uint32_t NumeroNiveauDAcquisition;         // 0 = none
    TDateTime DateEvaluation;
    QString Observation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEvaluationEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRelationEvaluationSousItem), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroNiveauDAcquisition), TAV_CHAMP_DATE(DateEvaluation),
                             TAV_CHAMP(Observation))

class TXiRelationEvaluationEleve_Base : public TXiClientServeur<TypeRelationEvaluationEleve> {
    TAV_CLASSE_XI(TXiRelationEvaluationEleve_Base, TXiClientServeur_)
public:
    TXiRelationEvaluationEleve_Base(TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux,
                                    TXiRelationEvaluationSousItem &ARelations);

    void DeclarerReferencements() override;

protected:
    // Held by reference, so the three linked tables must outlive this one.
    TXiEleve &FEleves;
    TXiNiveauDAcquisition &FNiveaux;
    TXiRelationEvaluationSousItem &FRelations;
    TIndexComparaison<TypeRelationEvaluationEleve> *FIndexRelationEleve; // unique
    TIndexComparaison<TypeRelationEvaluationEleve> *FIndexEleveRelation;
    TIndexComparaison<TypeRelationEvaluationEleve> *FIndexNiveau;
};

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
    TAV_CLASSE_XI(TXiRelationEvaluationEleve, TXiRelationEvaluationEleve_Base)
public:
    using TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base;

    // Gives a single number rather than a list, which supposes at most one row for a given item
    // and pupil.
    uint32_t NumeroDeCle(uint32_t ARelation, uint32_t AEleve) const;
    // In index order.
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsDeNiveauDAcquisition(uint32_t ANiveau) const;
    TCardinalDynArray RelationsDeRelationESI(uint32_t ARelation) const;
    TypeEnsembleCardinal ElevesDeRelation(uint32_t ARelation) const;
    // The evaluated items of the pupil's rows, in index order.
    TCardinalDynArray RelationsESIDEleve(uint32_t AEleve) const;
    // The rows of every item of the evaluation, item by item, without repeats.
    TCardinalDynArray LignesDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                        uint32_t AEvaluation) const;
    // The pupils with a row on any item of a current evaluation.
    TypeEnsembleCardinal ElevesDeEvaluation(uint32_t AEvaluation) const;
    // Takes an item relation and a pupil, while the DeLigne methods below take the number of a row
    // of this table. All are plain uint32_t, so the compiler will not notice a mix-up.
    uint32_t NiveauDAcquisition(uint32_t ARelation, uint32_t AEleve) const;
    uint32_t NiveauDAcquisitionDeLigne(uint32_t ALigne) const;
    uint32_t NumeroEleveDeLigne(uint32_t ALigne) const;
    uint32_t RelationESIDeLigne(uint32_t ALigne) const;
    uint32_t CompetenceDeLigne(uint32_t ALigne) const;
    uint32_t EvaluationDeLigne(uint32_t ALigne) const;
    // The kind is not a field of the pupil's row; it belongs to the linked item relation.
    TypeEnsembleCardinal RelationsDEleveDeGenre(uint32_t AEleve,
                                                TypeGenreEvaluation AGenreEvaluation) const;
    TypeEnsembleCardinal EvaluationsDEleve(uint32_t AEleve,
                                           TypeGenreEvaluation AGenreEvaluation) const;
    // One row of that level belongs to an item of a current evaluation.
    bool NiveauUtiliseParEvaluationCourante(uint32_t ANiveau) const;
};
