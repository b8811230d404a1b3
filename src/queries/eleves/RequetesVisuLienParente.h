/*
 * Turns the number of a family link into its long label. StrLibelleLong reads the record through
 * FLiens and gives an empty text when there is none.
 */
#pragma once

#include "school/familles/LienParente.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The names of family links.
class TRequetesVisuLienParente : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuLienParente, TRequetesViVUR)
public:
    explicit TRequetesVisuLienParente(TXiLienParente &ALiens) : FLiens(ALiens) {}

    QString StrLibelleLong(uint32_t ALien) const {
        const TypeLienParente *l = FLiens.Get(ALien);
        return l ? l->LibelleLong : QString();
    }

private:
    // Held by reference, so the TXiLienParente must outlive this object.
    TXiLienParente &FLiens;
};
