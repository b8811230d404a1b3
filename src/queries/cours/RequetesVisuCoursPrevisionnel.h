#pragma once

#include "queries/cours/RequetesVisuCours.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The breakdown of a forecast course into numbers of courses of given durations.
class TRequetesVisuCoursPrevisionnel : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuCoursPrevisionnel, TRequetesViVUR)
public:
    TRequetesVisuCoursPrevisionnel(TXiCoursPrevisionnel &ACours, TRequetesVisuCours &AVisuCours)
        : FCours(ACours), FVisuCours(AVisuCours) {}

    // Each composition as "count*duration" (the count doubled when split, a trailing "00" of
    // the duration dropped), with the fortnight's abbreviation in parentheses for a
    // fortnight; joined with ASeparateur, empty texts kept.
    QString StrDecompositionCours(uint32_t ACours, const QString &ASeparateur) const;

private:
    TXiCoursPrevisionnel &FCours;
    TRequetesVisuCours &FVisuCours;
};
