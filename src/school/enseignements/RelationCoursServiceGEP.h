/*
 * Declares the link table between courses and services, one row per pair, so either side can have
 * several of the other. The base class sets up the indexes and references, and the derived class
 * adds the lookups that read them.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/ServiceGEP.h"

#include <cstdint>

// A course of the timetable and a national service it delivers.
struct TypeRelationCoursServiceGEP {
    uint32_t Ident;
    uint32_t NumeroCoursTav;
    uint32_t NumeroServiceGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationCoursServiceGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroCoursTav), TAV_CHAMP(NumeroServiceGEP))

class TXiRelationCoursServiceGEP_Base : public TXiClientServeur<TypeRelationCoursServiceGEP> {
    TAV_CLASSE_XI(TXiRelationCoursServiceGEP_Base, TXiClientServeur_)
public:
    TXiRelationCoursServiceGEP_Base(TXiClientServeur_ &ACours, TXiServiceGEP &AServices);
    void DeclarerReferencements() override;

protected:
    // Both tables are held by reference and must outlive this one.
    TXiClientServeur_ &FCours;
    TXiServiceGEP &FServices;
    using TIndex = TIndexComparaison<TypeRelationCoursServiceGEP>;
    // Set once in the constructor; the name gives the field order, and the leading field is the
    // one a lookup can search on.
    TIndex *FIndexCoursService, *FIndexServiceCours;
};

class TXiRelationCoursServiceGEP : public TXiRelationCoursServiceGEP_Base {
    TAV_CLASSE_XI(TXiRelationCoursServiceGEP, TXiRelationCoursServiceGEP_Base)
public:
    using TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base;

    // By service.
    TCardinalDynArray RelationsDeCours(uint32_t ACours) const;
    // By course.
    TCardinalDynArray RelationsDeServiceGEP(uint32_t AService) const;
};
