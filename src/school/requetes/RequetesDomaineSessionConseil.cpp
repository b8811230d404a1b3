/*
 * Turns the dates of council sessions into sets of weeks through the cycle calendar, and finds the
 * sessions that meet a given set of weeks.
 */
#include "school/requetes/RequetesDomaineSessionConseil.h"

#include "school/conseils/SessionConseil.h"
#include "school/requetes/RequetesDatesCycles.h"

TRequetesDomaineSessionConseil::TRequetesDomaineSessionConseil(TXiSessionConseil &ASessions,
                                                               TParametresAnnee &AAnnee,
                                                               TRequetesDatesCycles &ADatesCycles)
    : FSessions(ASessions), FAnnee(AAnnee), FDatesCycles(ADatesCycles) {}

TypeDomaine TRequetesDomaineSessionConseil::DomaineDeLaSession(uint32_t ASession) {
    const TypeSessionConseil &s = FSessions.GetExistant(ASession);
    // Empty when one of the dates lies outside the table's bounds; such a session then never comes
    // out of SessionsSurDomaine.
    return FDatesCycles.DomaineEntreDates(s.DateDebut, s.DateFin);
}

TypeListeCardinal TRequetesDomaineSessionConseil::SessionsSurDomaine(TypeDomaine ADomaine) {
    TypeListeCardinal r;
    // One week in common is enough; an empty ADomaine selects no session.
    for (const uint32_t session : FSessions.ToutesLesSessions().Items())
        if (!(DomaineDeLaSession(session) * ADomaine).EstVide()) r.Append(session);
    return r;
}
