/*
 * Tells which half-days are closed within the school year and gives the DEP threshold. The query
 * by month turns its month into an interval of dates and hands it to DemiJourneesFermees, which
 * clips it to the year before asking the table.
 */
#include "school/viescolaire/RequetesDEP.h"

#include "core/dates/Calendrier.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresDEP.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include <algorithm>
#include <cmath>

namespace {
// 23:59:59.999 as a fraction of a day.
constexpr double FinDeJournee = (86400000.0 - 1) / 86400000.0;
} // namespace

TRequetesDEP::TRequetesDEP(TXiDemiJourneeFermeeDEP &ADemiJournees, TParametresDEP &ADEP,
                           TParametresAnnee &AAnnee)
    : FDemiJournees(ADemiJournees), FDEP(ADEP), FAnnee(AAnnee) {}

bool TRequetesDEP::EstDemiJourneeFermee(TDateTime ADate, TypeDemiJournee ADemiJournee) const {
    // The day is compared with the year's bounds, so that a time on the last day is in it.
    const TDateTime jour = std::trunc(ADate);
    if (jour < FAnnee.GetPremiereDate() || jour > FAnnee.GetDerniereDate()) return false;
    // The search runs from midnight to the last millisecond, so an entry that carries a time of
    // day is found too.
    for (const uint32_t n : FDemiJournees.DemiJourneesFermeesEntre(jour, jour + FinDeJournee))
        if (FDemiJournees.Get(n)->DemiJournee == ADemiJournee) return true;
    return false;
}

TypeEnsembleDateEtDemiJournee TRequetesDEP::DemiJourneesFermees(TDateTime APremiere,
                                                                TDateTime ADerniere) const {
    TypeEnsembleDateEtDemiJournee r;
    const TDateTime premiere = std::max(APremiere, FAnnee.GetPremiereDate());
    const TDateTime derniere = std::min(ADerniere, FAnnee.GetDerniereDate());
    for (const uint32_t n : FDemiJournees.DemiJourneesFermeesEntre(premiere, derniere)) {
        const TypeDemiJourneeFermeeDEP &d = *FDemiJournees.Get(n);
        // Dropping the time makes two entries for the same day and half-day equal in the set.
        r.Add(TypeDateEtDemiJournee::Create(std::trunc(d.Date), d.DemiJournee));
    }
    return r;
}

TypeEnsembleDateEtDemiJournee TRequetesDEP::DemiJourneesFermeesDuMois(int32_t AMois,
                                                                      int32_t AAnnee) const {
    // Tested first, because the calls below need a month that exists.
    if (AMois < 1 || AMois > 12) return {};
    const TDateTime premier = TMethodesCalendrier::EncoderDate(AAnnee, AMois, 1);
    const TDateTime dernier = TMethodesCalendrier::EncoderDate(
        AAnnee, AMois, TMethodesCalendrier::NombreJours(uint16_t(AAnnee), AMois));
    // The last day is encoded at midnight; without the added fraction, April would stop at the
    // 30th at 0:00 and lose entries later that day.
    return DemiJourneesFermees(premier, dernier + FinDeJournee);
}

double TRequetesDEP::SeuilDEP() const {
    IParametresDEP &dep = FDEP;
    return dep.GetSeuilDEP();
}
