#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/GenreDureePrev.h"

#include <cstdint>

class TXiServicePrevisionnel;
class TXiStructureClassePrev;

// A forecast service grouped by a structure of forecast classes.
struct TypeRelationStructureServiceClassePrev {
    uint32_t Ident;
    uint32_t NumeroStructure;
    uint32_t NumeroService;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationStructureServiceClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroStructure), TAV_CHAMP(NumeroService))

class TXiRelationStructureServiceClassePrev_Base
    : public TXiClientServeur<TypeRelationStructureServiceClassePrev> {
    TAV_CLASSE_XI(TXiRelationStructureServiceClassePrev_Base, TXiClientServeur_)
public:
    TXiRelationStructureServiceClassePrev_Base(TXiServicePrevisionnel &AServices,
                                               TXiStructureClassePrev &AStructures);
    void DeclarerReferencements() override;

protected:
    TXiServicePrevisionnel &FServices;
    TXiStructureClassePrev &FStructures;
    // Unique: one link per pair.
    TIndexComparaison<TypeRelationStructureServiceClassePrev> *FIndexStructureService;
    TIndexComparaison<TypeRelationStructureServiceClassePrev> *FIndexServiceStructure;
};

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
    TAV_CLASSE_XI(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base)
public:
    using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;

    uint32_t NumeroRelation(uint32_t AStructure, uint32_t AService) const;
    // In index order.
    TCardinalDynArray RelationsDeService(uint32_t AService) const;
    TCardinalDynArray RelationsDeStructure(uint32_t AStructure) const;
    // Ascending.
    TCardinalDynArray ServicesDeStructure(uint32_t AStructure) const;
    TCardinalDynArray StructuresDeService(uint32_t AService) const;
    // Those of StructuresDeService that still exist and have that discipline.
    TCardinalDynArray StructuresDeServiceDeDiscipline(uint32_t AService,
                                                      uint32_t ADiscipline) const;
    // The highest of StructuresDeService that exists with that kind of hours; 0 when none.
    uint32_t StructureDeServiceDeGenre(uint32_t AService, TypeGenreDureePrev AGenre) const;
    // The lowest service of the structure; 0 when none.
    uint32_t PremierServiceDeStructure(uint32_t AStructure) const;
};
