#pragma once

#include "core/dates/DateHeure.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DemiJournee.h"
#include "school/viescolaire/DateEtDemiJournee.h"

#include <cstdint>

class TParametresAnnee;
class TParametresDEP;
class TXiDemiJourneeFermeeDEP;

// The closed half-days of the school year, for the statistics of teachers' absences not
// replaced, and their threshold.
class TRequetesDEP : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDEP, TRequetesViVUR)
public:
    TRequetesDEP(TXiDemiJourneeFermeeDEP &ADemiJournees, TParametresDEP &ADEP,
                 TParametresAnnee &AAnnee);

    // Whether that half-day of the date's day is closed; false outside the school year.
    bool EstDemiJourneeFermee(TDateTime ADate, TypeDemiJournee ADemiJournee) const;
    // The closed half-days of [APremiere, ADerniere] within the school year, each date
    // reduced to its day.
    TypeEnsembleDateEtDemiJournee DemiJourneesFermees(TDateTime APremiere,
                                                      TDateTime ADerniere) const;
    // From the month's first day to the end of its last; empty for a month outside 1..12.
    TypeEnsembleDateEtDemiJournee DemiJourneesFermeesDuMois(int32_t AMois, int32_t AAnnee) const;
    double SeuilDEP() const;

private:
    TXiDemiJourneeFermeeDEP &FDemiJournees;
    TParametresDEP &FDEP;
    TParametresAnnee &FAnnee;
};
