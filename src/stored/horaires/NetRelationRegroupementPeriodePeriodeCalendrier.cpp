/*
 * Defines the two links of the relation between groups of periods and calendar periods, and
 * creates its table object. Each row joins one group to one calendar period, and the links are
 * given as data that the shared relation code works from.
 */
#include "stored/horaires/NetRelationRegroupementPeriodePeriodeCalendrier.h"

#include "stored/socle/ChoixForme.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/horaires/RegroupementPeriode.h"

#include "data/net/NetBase.h"

// Each entry pairs the article's number with the row's identifier and gives the table that links
// them. Both are required, since a relation with one end missing joins nothing.
const TReferenceVuz<TypeRelationRegroupementPeriodePeriodeCalendrier,
                    TypeNetRelationRegroupementPeriodePeriodeCalendrier>
    TDescriptionNetRelationRegroupementPeriodePeriodeCalendrier::References[2] = {
        {&TypeRelationRegroupementPeriodePeriodeCalendrier::NumeroRegroupementPeriode,
         &TypeNetRelationRegroupementPeriodePeriodeCalendrier::IdentRegroupementPeriode,
         &TableVuz<&TBaseViVur::XiRegroupementPeriode>, true},
        {&TypeRelationRegroupementPeriodePeriodeCalendrier::NumeroPeriodeCalendrier,
         &TypeNetRelationRegroupementPeriodePeriodeCalendrier::IdentPeriodeCalendrier,
         &TableVuz<&TBaseViVur::XiPeriodeCalendrier>, true}};

TNetXi *TInstanciateurRelationRegroupementPeriodePeriodeCalendrier::Instancier(TNetBase &ABase,
                                                                               uint32_t ATaille,
                                                                               uint8_t AOption) {
    // The minimum version is the same as for the groups of periods, so the relation is not stored
    // in a base that has no groups to refer to.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationRegroupementPeriodePeriodeCalendrier>(),
                               TXiRelationRegroupementPeriodePeriodeCalendrier::ClassType(),
                               QStringLiteral("RELATIONREGROUPEMENTPERIODEPERIODECALENDRIER"),
                               TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
