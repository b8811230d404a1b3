#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/AbsenceInternat.h"

#include <QString>

#include <cstdint>

class TXiMotifAbsenceEleve;
class TRequetesPlaces;

// A boarding absence, made of whole days, in words.
class TRequetesVisuAbsenceInternat : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuAbsenceInternat, TRequetesViVUR)
public:
    TRequetesVisuAbsenceInternat(TXiAbsenceInternat &AAbsences, TXiMotifAbsenceEleve &,
                                 TRequetesPlaces &)
        : FAbsences(AAbsences) {}

    // "le %s" when it starts and ends on one date, else "du %s au %s".
    QString StrPeriode(uint32_t AAbsence, bool AAvecAnnee) const;
    QString StrDateDebut(uint32_t AAbsence, bool AAvecAnnee, bool AAnneeSurQuatreChiffres) const;
    QString StrDateFin(uint32_t AAbsence, bool AAvecAnnee, bool AAnneeSurQuatreChiffres) const;

private:
    TXiAbsenceInternat &FAbsences;
};
