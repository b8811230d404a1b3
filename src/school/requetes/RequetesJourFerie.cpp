/*
 * Turns a grid slot and a set of weeks into dates, then looks each date up among the holidays. The
 * single-week query wraps its week in a one-week domain and passes through the same loop, so both
 * follow the same rules.
 */
#include "school/requetes/RequetesJourFerie.h"

#include "core/conteneurs/AssociationCardinalDomaine.h"
#include "school/calendrier/JourFerie.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPlaces.h"

TRequetesJourFerie::TRequetesJourFerie(TXiJourFerie &AJoursFeries, TParametresAnnee &AAnnee,
                                       TParametresGrille &, TRequetesPlaces &APlaces)
    : FJoursFeries(AJoursFeries), FAnnee(AAnnee), FPlaces(APlaces) {}

bool TRequetesJourFerie::EstPlaceFerieSurDomaine(int32_t APlace, TypeDomaine ADomaine,
                                                 TAssociationCardinalDomaine *ACollecteur,
                                                 bool AHorsAnneeFerie) const {
    bool ferie = false;
    for (uint32_t semaine = 1; semaine <= 63; ++semaine) {
        if (!ADomaine.Contient(semaine)) continue;
        const TDateTime date = FPlaces.DateDePlace(APlace, int32_t(semaine));
        if (const uint32_t jour = FJoursFeries.JourFerieDeDate(date)) {
            ferie = true;
            // One holiday settles the answer, so the walk goes on only to fill a collector.
            if (!ACollecteur) break;
            ACollecteur->AjouterCycle(jour, semaine);
        }
        // Tested after the lookup, so a recorded holiday outside the year is still collected. The
        // first and last dates themselves count as inside the year.
        if (AHorsAnneeFerie && !ferie)
            ferie = date < FAnnee.GetPremiereDate() || date > FAnnee.GetDerniereDate();
    }
    return ferie;
}

bool TRequetesJourFerie::EstPlaceFerieEnSemaine(int32_t APlace, int32_t ASemaine,
                                                TAssociationCardinalDomaine *ACollecteur,
                                                bool AHorsAnneeFerie) const {
    TypeDomaine domaine;
    // Week 0 passes this test but the loop starts at 1, so it answers false, as do -1 and 64,
    // which leave the domain empty.
    if (ASemaine >= 0 && ASemaine < 64) domaine.AjouterCycle(uint32_t(ASemaine));
    return EstPlaceFerieSurDomaine(APlace, domaine, ACollecteur, AHorsAnneeFerie);
}
