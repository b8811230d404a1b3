// The pupil absence queries on the generated school of the query benchmarks
// (BaseGenereeRequetes.h: 1,000 pupils, 1,500 courses, a 36-week year of 5 days × 10 places)
// with 20 absences a pupil, a third of them two places of a morning, a third a whole day, a
// third from an afternoon to the next morning. A pupil's report-card half-days over the year
// (the stored values) and over a span cutting every absence (each one computed), raw and pro
// rata, beside the sum of precomputed counts; the school's absences of one week beside the
// filter of a vector of (start, end) pairs.
#include "school/BaseGenereeRequetes.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/RequetesAbsenceEleve.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/ModeCalculDJBulletin.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int AbsencesParEleve = 20;

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesAbsenceEleve &R = *Base->RequetesAbsenceEleve;
    // Pupil 7's absences are counted raw, pupil 8's pro rata.
    uint32_t Brute = Generee.Eleves[7], Calculee = Generee.Eleves[8];
    std::vector<std::pair<uint32_t, uint32_t>> Plages;

    TEcole() {
        Base->ParametresGrille->SetPlaceDemiJourneeAbsence(5);
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = QStringLiteral("Motif non encore connu");
        Base->XiMotifAbsenceEleve->Creer(m);
        TRequetesPlaces &places = *Base->RequetesPlaces;
        for (const uint32_t eleve : Generee.Eleves)
            for (int i = 0; i < AbsencesParEleve; ++i) {
                const TDateTime jour =
                    Generee.Debut + 7 * (i * 35 / AbsencesParEleve) + (eleve + uint32_t(i)) % 5;
                const uint32_t premiere = uint32_t(places.PremierePlaceAnnuelleDeDate(jour));
                TypeAbsenceEleve a;
                Base->XiAbsenceEleve->ValeursParDefautDe(a);
                a.NumeroEleve = eleve;
                a.ModeCalculDJBulletin = eleve == Calculee ? TypeModeCalculDJBulletin::DJCalculee
                                                           : TypeModeCalculDJBulletin::DJBrute;
                switch (i % 3) {
                case 0:
                    a.PlaceDebut = premiere + 1;
                    a.PlaceFin = premiere + 2;
                    break;
                case 1:
                    a.PlaceDebut = premiere;
                    a.PlaceFin = premiere + 9;
                    break;
                default: a.PlaceDebut = premiere + 5; a.PlaceFin = premiere + 14;
                }
                const uint32_t n = Base->XiAbsenceEleve->Creer(a);
                TypeAbsenceEleve stockee = *Base->XiAbsenceEleve->Get(n);
                stockee.DemiJourneesBulletin = eleve == Calculee
                                                   ? R.DemiJourneesCalculeesDAbsence(n)
                                                   : R.NombreDeDemiJourneesBrutesDAbsence(n) * 100;
                Base->XiAbsenceEleve->Modifier(n, stockee);
                Plages.emplace_back(a.PlaceDebut, a.PlaceFin);
            }
    }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

void DemiJourneesDeLEleve(benchmark::State &AEtat, uint32_t AEleve, uint32_t APremiere) {
    TEcole &ecole = Ecole();
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.R.NombreDeDemiJourneesDAbsenceDeLEleve(
            AEleve, APremiere, PlaceFinAbsenceOuverte, false, FiltreAbsenceTout,
            FiltreAbsenceTout));
}

void BM_DemiJourneesEleveAnneeBrute(benchmark::State &AEtat) {
    DemiJourneesDeLEleve(AEtat, Ecole().Brute, 0);
}
BENCHMARK(BM_DemiJourneesEleveAnneeBrute);

void BM_DemiJourneesEleveAnneeCalculee(benchmark::State &AEtat) {
    DemiJourneesDeLEleve(AEtat, Ecole().Calculee, 0);
}
BENCHMARK(BM_DemiJourneesEleveAnneeCalculee);

// Each absence from one place after its start: cut, it is computed by its mode rather than
// read.
void DemiJourneesRecalculees(benchmark::State &AEtat, uint32_t AEleve) {
    TEcole &ecole = Ecole();
    for (auto _ : AEtat) {
        int32_t somme = 0;
        for (const uint32_t n : ecole.Base->XiAbsenceEleve->AbsencesDeEleve(AEleve))
            somme += ecole.R.DemiJourneesBulletinDAbsenceSurPlaces(
                n, ecole.Base->XiAbsenceEleve->GetPlaceDebut(n) + 1, PlaceFinAbsenceOuverte, {});
        benchmark::DoNotOptimize(somme);
    }
}

void BM_DemiJourneesEleveRecalculeesBrute(benchmark::State &AEtat) {
    DemiJourneesRecalculees(AEtat, Ecole().Brute);
}
BENCHMARK(BM_DemiJourneesEleveRecalculeesBrute);

void BM_DemiJourneesEleveRecalculeesCalculee(benchmark::State &AEtat) {
    DemiJourneesRecalculees(AEtat, Ecole().Calculee);
}
BENCHMARK(BM_DemiJourneesEleveRecalculeesCalculee);

// Baseline: the same absences' counts, precomputed, summed.
void BM_DemiJourneesEleveSommePrecalculee(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    std::vector<int32_t> valeurs;
    for (const uint32_t n : ecole.Base->XiAbsenceEleve->AbsencesDeEleve(ecole.Brute))
        valeurs.push_back(ecole.Base->XiAbsenceEleve->Get(n)->DemiJourneesBulletin);
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (const int32_t v : valeurs) somme += v;
        benchmark::DoNotOptimize(double(somme) / 100);
    }
}
BENCHMARK(BM_DemiJourneesEleveSommePrecalculee);

// The school's absences of the year's tenth week.
void BM_AbsencesEntreDatesSemaine(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TDateTime lundi = ecole.Generee.Debut + 7 * 9;
    for (auto _ : AEtat) benchmark::DoNotOptimize(ecole.R.AbsencesEntreDates(lundi, lundi + 4));
}
BENCHMARK(BM_AbsencesEntreDatesSemaine);

// Baseline: the same week filtered over a vector of (start, end) pairs.
void BM_AbsencesEntreDatesVecteur(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TDateTime lundi = ecole.Generee.Debut + 7 * 9;
    const uint32_t premiere =
        uint32_t(ecole.Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(lundi));
    const uint32_t derniere =
        uint32_t(ecole.Base->RequetesPlaces->DernierePlaceAnnuelleDeDate(lundi + 4));
    for (auto _ : AEtat) {
        TCardinalDynArray r;
        for (size_t i = 0; i < ecole.Plages.size(); ++i)
            if (ecole.Plages[i].first <= derniere && ecole.Plages[i].second >= premiere)
                r.append(uint32_t(i + 1));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_AbsencesEntreDatesVecteur);

} // namespace
