/*
 * Declares the link between a profession and an employment situation, together with its table. The
 * base class sets up two mirrored indexes and declares the references to both linked tables; the
 * derived class adds one query per direction. Results are numbers of link rows, which the caller
 * reads to reach the other side.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/Profession.h"
#include "school/familles/Situation.h"

#include <cstdint>

// A profession that belongs with an employment situation; one row per pair.
struct TypeRelationProfessionSituation {
    uint32_t Ident;
    uint32_t NumeroProfession; // required
    uint32_t NumeroSituation;  // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfessionSituation, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProfession), TAV_CHAMP(NumeroSituation))

class TXiRelationProfessionSituation_Base
    : public TXiClientServeur<TypeRelationProfessionSituation> {
    TAV_CLASSE_XI(TXiRelationProfessionSituation_Base, TXiClientServeur_)
public:
    TXiRelationProfessionSituation_Base(TXiProfession &AProfessions, TXiSituation &ASituations);

    void DeclarerReferencements() override;

protected:
    // References to tables owned elsewhere, which must live as long as this one.
    TXiProfession &FProfessions;
    TXiSituation &FSituations;
    TIndexComparaison<TypeRelationProfessionSituation> *FIndexProfessionSituation; // unique
    // Same fields in reverse order, for searches that start from the situation.
    TIndexComparaison<TypeRelationProfessionSituation> *FIndexSituationProfession;
};

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
    TAV_CLASSE_XI(TXiRelationProfessionSituation, TXiRelationProfessionSituation_Base)
public:
    using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;

    // By increasing situation, then profession.
    TCardinalDynArray RelationsDeProfession(uint32_t AProfession) const;
    // By increasing profession, since the situation is fixed.
    TCardinalDynArray RelationsDeSituation(uint32_t ASituation) const;
};
