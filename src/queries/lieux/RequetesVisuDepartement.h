/*
 * Gives a department's label from its number, through a table held by reference, which must
 * outlive the object.
 */
#pragma once

#include "school/lieux/Departement.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The labels of the territorial departments.
class TRequetesVisuDepartement : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDepartement, TRequetesViVUR)
public:
    explicit TRequetesVisuDepartement(TXiDepartement &ADepartements)
        : FDepartements(ADepartements) {}

    QString StrLibelleDepartement(uint32_t ADepartement) const {
        const TypeDepartement *d = FDepartements.Get(ADepartement);
        // A number without a row gives an empty string.
        return d ? d->Libelle : QString();
    }

private:
    TXiDepartement &FDepartements;
};
