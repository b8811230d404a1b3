/*
 * Turns the number of a family situation into its long label, as StrSituation of
 * TRequetesVisuResponsable needs it. A number without a record gives an empty text.
 */
#pragma once

#include "school/familles/Situation.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The labels of family situations.
class TRequetesVisuSituation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuSituation, TRequetesViVUR)
public:
    explicit TRequetesVisuSituation(TXiSituation &ASituations) : FSituations(ASituations) {}

    QString StrLibelle(uint32_t ASituation) const {
        const TypeSituation *s = FSituations.Get(ASituation);
        return s ? s->LibelleLong : QString();
    }

private:
    // Held by reference, so the TXiSituation must outlive this object.
    TXiSituation &FSituations;
};
