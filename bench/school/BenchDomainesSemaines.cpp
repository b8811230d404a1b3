// Week domains of a 36-week year in a five-day grid with 30 holiday rows and four calendars
// of three periods: the year's weeks without a working day from the cache (against reading
// a TypeDomaine field) and computed afresh, and the weeks of the periods a one-week domain
// touches in each calendar.
#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDomaines.h"

#include <benchmark/benchmark.h>

namespace {

// The order of the members matters: Q binds to an object held by Base, and the constructor's body
// needs both Base and Debut ready.
struct TAnneeDomaines {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesDomaines &Q = *Base->RequetesDomaines;
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2021, 9, 6);
    TCardinalDynArray Calendriers;
    TAnneeDomaines() {
        Base->ParametresAnnee->SetPremiereDate(Debut);
        // The last day is Debut + 249: 35 full weeks make 245 days, and 4 more lead from the
        // Monday to the Friday of the 36th week.
        Base->ParametresAnnee->SetDerniereDate(Debut + 36 * 7 - 3);
        // A period of 9 days every six weeks, a single day in each of the other weeks.
        for (int semaine = 0, periodes = 0, jours = 0; semaine < 36; ++semaine) {
            const TDateTime lundi = Debut + 7 * semaine;
            // Weeks 5, 11, 17, 23, 29 and 35 take the long holidays, from the Saturday before to
            // the Sunday after, which cover all five working days. Elsewhere only the Wednesday is
            // off, so the week keeps working days. The cap of 24 single days is reached at week
            // 27, which gives 6 + 24 = 30 rows.
            if (semaine % 6 == 5 && periodes < 6) {
                Base->XiJourFerie->Creer(TypeJourFerie{0, lundi - 2, lundi + 6, QString()});
                ++periodes;
            } else if (jours < 24) {
                Base->XiJourFerie->Creer(TypeJourFerie{0, lundi + 2, lundi + 2, QString()});
                ++jours;
            }
        }
        const uint32_t alternance = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
        for (uint32_t c = 0; c < 4; ++c) {
            const uint32_t calendrier = Base->XiCalendrier->Creer(
                TypeCalendrier{0, QStringLiteral("C%1").arg(c), TypeModeleCalendrier(c), c + 1});
            Calendriers.append(calendrier);
            for (uint32_t p = 0; p < 3; ++p) {
                TypePeriodeCalendrier periode;
                Base->XiPeriodeCalendrier->ValeursParDefautDe(periode);
                periode.Libelle = QStringLiteral("P%1-%2").arg(c).arg(p);
                // Each calendar starts one week later than the one before: calendar 0 has 1-12,
                // 13-24 and 25-36, calendar 3 has 4-15, 16-27 and 28-39. The periods of one
                // calendar follow each other without a gap.
                periode.DomainePeriode.AjouterIntervalle(1 + 12 * p + c, 12 * (p + 1) + c);
                // The period is created while the relation's fields are being filled in, and its
                // new number goes straight into the relation that ties it to the calendar.
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                    TypeRelationAlternancePeriodeCalendrierCalendrier{
                        0, OCRAPCC_Utilisateur, alternance,
                        Base->XiPeriodeCalendrier->Creer(periode), calendrier});
            }
        }
    }
};
// Built on the first call and shared by the benchmarks below, which call it before their timed
// loops, so the setup is not measured. They must only query it, since a change would carry over to
// the next one.
TAnneeDomaines &Annee() {
    static TAnneeDomaines annee;
    return annee;
}

void BM_DomaineSemainesNonOuvreesAnnee(benchmark::State &AEtat) {
    TAnneeDomaines &a = Annee();
    for (auto _ : AEtat) benchmark::DoNotOptimize(a.Q.DomaineSemainesNonOuvreesAnnee());
}
BENCHMARK(BM_DomaineSemainesNonOuvreesAnnee);

void BM_DomaineSemainesNonOuvreesAnnee_Champ(benchmark::State &AEtat) {
    // Read once before the loop, which then measures no more than handing over a value already
    // held: the floor for the cached query.
    const TypeDomaine champ = Annee().Q.DomaineSemainesNonOuvreesAnnee();
    for (auto _ : AEtat) benchmark::DoNotOptimize(champ);
}
BENCHMARK(BM_DomaineSemainesNonOuvreesAnnee_Champ);

// The bounds are those the constructor gave to the year, so this computes over the same days as
// the query without arguments.
void BM_DomaineSemainesNonOuvrees(benchmark::State &AEtat) {
    TAnneeDomaines &a = Annee();
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(a.Q.DomaineSemainesNonOuvrees(a.Debut, a.Debut + 36 * 7 - 3));
}
BENCHMARK(BM_DomaineSemainesNonOuvrees)->Unit(benchmark::kMicrosecond);

void BM_DomaineDePeriodesCalendrier(benchmark::State &AEtat) {
    TAnneeDomaines &a = Annee();
    // Week 14 lies in the second period of calendars 0 and 1 (13-24 and 14-25) and in the first of
    // calendars 2 and 3 (3-14 and 4-15), so a period is touched in each calendar.
    const TypeDomaine semaine = TypeDomaine::FromArray({14});
    for (auto _ : AEtat)
        for (const uint32_t c : a.Calendriers)
            benchmark::DoNotOptimize(a.Q.DomaineDePeriodesCalendrier(semaine, c));
    // An item is one calendar queried, four per iteration.
    AEtat.SetItemsProcessed(AEtat.iterations() * a.Calendriers.size());
}
BENCHMARK(BM_DomaineDePeriodesCalendrier);

} // namespace
