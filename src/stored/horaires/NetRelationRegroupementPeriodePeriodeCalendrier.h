/*
 * Describes how the link between a grouping of periods and a calendar period is stored, and gives
 * that link its own table class. The description struct lists the two references and inherits from
 * TSansValeursVuz, as a link has no values of its own, and the template TNetRelationVuz takes it
 * as a parameter.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/horaires/RelationRegroupementPeriodePeriodeCalendrier.h"

#include <cstdint>

// "RELATIONREGROUPEMENTPERIODEPERIODECALENDRIER": a calendar period of a grouping of periods.
struct TypeNetRelationRegroupementPeriodePeriodeCalendrier {
    uint32_t Ident;
    uint32_t IdentRegroupementPeriode;
    uint32_t IdentPeriodeCalendrier;
};
// Repeats the struct's fields in their declared order, so a change to one list must be carried to
// the other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRegroupementPeriodePeriodeCalendrier, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRegroupementPeriode), TAV_CHAMP(IdentPeriodeCalendrier))

struct TDescriptionNetRelationRegroupementPeriodePeriodeCalendrier : TSansValeursVuz {
    // The bound is part of the type: a further reference needs it raised here and in the
    // definition.
    static const TReferenceVuz<TypeRelationRegroupementPeriodePeriodeCalendrier,
                               TypeNetRelationRegroupementPeriodePeriodeCalendrier>
        References[2];
};

class TNetRelationRegroupementPeriodePeriodeCalendrier
    : public TNetRelationVuz<TypeRelationRegroupementPeriodePeriodeCalendrier,
                             TypeNetRelationRegroupementPeriodePeriodeCalendrier,
                             TDescriptionNetRelationRegroupementPeriodePeriodeCalendrier> {
    TAV_CLASSE(TNetRelationRegroupementPeriodePeriodeCalendrier, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017.
struct TInstanciateurRelationRegroupementPeriodePeriodeCalendrier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
