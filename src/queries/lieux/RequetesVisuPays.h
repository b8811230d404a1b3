/*
 * Looks country names up by number in a table held by reference, which must outlive the object.
 */
#pragma once

#include "school/lieux/Pays.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TRequetesVisuPays : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuPays, TRequetesViVUR)
public:
    explicit TRequetesVisuPays(TXiPays &APays) : FPays(APays) {}

    QString StrNom(uint32_t APays) const;

private:
    TXiPays &FPays;
};
