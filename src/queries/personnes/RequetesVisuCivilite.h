#pragma once

#include "queries/base/FormatCivilite.h"
#include "school/eleves/Civilite.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The texts of a civility row: the short one people's names are written with, the long one,
// and the sex it implies.
class TRequetesVisuCivilite : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuCivilite, TRequetesViVUR)
public:
    explicit TRequetesVisuCivilite(TXiCivilite &ACivilites) : FCivilites(ACivilites) {}

    // Nom ("M.").
    QString StrCivilite(uint32_t ACivilite) const;
    // Libelle ("Monsieur").
    QString StrCiviliteLongue(uint32_t ACivilite) const;
    // The short text for FC_Court, the long one for FC_Long, "" for any other value.
    QString StrCiviliteSelonFormat(uint32_t ACivilite, TypeFormatCivilite AFormat) const;
    // 2 for Monsieur, 1 for Mademoiselle and for Madame (callers compare with 2), 0 for
    // "Monsieur et Madame", the user's own civilities and a missing row.
    int32_t SexeDeCivilite(uint32_t ACivilite) const;

private:
    TXiCivilite &FCivilites;
};
