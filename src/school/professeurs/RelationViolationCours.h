#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/QuantiteViolation.h"
#include "school/types/CompagnonsDomaine.h"

#include <cstdint>
#include <type_traits>

class TXiCours;
class TXiViolation;

// One course taking part in a violation (an accomplice), with what it contributes.
struct TypeRelationViolationCours {
    uint32_t Ident;
    uint32_t FNumeroCours;
    uint32_t FNumeroViolation;
    uint32_t FNumeroCoursPere;              // the parent course of FNumeroCours
    TypeDomaine FDomaineVioleSiCoursAbsent; // where the violation stays without this course
    TypeContributionViolation FContribution;
};
static_assert(std::is_trivially_copyable_v<TypeRelationViolationCours>);
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationViolationCours, TAV_CHAMP(Ident), TAV_CHAMP(FNumeroCours),
                             TAV_CHAMP(FNumeroViolation), TAV_CHAMP(FNumeroCoursPere),
                             TAV_CHAMP(FDomaineVioleSiCoursAbsent), TAV_CHAMP(FContribution))

class TXiRelationViolationCours_Base : public TXiClientServeur<TypeRelationViolationCours> {
    TAV_CLASSE_XI(TXiRelationViolationCours_Base, TXiClientServeur_)
public:
    TXiRelationViolationCours_Base(TXiCours &ACours, TXiViolation &AViolations);
    void DeclarerReferencements() override;

protected:
    TXiCours &FCours;
    TXiViolation &FViolations;
    using TIndex = TIndexComparaison<TypeRelationViolationCours>;
    TIndex *FIndexViolation;
    TIndex *FIndexViolationCoursComplice; // unique
    TIndex *FIndexCoursViolation, *FIndexCompliceViolation, *FIndexCoursPereViolation,
        *FIndexPereDeCompliceViolation;
};

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
    TAV_CLASSE_XI(TXiRelationViolationCours, TXiRelationViolationCours_Base)
public:
    using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;

    // By course, then slave accomplice.
    TCardinalDynArray RelationsDeViolation(uint32_t AViolation) const;
    // Each by violation.
    TCardinalDynArray RelationsDeCours(uint32_t ACours) const;
    TCardinalDynArray RelationsDeCompliceEsclave(uint32_t ACours) const;
    TCardinalDynArray RelationsDePereDeCompliceEsclave(uint32_t ACours) const;
    TCardinalDynArray RelationsDeCoursPere(uint32_t ACours) const;
    // In any role: the course itself, the slave accomplice, the slave accomplice's parent or
    // the parent course, asked in that order.
    bool CoursImpliqueDansViolation(uint32_t ACours) const;
};
