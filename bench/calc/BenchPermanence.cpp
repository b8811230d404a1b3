// One study-supervision calculation per class over a week, for 10, 20 and 40 classes each
// with 20 courses spread over 5 days of 8 places, beside the plainest code doing the same
// work: per class an array of busy places, the limits of each day and the free places
// between them.
#include "calc/permanences/Permanence.h"
#include "school/BaseGenereeRequetes.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct TEcolePermanence {
    // A new school is built for each TEcolePermanence, so no benchmark sees what another one
    // wrote.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TypeSelectionPermanence Selection;
    // Entry i holds the places of the i-th class added to Selection, so both benchmarks work on
    // the same timetable.
    std::vector<std::vector<uint32_t>> Places;

    explicit TEcolePermanence(int ANombreClasses) {
        TParametresGrille &g = *Base->ParametresGrille;
        // One place per sequence and 8 sequences make a day of 8 places, which the formula jour *
        // 8 + ... below relies on.
        g.SetPlacesParSequence(1);
        g.SetSequencesParJour(8);
        g.SetDebutDemiPension(4);
        g.SetFinDemiPension(4);
        TypeDomaine h, a, b;
        // h gets weeks 1 to 36, a the odd ones and b the even ones, so a and b split h without
        // overlap.
        for (uint32_t s = 1; s <= 36; ++s) {
            h.AjouterCycle(s);
            (s % 2 ? a : b).AjouterCycle(s);
        }
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, h);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        // 36 weeks from Monday 4 September 2023.
        Base->ParametresAnnee->SetPremiereDate(45173);
        // The last day counts: 45424 - 45173 + 1 = 252 days, which is 36 times 7.
        Base->ParametresAnnee->SetDerniereDate(45424);
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        for (int c = 0; c < ANombreClasses; ++c) {
            const uint32_t classe = Base->CreerClasse(QStringLiteral("C%1").arg(c));
            Selection.Classes.Add(classe);
            Places.emplace_back();
            // On each day k = 0 and 1 give offsets 0 and 2, then k = 2 and 3 give 4 and 6 when c +
            // jour is even, 5 and 7 when it is odd. Class 0 on day 1 thus gets places 8, 10, 13
            // and 15, so no place is drawn twice for a class.
            for (uint32_t jour = 0; jour < 5; ++jour)
                for (uint32_t k = 0; k < 4; ++k) {
                    // Gaps that move with the class and the day.
                    const uint32_t place = jour * 8 + (k * 2 + (k > 1 ? (c + jour) % 2 : 0)) % 8;
                    TypeCours r;
                    // The defaults come first, since filling them in later would overwrite the
                    // fields set below.
                    Base->XiCours->ValeursParDefautDe(r);
                    r.Duree = 1;
                    r.Place = place;
                    r.Etat = Pose;
                    r.DomaineCours = r.DomainePotentiel = h;
                    const uint32_t cours = Base->XiCours->Creer(r);
                    TypeRelationCoursRessource l;
                    Base->XiRelationCoursRessource->ValeursParDefautDe(l);
                    l.NumeroCours = cours;
                    l.GenreRessource = TypeGenreRessource::Classe;
                    l.NumeroRessource = classe;
                    // The class attends in every week of the course, h being the course's own
                    // domain too.
                    l.DomaineRelation = h;
                    Base->XiRelationCoursRessource->Creer(l);
                    Places.back().push_back(place);
                }
        }
    }
};

void BM_PermanenceClasseCycle(benchmark::State &AState) {
    TEcolePermanence e(int(AState.range(0)));
    size_t plages = 0;
    for (auto _ : AState) {
        // The object is built inside the loop, so its construction is timed and no result of the
        // previous iteration is reused.
        TPermanenceClasseCycle p(*e.Base, 3, [] { return 0.0; });
        p.SetOptionsLibre({lpcPlaceSansCours});
        p.SetOptionsPlage({ppcDemiPension});
        p.Calculer(e.Selection);
        plages = p.GetPlages().size();
        benchmark::DoNotOptimize(plages);
    }
    AState.counters["plages"] = double(plages);
}
BENCHMARK(BM_PermanenceClasseCycle)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

// Per class and day: the first block's end, the last block's start, the free places between.
void BM_PlatLimitesJournees(benchmark::State &AState) {
    TEcolePermanence e(int(AState.range(0)));
    size_t libres = 0;
    for (auto _ : AState) {
        // Reset here so that the counter reports one pass and does not grow with the number of
        // iterations.
        libres = 0;
        for (const std::vector<uint32_t> &places : e.Places) {
            std::vector<bool> occupe(40, false);
            for (uint32_t p : places) occupe[p] = true;
            for (int jour = 0; jour < 5; ++jour) {
                // debut ends just after the first block and fin just before the last one. With
                // offsets 0, 2, 4, 6 they stop at 1 and 5, leaving 1, 3 and 5 free. An empty day
                // gives 8 and -1, a day of one block gives debut > fin, and neither counts
                // anything.
                int debut = 0, fin = 7;
                while (debut < 8 && !occupe[size_t(jour * 8 + debut)]) ++debut;
                while (debut < 8 && occupe[size_t(jour * 8 + debut)]) ++debut;
                while (fin >= 0 && !occupe[size_t(jour * 8 + fin)]) --fin;
                while (fin >= 0 && occupe[size_t(jour * 8 + fin)]) --fin;
                for (int p = debut; p <= fin; ++p) libres += !occupe[size_t(jour * 8 + p)];
            }
        }
        benchmark::DoNotOptimize(libres);
    }
    AState.counters["libres"] = double(libres);
}
BENCHMARK(BM_PlatLimitesJournees)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
