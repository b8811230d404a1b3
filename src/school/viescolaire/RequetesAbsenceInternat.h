#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiAbsenceInternat;
class TXiEleve;
class TXiRegimeEleve;
class TRequetesDatesCycles;

// The boarding-absence query object: it holds what boarding questions read and asks
// nothing yet; the services reach the tables through it.
class TRequetesAbsenceInternat : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAbsenceInternat, TRequetesViVUR)
public:
    TRequetesAbsenceInternat(TXiAbsenceInternat &AAbsences, TXiEleve &AEleves,
                             TXiRegimeEleve &ARegimes, TRequetesDatesCycles &ADatesCycles)
        : FAbsences(AAbsences), FEleves(AEleves), FRegimes(ARegimes), FDatesCycles(ADatesCycles) {}

    TXiAbsenceInternat &AbsencesInternat() const { return FAbsences; }
    TXiEleve &Eleves() const { return FEleves; }
    TXiRegimeEleve &Regimes() const { return FRegimes; }
    TRequetesDatesCycles &DatesCycles() const { return FDatesCycles; }

private:
    TXiAbsenceInternat &FAbsences;
    TXiEleve &FEleves;
    TXiRegimeEleve &FRegimes;
    TRequetesDatesCycles &FDatesCycles;
};
