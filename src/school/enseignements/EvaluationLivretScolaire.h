/*
 * Declares the record linking a pupil, an item and an evaluation, with the table that holds it.
 * The base class owns the setup, meaning links and indexes, and the derived class offers lookups
 * in both directions: from pupil or item to rows, and from a row back to its pupil or item.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/enseignements/ItemLivretScolaire.h"

#include <cstdint>

// The evaluation of one pupil on one report-book item.
struct TypeEvaluationLivretScolaire {
    uint32_t Ident;
    uint32_t NumeroEleve;              // required
    uint32_t NumeroItemLivretScolaire; // required
    int32_t Evaluation;
};
// The names given here are the ones the index and reference declarations use as strings.
TAV_INFO_TYPE_ENREGISTREMENT(TypeEvaluationLivretScolaire, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroItemLivretScolaire), TAV_CHAMP(Evaluation))

class TXiEvaluationLivretScolaire_Base : public TXiClientServeur<TypeEvaluationLivretScolaire> {
    TAV_CLASSE_XI(TXiEvaluationLivretScolaire_Base, TXiClientServeur_)
public:
    TXiEvaluationLivretScolaire_Base(TXiEleve &AEleves, TXiItemLivretScolaire &AItems);

    void DeclarerReferencements() override;

protected:
    // References to the linked tables, which must therefore live longer than this table.
    TXiEleve &FEleves;
    TXiItemLivretScolaire &FItems;
    TIndexComparaison<TypeEvaluationLivretScolaire> *FIndexEleveItem; // unique
    TIndexComparaison<TypeEvaluationLivretScolaire> *FIndexItem;
};

class TXiEvaluationLivretScolaire : public TXiEvaluationLivretScolaire_Base {
    TAV_CLASSE_XI(TXiEvaluationLivretScolaire, TXiEvaluationLivretScolaire_Base)
public:
    using TXiEvaluationLivretScolaire_Base::TXiEvaluationLivretScolaire_Base;

    // Takes the pupil first and the item second; both are plain integers, so swapped arguments
    // still compile.
    uint32_t NumeroEvaluationDeItem(uint32_t AEleve, uint32_t AItem) const;
    TCardinalDynArray EvaluationsDeEleve(uint32_t AEleve) const;
    TCardinalDynArray EvaluationsDeItem(uint32_t AItem) const;
    uint32_t GetNumeroItem(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
};
