#pragma once

#include "school/classes/Eleve.h"
#include "school/eleves/RegimeEleve.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The texts of the pupils' boarding regimes.
class TRequetesVisuRegimes : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuRegimes, TRequetesViVUR)
public:
    TRequetesVisuRegimes(TXiRegimeEleve &ARegimes, TXiEleve &AEleves)
        : FRegimes(ARegimes), FEleves(AEleves) {}

    QString StrRegime(uint32_t ARegime, bool ALong) const;
    // The long text of the pupil's regime, trimmed.
    QString StrRegimeEleve(uint32_t AEleve) const;

private:
    TXiRegimeEleve &FRegimes;
    TXiEleve &FEleves;
};
