/*
 * Declares the record that gives a pupil bonus points in a service-period setting, and the table
 * class that finds such records from either side.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/types/Note.h"

#include <cstdint>

// A pupil's bonus points in one service-period setting.
struct TypeRelationEleveService {
    uint32_t Ident;
    uint32_t NumeroEleve;                          // required
    uint32_t NumeroRelationPeriodeNotationService; // required
    TypeNote Bonus;
};
// The bonus is described here but belongs to no index, so rows cannot be searched by it.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveService, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroRelationPeriodeNotationService), TAV_CHAMP(Bonus))

class TXiRelationEleveService_Base : public TXiClientServeur<TypeRelationEleveService> {
    // The constructor receives the two linked tables and builds the indexes that the derived class
    // reads.
    TAV_CLASSE_XI(TXiRelationEleveService_Base, TXiClientServeur_)
public:
    TXiRelationEleveService_Base(TXiEleve &AEleves, TXiRelationPeriodeNotationService &ARelations);

    void DeclarerReferencements() override;

protected:
    // Both tables are held by reference and must outlive this object.
    TXiEleve &FEleves;
    TXiRelationPeriodeNotationService &FRelations;
    TIndexComparaison<TypeRelationEleveService> *FIndexEleveRelation; // unique
    TIndexComparaison<TypeRelationEleveService> *FIndexRelationEleve;
};

class TXiRelationEleveService : public TXiRelationEleveService_Base {
    TAV_CLASSE_XI(TXiRelationEleveService, TXiRelationEleveService_Base)
public:
    using TXiRelationEleveService_Base::TXiRelationEleveService_Base;

    // In index order.
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    // Gives one row per pupil at most, since the pair is unique.
    TCardinalDynArray RelationsDeRelationPeriodeNotationService(uint32_t ARelation) const;
};
