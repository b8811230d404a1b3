#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/DemiJournee.h"

#include <cstdint>

// A half-day on which the school was closed, for the statistics of teachers' absences not
// replaced. Each half-day is closed once.
struct TypeDemiJourneeFermeeDEP {
    uint32_t Ident;
    TDateTime Date; // the day
    TypeDemiJournee DemiJournee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDemiJourneeFermeeDEP, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(DemiJournee))

class TXiDemiJourneeFermeeDEP : public TXiClientServeur<TypeDemiJourneeFermeeDEP> {
    TAV_CLASSE_XI(TXiDemiJourneeFermeeDEP, TXiClientServeur_)
public:
    TXiDemiJourneeFermeeDEP();

    // The row of exactly that date and half-day; 0 when none.
    uint32_t NumeroDemiJourneeFermee(TDateTime ADate, TypeDemiJournee ADemiJournee) const;
    // The rows whose date lies in [APremiere, ADerniere].
    TypeEnsembleCardinal DemiJourneesFermeesEntre(TDateTime APremiere, TDateTime ADerniere) const;

private:
    TIndexComparaison<TypeDemiJourneeFermeeDEP> *FIndexDate; // unique
};
