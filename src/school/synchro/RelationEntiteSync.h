#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiEntiteSync;

// One parent-child link between synchronised entities. The table only stores the links:
// its callers walk the hierarchy.
struct TypeRelationEntiteSync {
    uint32_t Ident;
    uint32_t NumeroEntiteSyncMere;
    uint32_t NumeroEntiteSyncFille; // with the parent, unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEntiteSync, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEntiteSyncMere), TAV_CHAMP(NumeroEntiteSyncFille))

class TXiRelationEntiteSync_Base : public TXiClientServeur<TypeRelationEntiteSync> {
    TAV_CLASSE_XI(TXiRelationEntiteSync_Base, TXiClientServeur_)
public:
    explicit TXiRelationEntiteSync_Base(TXiEntiteSync &AEntites);
    void DeclarerReferencements() override;

protected:
    TXiEntiteSync &FEntites;
    TIndexComparaison<TypeRelationEntiteSync> *FIndexMereFille; // unique
    TIndexComparaison<TypeRelationEntiteSync> *FIndexFille;
};

class TXiRelationEntiteSync : public TXiRelationEntiteSync_Base {
    TAV_CLASSE_XI(TXiRelationEntiteSync, TXiRelationEntiteSync_Base)
public:
    using TXiRelationEntiteSync_Base::TXiRelationEntiteSync_Base;

    // The links to the entity's children, by child number.
    TCardinalDynArray RelationsDeMere(uint32_t AMere) const;
    // The links to the entity's parents.
    TCardinalDynArray RelationsDeFille(uint32_t AFille) const;
};
