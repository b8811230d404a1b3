// The overlap check of the resources' absences over 100,000 absences (2,000 teachers of 50
// absences each, one in ten overlapping the next, of another reason one in twenty), a
// test-only pass over the table, beside the plainest code finding the same resources: the
// rows copied into a std::vector, sorted by resource and start, and swept once.
#include "verify/enseignements/VerificateurAbsenceRessource.h"

#include "verify/PasseTestSeul.h"

#include "school/BaseEcoleEssai.h"

#include "data/verification/OptionsVerification.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The layers are set up once for the whole executable, by the pupil-absence benchmarks.

constexpr uint32_t KAbsencesParProfesseur = 50;

// A base whose absences are laid out by arithmetic, so that the overlaps are the same on every run
// and for every teacher.
struct TEcoleAbsencesRessources {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    explicit TEcoleAbsencesRessources(int32_t AProfesseurs) {
        uint32_t motifs[2];
        // The pointer difference is the index in motifs, which gives the labels M0 and M1.
        for (uint32_t &m : motifs) {
            TypeMotifAbsenceRessource r{};
            r.Libelle = QStringLiteral("M%1").arg(&m - motifs);
            m = Base->XiMotifAbsenceRessource->Creer(r);
        }
        // One record serves for all rows: the kind of resource is set once, the teacher's number
        // once per teacher, and the places and reason for each absence.
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        for (int32_t p = 0; p < AProfesseurs; ++p) {
            r.NumeroRessource = Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(p), QStringLiteral("A")));
            for (uint32_t k = 0; k < KAbsencesParProfesseur; ++k) {
                // Starts are 40 apart. Absence 0 runs from 0 to 45 and so overlaps absence 1, from
                // 40 to 43, while absence 2 starts clear at 80. This recurs every ten, five
                // overlaps per teacher.
                r.PlaceDebut = 40 * k;
                r.PlaceFin = r.PlaceDebut + (k % 10 == 0 ? 45 : 3);
                // Absences 1, 21 and 41 take the second reason, so three of a teacher's five
                // overlaps are between different reasons and two, at 10 and 30, within the same
                // one.
                r.NumeroMotif = motifs[k % 20 == 1 ? 1 : 0];
                Base->XiAbsenceRessource->Creer(r);
            }
        }
    }
};

void BM_SuperpositionsAbsencesRessources(benchmark::State &AEtat) {
    TEcoleAbsencesRessources &e = EcoleDeTaille<TEcoleAbsencesRessources>(int32_t(AEtat.range(0)));
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
    const auto v = Creer<TVerificateurSuperpositionDAbsenceRessource>();
    // The verifier is tied to the table once; the loop then repeats Tester on the same object,
    // with a new error pointer each time.
    v->Init(e.Base.get(), e.Base->XiAbsenceRessource);
    size_t ressources = 0;
    for (auto _ : AEtat) {
        TPtr<IErreur> erreur;
        v->Tester(erreur, *options);
        ressources = v->MemeMotif().size() + v->MotifsDifferents().size();
        benchmark::DoNotOptimize(ressources);
    }
    AEtat.counters["ressources"] = double(ressources);
    AEtat.counters["absences"] = double(e.Base->XiAbsenceRessource->NombreArticles());
}

void BM_PlatTriBalayageRessources(benchmark::State &AEtat) {
    TEcoleAbsencesRessources &e = EcoleDeTaille<TEcoleAbsencesRessources>(int32_t(AEtat.range(0)));
    const TXiAbsenceRessource &table = *e.Base->XiAbsenceRessource;
    // The numbers are gathered outside the timing; fetching each row and copying its three fields
    // is timed.
    const TCardinalDynArray numeros = table.TousLesNumeros();
    size_t ressources = 0;
    for (auto _ : AEtat) {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> lignes;
        lignes.reserve(size_t(numeros.size()));
        for (const uint32_t n : numeros) {
            const TypeAbsenceRessource &r = table.GetExistant(n);
            lignes.emplace_back(r.NumeroRessource, r.PlaceDebut, r.PlaceFin);
        }
        // Tuples compare field by field, so this groups the rows by resource and orders each group
        // by start, which the single sweep relies on.
        std::sort(lignes.begin(), lignes.end());
        std::set<uint32_t> trouvees;
        uint32_t courante = 0, fin = 0;
        for (const auto &[ressource, debut, finLigne] : lignes) {
            // A change of resource starts a new group with its first row's end; that row has
            // nothing before it to overlap.
            if (ressource != courante) {
                courante = ressource;
                fin = finLigne;
                continue;
            }
            // An absence starting on the very place where an earlier one ends counts as
            // overlapping. The set keeps a teacher once, however many overlaps he has.
            if (debut <= fin) trouvees.insert(ressource);
            // Keeps the furthest end so far: after 0 to 45 then 40 to 43 it stays 45, so a row
            // starting at 44 would still be found.
            fin = std::max(fin, finLigne);
        }
        ressources = trouvees.size();
        benchmark::DoNotOptimize(ressources);
    }
    AEtat.counters["ressources"] = double(ressources);
}

} // namespace

BENCHMARK(BM_SuperpositionsAbsencesRessources)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatTriBalayageRessources)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
