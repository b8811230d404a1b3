#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiRelationMatiereMEF;
class TXiServicePrevisionnel;

// A subject a training level teaches (a subject-MEF relation) served by a forecast service.
struct TypeRelationServicePrevisionnelMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroServicePrev;
    uint32_t NumeroRelationMatiereMEF;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationServicePrevisionnelMatiereMEF, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroServicePrev), TAV_CHAMP(NumeroRelationMatiereMEF))

class TXiRelationServicePrevisionnelMatiereMEF_Base
    : public TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF> {
    TAV_CLASSE_XI(TXiRelationServicePrevisionnelMatiereMEF_Base, TXiClientServeur_)
public:
    TXiRelationServicePrevisionnelMatiereMEF_Base(TXiRelationMatiereMEF &ARelations,
                                                  TXiServicePrevisionnel &AServices);
    void DeclarerReferencements() override;

protected:
    TXiRelationMatiereMEF &FRelations;
    TXiServicePrevisionnel &FServices;
    // Unique: one link per pair.
    TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF> *FIndexServiceRelation;
    TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF> *FIndexRelationService;
};

class TXiRelationServicePrevisionnelMatiereMEF
    : public TXiRelationServicePrevisionnelMatiereMEF_Base {
    TAV_CLASSE_XI(TXiRelationServicePrevisionnelMatiereMEF,
                  TXiRelationServicePrevisionnelMatiereMEF_Base)
public:
    using TXiRelationServicePrevisionnelMatiereMEF_Base::
        TXiRelationServicePrevisionnelMatiereMEF_Base;

    uint32_t NumeroRelationServiceMatiereMEF(uint32_t AService, uint32_t ARelation) const;
    // In index order.
    TCardinalDynArray RelationsDeServicePrev(uint32_t AService) const;
    TCardinalDynArray RelationsDeRelationMatiereMEF(uint32_t ARelation) const;
    TCardinalDynArray RelationsMatiereMEFDuService(uint32_t AService) const;
    TCardinalDynArray ServicesDeRelationMatiereMEF(uint32_t ARelation) const;
    // The levels of the relations of the service that exist.
    TypeEnsembleCardinal MEFsDuService(uint32_t AService) const;

    // Durations are compared exactly: a NaN is never equal.
    // A father, no grouping, with the relation's subject, discipline, weighting and hours.
    bool ServiceConformeARelation(uint32_t AService, uint32_t ARelation) const;
    TCardinalDynArray ServicesConformesDeRelation(uint32_t ARelation) const;
    bool DureesEgales(uint32_t ARelation, uint32_t AService) const;
    // A top father with the relation's subject, modality, weighting, discipline and hours.
    bool ServiceCorrespondARelation(uint32_t AService, uint32_t ARelation) const;
    // Among the class's corresponding services, ascending: the first already serving the
    // relation's mother, else the first not yet serving the relation's level; 0 when none.
    uint32_t ServiceDeClassePrevPourRelation(uint32_t AClasse, uint32_t ARelation) const;
};
