/*
 * Finds closed half-days through one unique index on date then half-day, either by exact key or by
 * walking a span of dates.
 */
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include "data/tables/index/ParcoursIndex.h"

using namespace Qt::StringLiterals;

TXiDemiJourneeFermeeDEP::TXiDemiJourneeFermeeDEP()
    : TXiClientServeur(u"TXiDemiJourneeFermeeDEP"_s) {
    FIndexDate = CreerIndex(true, {u"Date"_s, u"DemiJournee"_s});
}

uint32_t TXiDemiJourneeFermeeDEP::NumeroDemiJourneeFermee(TDateTime ADate,
                                                          TypeDemiJournee ADemiJournee) const {
    TypeDemiJourneeFermeeDEP cle{};
    cle.Date = ADate;
    cle.DemiJournee = ADemiJournee;
    return FIndexDate->NumeroDeCle(&cle);
}

TypeEnsembleCardinal TXiDemiJourneeFermeeDEP::DemiJourneesFermeesEntre(TDateTime APremiere,
                                                                       TDateTime ADerniere) const {
    TypeEnsembleCardinal r;
    TypeDemiJourneeFermeeDEP cle{};
    cle.Date = APremiere;
    TParcoursIndex p;
    // Positions on the date alone, so both halves of the first day are included.
    p.InitSurCle(*FIndexDate, &cle, 1);
    while (p.Suivant()) {
        // Rows come by increasing date, so the first one past the end finishes the walk.
        if (Get(p.Numero)->Date > ADerniere) break;
        r.Add(p.Numero);
    }
    return r;
}
