// The room optimiser on a distributed group of 8 rooms and 200 generated relations (and a
// group twice that size): one evaluation of every cluster against the plainest arrays that
// score the same four criteria, and whole runs stopped after 20,000 candidates with their searches,
// nodes and moves.

#include "calc/salles/OptimiseurSalles.h"

#include "calc/FauxServicesCours.h"
#include "calc/salles/SallesEssai.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"

#include "data/transactions/TransactionBase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

// Courses of one teacher each, given at generation the first member room free at their
// time, so that the group is entirely distributed.
struct TGroupeReparti {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesCours> Services;
    uint32_t Groupe = 0;
    // In order of creation; the index into this vector is also the index of the room's taken
    // positions during generation.
    std::vector<uint32_t> Salles;

    // Creates the rooms, then the teachers, then the courses, all in one transaction. ANbRelations
    // must be at least 8, since there is one teacher for every 8 relations (25 for 200) and the
    // draw of a teacher needs one to exist.
    TGroupeReparti(uint32_t ANbSalles, int32_t ANbRelations) {
        Services = TFauxServicesCours::Installer(*Base);
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        TypeDomaine annee, a, b;
        for (uint32_t c = 1; c <= 36; ++c) {
            annee.AjouterCycle(c);
            (c % 2 ? a : b).AjouterCycle(c);
        }
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, annee);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        const uint32_t ppj = Base->ParametresGrille->GetPlacesParJour();
        Groupe = CreerSalleEssai(*Base, QStringLiteral("G"), int32_t(ANbSalles), 0);
        for (uint32_t k = 1; k <= ANbSalles; ++k) {
            Salles.push_back(CreerSalleEssai(*Base, QStringLiteral("S%1").arg(k), 1, 20 + 2 * k));
            Base->XiRelationSalles->Creer(TypeRelationSalles{0, Groupe, Salles.back(), k});
        }
        std::vector<uint32_t> profs;
        for (int32_t k = 0; k < ANbRelations / 8; ++k) {
            TypeProfesseur p = Base->NouveauProfesseur(QStringLiteral("P%1").arg(k), {});
            // Preferred rooms are dealt in turn: with 8 rooms, the teachers at indexes 0 and 8
            // share the first. The courses ignore this preference when they take a room, which
            // leaves the optimiser something to gain.
            p.NumeroSallePreferentielle = Salles[size_t(k) % Salles.size()];
            profs.push_back(Base->XiProfesseur->Creer(p));
        }
        // The fixed seed repeats the same draws on each run of the same build, so timings compare
        // the same group.
        std::mt19937 aleatoire(7);
        std::uniform_int_distribution<uint32_t> place(0, 39), duree(1, 2), periode(0, 3),
            prof(0, uint32_t(profs.size()) - 1);
        // The both-weeks value appears twice, so half of the draws on average cover weeks A and B
        // and a quarter falls on each kind alone.
        const TypeGenrePeriode periodes[] = {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB,
                                             TypeGenrePeriode::SemaineAB,
                                             TypeGenrePeriode::SemaineAB};
        std::vector<std::vector<TypePlaceEtDuree>> occupees(Salles.size());
        // Counts the draws apart from the relations made, because some draws are rejected. The
        // limit of 20 draws per relation wanted (4,000 for 200) ends the loop even when the rooms
        // are too full to reach the number asked.
        for (int32_t i = 0, faites = 0; faites < ANbRelations && i < 20 * ANbRelations; ++i) {
            const TypePlaceEtDuree pos = TypePlaceEtDuree::Create(
                place(aleatoire), duree(aleatoire), periodes[periode(aleatoire)], DomainePlein);
            // Refuses a course that would run into the next day. With days of 8 places, two places
            // starting at 6 fit exactly, while starting at 7 they do not.
            if (pos.Place % ppj + pos.Duree > ppj) continue;
            size_t s = 0;
            // Stops at the first room with no overlapping course; a room still empty is accepted
            // at once. Reaching the end of the list means that all are taken, and the draw is
            // dropped.
            while (s < Salles.size() &&
                   std::any_of(occupees[s].begin(), occupees[s].end(), [&](const auto &o) {
                       return TypePlaceEtDuree::SontSuperposees(o, pos, ppj);
                   }))
                ++s;
            if (s == Salles.size()) continue;
            // Recorded at once, so that later draws see the room as taken.
            occupees[s].push_back(pos);
            const uint32_t cours = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
                r.Place = pos.Place;
                r.Duree = pos.Duree;
                r.Periode = pos.Periode;
                r.DomaineCours = DomainePlein;
                r.Etat = Pose;
            });
            // Only the rooms are kept from overlapping: the teacher is drawn without looking at
            // the other courses he already has.
            LierAuCours(*Base, cours, TypeGenreRessource::Professeur, profs[prof(aleatoire)]);
            LierAuCours(*Base, cours, TypeGenreRessource::Salle, Salles[s]);
            ++faites;
        }
        // Committed, so that the rollback ending each run of BM_OptimiserSalles takes back that
        // run alone and leaves the group in place.
        tr->Commit();
    }
    // Gives a new optimiser at each call, over the same base and group; Preparer has to be called
    // on it before its clusters are read.
    std::unique_ptr<TOptimiseurSalles> Optimiseur() const {
        const TypeCritereOptim strategie[] = {cCompChangements, cCompSallePref, cCompCapacite};
        return std::make_unique<TOptimiseurSalles>(
            *Base, TypeDateEffet::MakeAnnuel, Groupe, TypeGenreRessource::Professeur,
            cNonRegressionCollective, strategie, DomainePlein, false);
    }
};

