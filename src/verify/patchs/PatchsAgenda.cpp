// The patches of the events published in the agenda.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/agenda/InternetEvenement.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The class councils are no longer published as events. Unguarded: all or none.
void TListePatcheursNetBaseDizudo::SupprimerEvenementsConseilDeClasse() {
    // The numbers are gathered first and deleted in a single call, so the table is not modified
    // while it is being walked.
    const TXiInternetEvenement &evenements = *BaseVuz()->XiInternetEvenement;
    TCardinalDynArray conseils;
    for (const uint32_t n : evenements.TousLesNumeros())
        if (evenements.GetExistant(n).Genre == GIE_ConseilDeClasse) conseils.append(n);
    // Without a council to remove the service is not even looked up.
    if (conseils.isEmpty()) return;
    const TPtr<IServiceInternetEvenementPatch> service =
        ServiceOuAbsent<IServiceInternetEvenementPatch>(u"IServiceInternetEvenement"_s);
    if (service) service->SupprimerTableau(conseils, OOT_AnnulerSiErreur);
}

// A missing day takes the other bound's, both missing the year's first day; the times stay.
// One guard per event.
void TListePatcheursNetBaseDizudo::CorrigerDatesAgenda() {
    TBaseViVur &base = *BaseVuz();
    const TXiInternetEvenement &evenements = *base.XiInternetEvenement;
    const double premierJour = std::trunc(base.ParametresAnnee->GetPremiereDate());
    TPtr<IServiceInternetEvenementPatch> service;
    // Set at the first event to repair, so the service is looked up at most once, and not at all
    // when no event has a missing day.
    bool cherche = false;
    for (const uint32_t n : evenements.TousLesNumeros()) {
        const TypeInternetEvenement &e = evenements.GetExistant(n);
        // The whole part is the day and the fraction the time, so a day of 0 means that only a
        // time is present.
        const double debut = std::trunc(e.DateHeureDebut), fin = std::trunc(e.DateHeureFin);
        if (debut != 0 && fin != 0) continue;
        if (!cherche) {
            cherche = true;
            service =
                ServiceOuAbsent<IServiceInternetEvenementPatch>(u"IServiceInternetEvenement"_s);
        }
        if (!service) return;
        // Both times are taken before the service is called, so the second change does not depend
        // on what the first did to the record.
        const double heureDebut = e.DateHeureDebut - debut, heureFin = e.DateHeureFin - fin;
        SansEchec([&] {
            if (debut == 0 && fin == 0) {
                service->ModifierDateHeureDebut(n, premierJour + heureDebut);
                service->ModifierDateHeureFin(n, premierJour + heureFin);
            } else if (debut == 0) {
                // For instance a start of 0.375 and an end of 45000.5 give a start of 45000.375,
                // and the end is untouched.
                service->ModifierDateHeureDebut(n, fin + heureDebut);
            } else {
                service->ModifierDateHeureFin(n, debut + heureFin);
            }
        });
    }
}
