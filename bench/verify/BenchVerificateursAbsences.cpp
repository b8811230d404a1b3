// The overlap check of the pupils' absences over 100,000 absences (2,000 pupils of 50
// absences each, one in ten overlapping the next), a test-only pass over every absence,
// beside the plainest code finding the same chains: the rows copied into a std::vector,
// sorted by pupil and start, and swept once.
#include "verify/viescolaire/VerificateurAbsenceEleve.h"

#include "verify/PasseTestSeul.h"

#include "school/BaseEcoleEssai.h"

#include "calc/Calc.h"
#include "data/Data.h"
#include "data/verification/OptionsVerification.h"
#include "queries/Queries.h"
#include "school/School.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "stored/Stored.h"
#include "verify/Verify.h"

#include "core/Core.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// The layers are brought up one after another, Core first and Verify last. The constant below runs
// this before main, while the schools are built inside the benchmark bodies and so find the layers
// ready.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
    }
};
const TDemarrage Demarrage;

constexpr uint32_t KAbsencesParEleve = 50;

// A pupil's absences start every 40 places. Those with k at 0, 10, 20, 30 or 40 end 45 places on,
// past the next start; the others end 3 places on. For k = 10 that is 400 to 445 against 440 to
// 443. Each pupil thus holds five chains of two absences: 10,000 chains for 2,000 pupils.
struct TEcoleAbsences {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    explicit TEcoleAbsences(int32_t AEleves) {
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        const uint32_t motif = Base->XiMotifAbsenceEleve->Creer(m);
        TypeAbsenceEleve r = Base->XiAbsenceEleve->Defaut();
        r.NumeroMotif = r.NumeroMotifParent = motif;
        for (int32_t e = 0; e < AEleves; ++e) {
            r.NumeroEleve = Base->CreerEleve(QStringLiteral("E%1").arg(e));
            for (uint32_t k = 0; k < KAbsencesParEleve; ++k) {
                r.PlaceDebut = 40 * k;
                r.PlaceFin = r.PlaceDebut + (k % 10 == 0 ? 45 : 3);
                Base->XiAbsenceEleve->Creer(r);
            }
        }
    }
};

void BM_ChevauchementAbsencesEleves(benchmark::State &AEtat) {
    TEcoleAbsences &e = EcoleDeTaille<TEcoleAbsences>(int32_t(AEtat.range(0)));
    // The numbers are listed once, outside the timed loop, so only the check itself is measured.
    const TCardinalDynArray numeros = e.Base->XiAbsenceEleve->TousLesNumeros();
    int32_t chaines = 0;
    for (auto _ : AEtat) {
        chaines = PasseTestSeul<TVerificateurChevauchementAbsenceEleve>(
            e.Base.get(), e.Base->XiAbsenceEleve, numeros);
        benchmark::DoNotOptimize(chaines);
    }
    AEtat.counters["chaines"] = chaines;
    AEtat.counters["absences"] = double(numeros.size());
}

void BM_PlatTriBalayage(benchmark::State &AEtat) {
    TEcoleAbsences &e = EcoleDeTaille<TEcoleAbsences>(int32_t(AEtat.range(0)));
    const TXiAbsenceEleve &table = *e.Base->XiAbsenceEleve;
    const TCardinalDynArray numeros = table.TousLesNumeros();
    int32_t chaines = 0;
    for (auto _ : AEtat) {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> lignes;
        lignes.reserve(size_t(numeros.size()));
        for (const uint32_t n : numeros) {
            const TypeAbsenceEleve &r = table.GetExistant(n);
            lignes.emplace_back(r.NumeroEleve, r.PlaceDebut, r.PlaceFin);
        }
        // Tuples compare by pupil, then start, then end, so absences that can chain become
        // neighbours.
        std::sort(lignes.begin(), lignes.end());
        chaines = 0;
        // The header has no step: i jumps to j, the first row outside the chain, and j is at least
        // i + 1, so the sweep always advances.
        for (size_t i = 0; i < lignes.size();) {
            const auto [eleve, debut, fin0] = lignes[i];
            uint32_t fin = fin0;
            size_t j = i + 1;
            // A start equal to the current end still joins the chain. The furthest end is kept
            // because a later absence may end sooner: after 400 to 445, the row 440 to 443 leaves
            // fin at 445, and the start at 480 closes the chain.
            while (j < lignes.size() && std::get<0>(lignes[j]) == eleve &&
                   std::get<1>(lignes[j]) <= fin)
                fin = std::max(fin, std::get<2>(lignes[j++]));
            // An absence that overlaps nothing forms a run of one row and is not counted.
            if (j > i + 1) ++chaines;
            i = j;
        }
        benchmark::DoNotOptimize(chaines);
    }
    AEtat.counters["chaines"] = chaines;
}

} // namespace

// The argument is a number of pupils, so these runs cover 50,000 and 100,000 absences.
BENCHMARK(BM_ChevauchementAbsencesEleves)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatTriBalayage)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
