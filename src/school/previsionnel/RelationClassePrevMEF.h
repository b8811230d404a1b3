#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>
#include <span>

class TXiClassePrev;
class TXiMEF;

// The pupils of one training level (MEF) a forecast class gathers.
struct TypeRelationClassePrevMEF {
    uint32_t Ident;
    uint32_t NumeroClassePrev;
    uint32_t NumeroMEF;
    uint32_t Effectif;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClassePrevMEF, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroClassePrev), TAV_CHAMP(NumeroMEF), TAV_CHAMP(Effectif))

class TXiRelationClassePrevMEF_Base : public TXiClientServeur<TypeRelationClassePrevMEF> {
    TAV_CLASSE_XI(TXiRelationClassePrevMEF_Base, TXiClientServeur_)
public:
    TXiRelationClassePrevMEF_Base(TXiClassePrev &AClassesPrev, TXiMEF &AMEFs);
    void DeclarerReferencements() override;

protected:
    TXiClassePrev &FClassesPrev;
    TXiMEF &FMEFs;
    // Unique: a level once per class.
    TIndexComparaison<TypeRelationClassePrevMEF> *FIndexClasseMEF;
    TIndexComparaison<TypeRelationClassePrevMEF> *FIndexMEFClasse;
};

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
    TAV_CLASSE_XI(TXiRelationClassePrevMEF, TXiRelationClassePrevMEF_Base)
public:
    using TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base;

    uint32_t NumeroRelationClassePrevMEF(uint32_t AClasse, uint32_t AMEF) const;
    // In index order.
    TCardinalDynArray RelationsDeClassePrev(uint32_t AClasse) const;
    TCardinalDynArray RelationsDeMEF(uint32_t AMEF) const;
    // Ascending.
    TCardinalDynArray MEFsDeClassePrev(uint32_t AClasse) const;
    TCardinalDynArray ClassesPrevDeMEF(uint32_t AMEF) const;
    // 0 without a link.
    uint32_t EffectifClassePrevMEF(uint32_t AClasse, uint32_t AMEF) const;
    uint32_t EffectifClassePrev(uint32_t AClasse) const;
    // The classes of each level, by class name; a class of several of the levels comes once
    // per level.
    TCardinalDynArray ClassesPrevDesMEFs(std::span<const uint32_t> AMEFs) const;
};
