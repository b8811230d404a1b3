#pragma once

#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/Dispense.h"

#include <QString>

#include <cstdint>

class TXiMatiere;
class TRequetesDispense;
class TRequetesEleve;
class TRequetesVisuClasse;
class TRequetesVisuEleve;

// The period of a pupil's exemption.
class TRequetesVisuDispense : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDispense, TRequetesViVUR)
public:
    TRequetesVisuDispense(TXiDispense &ADispenses, TXiMatiere &, TRequetesDispense &,
                          TRequetesEleve &, TRequetesVisuClasse &, TRequetesVisuEleve &,
                          TRequetesPlaces &APlaces)
        : FDispenses(ADispenses), FPlaces(APlaces) {}

    // From the start of its first place to the end of its last: "le %s de %s à %s" within one
    // day, else "du %s à %s au %s à %s"; dates numeric with their year.
    QString StrPeriodeDispense(uint32_t ADispense) const;

private:
    TXiDispense &FDispenses;
    TRequetesPlaces &FPlaces;
};