// The first call builds both groups, whichever size is asked for. The benchmarks make that call
// before their timed loop. 1 gives the small group, anything else the large one.
TGroupeReparti &Groupe(int32_t ATaille) {
    static TGroupeReparti petit(8, 200), grand(16, 400);
    return ATaille == 1 ? petit : grand;
}

void BM_EvaluerLots(benchmark::State &AEtat) {
    TGroupeReparti &g = Groupe(int32_t(AEtat.range(0)));
    auto o = g.Optimiseur();
    // Done once outside the loop, so only the evaluation of the clusters is timed; one iteration
    // covers them all.
    o->Preparer();
    for (auto _ : AEtat)
        for (const TypeEnsembleInteger &lot : o->Lots())
            benchmark::DoNotOptimize(o->EvaluerLot(lot));
    AEtat.counters["lots"] = double(o->Lots().size());
    // A rate counter that is inverted gives time per unit: 50 clusters over 1,000 iterations in 2
    // seconds read as 40 microseconds each. This makes the two group sizes comparable.
    AEtat.counters["temps_par_lot"] =
        benchmark::Counter(double(o->Lots().size()) * double(AEtat.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same four criteria of the same assignment from flat arrays: per cluster, a grid of
// (teacher, position, week kind) holding the room, weeks as one mask.
void BM_EvaluationTableaux(benchmark::State &AEtat) {
    TGroupeReparti &g = Groupe(int32_t(AEtat.range(0)));
    auto o = g.Optimiseur();
    o->Preparer();
    const uint32_t ppj = g.Base->ParametresGrille->GetPlacesParJour();
    struct TRel {
        // Debut is the offset within the day, Prof the teacher's rank among the reference
        // resources, and Salle and Pref are room numbers.
        uint32_t Debut, Duree, Prof, Salle, Pref;
        bool A, B;
        int32_t Effectif, Capacite;
    };
    std::vector<std::vector<TRel>> lots;
    // The optimiser is used only here, to obtain the same clusters and data; the timed loop then
    // reads nothing but these flat copies.
    for (const TypeEnsembleInteger &lot : o->Lots()) {
        std::vector<TRel> v;
        for (int32_t p : lot) {
            // A cluster holds positions in InfosRcrs, not relation numbers; the number is in Num.
            const auto &info = o->InfosRcrs()[size_t(p)];
            const auto &r = g.Base->XiRelationCoursRessource->GetExistant(info.Num);
            const uint32_t prof = info.RessourcesRef.GetVal(0);
            int32_t pos = 0;
            // The rank replaces the teacher's number so that it can serve directly as a row of the
            // grid.
            o->RessourcesRef().FindPos(prof, pos);
            // A course of both weeks differs from SemaineB and from SemaineA, so both flags are
            // set; a course of one kind sets just its own.
            v.push_back({info.Pos.Place % ppj, info.Pos.Duree, uint32_t(pos), r.NumeroRessource,
                         g.Base->XiProfesseur->GetExistant(prof).NumeroSallePreferentielle,
                         info.Pos.Periode != TypeGenrePeriode::SemaineB,
                         info.Pos.Periode != TypeGenrePeriode::SemaineA, info.EffectifNonCase,
                         int32_t(g.Base->XiSalle->GetExistant(r.NumeroRessource).Capacite)});
        }
        lots.push_back(v);
    }
    const size_t nRef = size_t(o->RessourcesRef().Count());
    std::vector<uint32_t> grille;
    std::vector<int32_t> changements(nRef + 1), hors(nRef + 1);
    std::vector<const TRel *> profs;
    for (auto _ : AEtat) {
        for (const std::vector<TRel> &lot : lots) {
            // The totals are per cluster, so they restart from zero for each one.
            std::fill(changements.begin(), changements.end(), 0);
            std::fill(hors.begin(), hors.end(), 0);
            // Start values for the minimum and maximum. fin is one past the last place: courses at
            // 2 for two places and at 5 for one give 2 and 6, a width of 4.
            uint32_t debut = ppj, fin = 0;
            int32_t nbCap = 0, manque = 0;
            for (const TRel &r : lot) {
                debut = std::min(debut, r.Debut);
                fin = std::max(fin, r.Debut + r.Duree);
                // A room whose capacity is 0 is never counted as too small. Otherwise 30 pupils in
                // 24 places add one room and 6 missing places.
                if (r.Capacite && r.Capacite < r.Effectif) {
                    ++nbCap;
                    manque += r.Effectif - r.Capacite;
                }
            }
            // Needs a cluster with at least one relation; both values are unsigned.
            const uint32_t largeur = fin - debut;
            // One cell per teacher, place and week kind, 0 meaning no room. With a width of 4,
            // teacher 3 at place 1 in the second week kind is cell (3 * 4 + 1) * 2 + 1 = 27.
            // Reusing the vector avoids an allocation for most clusters.
            grille.assign(nRef * largeur * 2, 0);
            for (const TRel &r : lot)
                for (uint32_t d = 0; d < r.Duree; ++d)
                    for (int k = 0; k < 2; ++k)
                        if (k == 0 ? r.A : r.B)
                            grille[(r.Prof * largeur + r.Debut - debut + d) * 2 + k] = r.Salle;
            profs.clear();
            // Keeps one relation per teacher, the first met, to supply his row and preferred room;
            // otherwise a teacher with two courses would be scored twice.
            for (const TRel &r : lot)
                if (std::none_of(profs.begin(), profs.end(),
                                 [&](const TRel *AAutre) { return AAutre->Prof == r.Prof; }))
                    profs.push_back(&r);
            for (const TRel *pr : profs)
                for (int k = 0; k < 2; ++k)
                    for (uint32_t p = 0; p < largeur; ++p) {
                        const TRel &r = *pr;
                        const uint32_t s = grille[(r.Prof * largeur + p) * 2 + k];
                        if (p > 0) {
                            const uint32_t t = grille[(r.Prof * largeur + p - 1) * 2 + k];
                            // Counts a change only between two adjacent occupied places: rooms 3,
                            // 3, 5 make one, while 3, none, 5 make none.
                            if (s && t && s != t) ++changements[r.Prof];
                        }
                        // Charged per place and week kind, so one place held in both weeks outside
                        // the preferred room costs 36.
                        if (s && s != r.Pref) hors[r.Prof] += 18;
                    }
            benchmark::DoNotOptimize(changements.data());
            benchmark::DoNotOptimize(hors.data());
            benchmark::DoNotOptimize(nbCap + manque);
        }
    }
    AEtat.counters["temps_par_lot"] =
        benchmark::Counter(double(lots.size()) * double(AEtat.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A whole run, rolled back after each iteration.
void BM_OptimiserSalles(benchmark::State &AEtat) {
    TGroupeReparti &g = Groupe(int32_t(AEtat.range(0)));
    int64_t recherches = 0, deplacements = 0;
    // The node counter is shared and keeps running, so the work of this benchmark is the
    // difference from this value.
    const int64_t noeudsAvant = CompteursSquelette.Noeuds;
    for (auto _ : AEtat) {
        // Opened before the optimiser is built, so that every iteration starts from the same room
        // assignment.
        const TPtr<ITransactionBase> tr = g.Base->DebuterTransaction(false);
        auto o = g.Optimiseur();
        TControleurOptimSallesEssai c(*g.Base);
        // The user's stop: the deepening searches of large clusters grow without bound.
        c.LimiteQuestions = AEtat.range(1);
        o->OptimiserSalles(1, {}, c, 0);
        recherches += c.Recherches;
        deplacements += c.Acceptations;
        // The rollback only restores the group and is left out of the time; building the optimiser
        // and its controller is included.
        AEtat.PauseTiming();
        tr->Rollback();
        AEtat.ResumeTiming();
    }
    // Searches, moves and nodes are totals over the iterations and are averaged here; the time per
    // node uses the undivided total because the library divides the whole elapsed time by it.
    const double n = double(AEtat.iterations());
    const double noeuds = double(CompteursSquelette.Noeuds - noeudsAvant);
    AEtat.counters["deplacements"] = double(deplacements) / n;
    AEtat.counters["noeuds"] = noeuds / n;
    AEtat.counters["temps_par_noeud"] =
        benchmark::Counter(noeuds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AEtat.counters["recherches"] = double(recherches) / n;
}

} // namespace

BENCHMARK(BM_EvaluerLots)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluationTableaux)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// The second argument is the limit on questions. The iteration count is fixed because whole runs
// are long, and the averages are thus over three runs.
BENCHMARK(BM_OptimiserSalles)
    ->Args({1, 20000})
    ->Args({2, 20000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
