/*
 * Declares the rows attaching supervisors to internships, along with their table and its queries.
 * Each row carries a rank and an appreciation that belong to the pair, not to the supervisor in
 * general. Some queries return relation numbers, from which the rank and appreciation can be read,
 * and others return supervisor or internship numbers directly.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/MaitreDeStage.h"
#include "school/stages/Stage.h"

#include <QString>
#include <cstdint>

// A supervisor of an internship, with his rank and his appreciation.
struct TypeRelationStageMaitreDeStage {
    uint32_t Ident;
    uint32_t NumeroStage;         // never 0
    uint32_t NumeroMaitreDeStage; // never 0
    QString Appreciation;
    // Nothing here makes it unique within an internship, so code that needs one supervisor per
    // rank must check for it.
    int32_t OrdreHierarchique; // rank within the internship
};
// The constructor and DeclarerReferencements name some of these fields by string and must follow a
// renaming.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationStageMaitreDeStage, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroStage), TAV_CHAMP(NumeroMaitreDeStage),
                             TAV_CHAMP(Appreciation), TAV_CHAMP(OrdreHierarchique))

class TXiRelationStageMaitreDeStage_Base : public TXiClientServeur<TypeRelationStageMaitreDeStage> {
    TAV_CLASSE_XI(TXiRelationStageMaitreDeStage_Base, TXiClientServeur_)
public:
    // Both tables are kept by reference and must outlive this one.
    TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage &AMaitres, TXiStage &AStages);
    void DeclarerReferencements() override;

protected:
    TXiMaitreDeStage &FMaitres;
    TXiStage &FStages;
    using TIndex = TIndexComparaison<TypeRelationStageMaitreDeStage>;
    // Covers the pair, and lists an internship's supervisors by number.
    TIndex *FIndexStageMaitre; // unique
    // The first searches from the supervisor. The second sorts an internship's rows by rank and
    // also finds the row at a given rank.
    TIndex *FIndexMaitreStage, *FIndexStageOrdre;
};

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
    TAV_CLASSE_XI(TXiRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage_Base)
public:
    using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;

    // 0 when none.
    uint32_t NumeroRelationStageMaitre(uint32_t AStage, uint32_t AMaitre) const;
    // By rank.
    TCardinalDynArray NumerosRelationsDeStageMaitre(uint32_t AStage) const;
    // By supervisor number.
    TCardinalDynArray MaitresDeStageDeStage(uint32_t AStage) const;
    // By internship number.
    TCardinalDynArray StagesDeMaitreDeStage(uint32_t AMaitre) const;
    // By rank.
    TCardinalDynArray MaitresDeStageParOrdre(uint32_t AStage) const;
    // 0 when none.
    uint32_t NumeroRelationMaitreAOrdre(uint32_t AStage, int32_t AOrdre) const;
};
