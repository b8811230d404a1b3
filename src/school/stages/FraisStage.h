/*
 * Declares a cost row that links an internship, a kind of cost and an optional currency, and the
 * table that queries such rows. The base class keeps the three referenced tables and the indexes;
 * the derived class adds the lookups.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/stages/Devise.h"
#include "school/stages/NatureFrais.h"
#include "school/stages/Stage.h"

#include <cstdint>

// The amount of one kind of cost for one internship.
struct TypeFraisStage {
    uint32_t Ident;
    uint32_t NumeroStage;       // never 0
    uint32_t NumeroNatureFrais; // never 0
    // The amount is expressed in the row's own currency, so sorting by it compares bare numbers
    // across currencies.
    double Montant;
    uint32_t NumeroDevise; // 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFraisStage, TAV_CHAMP(Ident), TAV_CHAMP(NumeroStage),
                             TAV_CHAMP(NumeroNatureFrais), TAV_CHAMP(Montant),
                             TAV_CHAMP(NumeroDevise))

class TXiFraisStage_Base : public TXiClientServeur<TypeFraisStage> {
    TAV_CLASSE_XI(TXiFraisStage_Base, TXiClientServeur_)
public:
    TXiFraisStage_Base(TXiDevise &ADevises, TXiNatureFrais &ANatures, TXiStage &AStages);
    void DeclarerReferencements() override;

protected:
    // The table holds references to these three tables without owning them, so they must outlive
    // it.
    TXiDevise &FDevises;
    TXiNatureFrais &FNatures;
    TXiStage &FStages;
    using TIndex = TIndexComparaison<TypeFraisStage>;
    // Uniqueness allows one row per internship and kind of cost.
    TIndex *FIndexStageNature; // unique
    TIndex *FIndexNatureMontantDecroissant, *FIndexDevise;
};

class TXiFraisStage : public TXiFraisStage_Base {
    TAV_CLASSE_XI(TXiFraisStage, TXiFraisStage_Base)
public:
    using TXiFraisStage_Base::TXiFraisStage_Base;

    // 0 when none.
    uint32_t NumeroFraisDeStageEtNature(uint32_t AStage, uint32_t ANature) const;
    // The highest amount first.
    TCardinalDynArray NumerosFraisDeNature(uint32_t ANature) const;
    // By kind of cost.
    TCardinalDynArray NumerosFraisDeStage(uint32_t AStage) const;
};
