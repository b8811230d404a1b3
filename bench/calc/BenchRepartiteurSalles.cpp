// The room distributor's solving of a group of 8 rooms over 200 generated requests on a
// 40-place grid, with and without the alternatives explorer, against the plainest interval
// colouring of the same boxes: sorted by start, each in the first lane free at its start.
// Then the reassignment search of a cluster that fits only once two members are freed, for
// a group of 4 and of 8 members.

#include "calc/salles/RepartiteurSalles.h"

#include "calc/FauxServicesCours.h"
#include "core/objets/Progression.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/CoursEssai.h"

#include "data/transactions/TransactionBase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct TGroupeGenere {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Groupe = 0;

    TGroupeGenere() {
        // All the school's writes go through one transaction, committed once the last request is
        // linked.
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        TypeDomaine annee;
        for (uint32_t c = 1; c <= 36; ++c) annee.AjouterCycle(c);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, annee);
        // The 8 given to the group matches the 8 member rooms created and linked to it just below.
        Groupe = Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("G"), 8, 30, 0, false, {}, 0});
        for (uint32_t k = 1; k <= 8; ++k) {
            const uint32_t s = Base->XiSalle->Creer(
                TypeSalle{0, QStringLiteral("S%1").arg(k), 1, 30, 0, false, {}, 0});
            Base->XiRelationSalles->Creer(TypeRelationSalles{0, Groupe, s, k});
        }
        // Seed and draw order fix the data: each course draws its half, then its place, then its
        // length, so an extra draw would change all the courses after it.
        std::mt19937 aleatoire(7);
        std::uniform_int_distribution<uint32_t> place(0, 39), duree(1, 2), moitie(0, 2);
        for (int32_t i = 0; i < 200; ++i) {
            // A third of the courses on each half of the year, the rest all year long.
            const uint32_t m = moitie(aleatoire);
            TypeDomaine d;
            // m = 0 keeps every week, m = 1 keeps weeks 1 to 18 and m = 2 weeks 19 to 36. For m =
            // 2 and week 20 both comparisons are false, hence equal, and the week is added.
            for (uint32_t c = 1; c <= 36; ++c)
                if (m == 0 || (m == 1) == (c <= 18)) d.AjouterCycle(c);
            const uint32_t p = place(aleatoire), du = duree(aleatoire);
            const uint32_t cours = CreerCours(*Base, d, [&](TypeCours &r) {
                r.Place = p;
                r.Duree = du;
                r.DomaineCours = d;
                r.Etat = Pose;
            });
            // The request is linked to the group and not to one of its rooms, which leaves the
            // choice of a member to the distributor.
            LierAuCours(*Base, cours, TypeGenreRessource::Salle, Groupe);
        }
        tr->Commit();
    }
};

// Built at the first call and then shared by the three distribution benchmarks, before their timed
// loops. Whatever one of them wrote to it would be seen by the next.
TGroupeGenere &Generee() {
    static TGroupeGenere g;
    return g;
}

// Counts the steps of the progress: one per trial of the reassignment search, one per box
// laid by the arranger.
class TCompteurEssais : public TObjetInterfacable, public IProgressable {
    TAV_INTERFACES(TCompteurEssais, TObjetInterfacable, IProgressable)
public:
    TCompteurEssais() : TObjetInterfacable(true) {}
    // Grows over all the iterations and is never reset, so readers divide it by the number of
    // iterations.
    int64_t Essais = 0;
    void InitialiserProgression(int32_t) override {}
    void Progresser(int32_t APas, int32_t) override { Essais += APas; }
    void SetTitre(const QString &) override {}
    int32_t GetValeur() override { return 0; }
    void SetValeur(int32_t) override {}
    void SetSablier(bool) override {}
};

// Shared body of the two distribution benchmarks, which differ by the backtracking limit alone: -1
// runs without the explorer, 200 with it.
void Distribuer(benchmark::State &AEtat, int32_t ALimite) {
    TGroupeGenere &g = Generee();
    TRepartiteurSalles rep(*g.Base, TypeDateEffet::MakeAnnuel, TypeGenreRessource::Professeur);
    rep.Configurer(g.Groupe, 0, DomainePlein, {});
    rep.SetLimiteBackTrack(ALimite);
    // The requests are collected once, outside the timing, and every iteration solves the same
    // list.
    const QList<TypeRcr> rcrs = rep.RepererRcrs();
    const TPtr<TCompteurEssais> compteur = Creer<TCompteurEssais>();
    rep.SetProgress(compteur.get());
    // Boxes laid when each cluster is packed once. Clusters of one request are left out, so that
    // the divisor counts the boxes that need arranging. With 180 such boxes and 10 iterations,
    // 1,800 steps give 1 packing per run and 3,600 give 2.
    int64_t boitesParPasse = 0;
    for (const TypeEnsembleInteger &l : rep.FiltrerLots(rcrs, false))
        if (l.Count() >= 2) boitesParPasse += l.Count();
    int64_t lots = 0;
    for (auto _ : AEtat) {
        const QList<TypeSolutionLot> s = rep.ResoudreEnLots(rcrs, {});
        lots += s.size();
        benchmark::DoNotOptimize(s.size());
    }
    AEtat.counters["lots"] = double(lots) / double(AEtat.iterations());
    // Packings per run, all clusters together: 1 per cluster without the explorer.
    AEtat.counters["rangements"] =
        double(compteur->Essais) / double(boitesParPasse) / double(AEtat.iterations());
    // A rate, inverted, gives the time per cluster; lots already sums over the iterations, so it
    // is passed as it is.
    AEtat.counters["temps_par_lot"] =
        benchmark::Counter(double(lots), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RepartirSansExplorateur(benchmark::State &AEtat) { Distribuer(AEtat, -1); }
void BM_RepartirExplorateur200(benchmark::State &AEtat) { Distribuer(AEtat, 200); }

// The same clusters, each coloured greedily with std::vector.
void BM_ColoriageGlouton(benchmark::State &AEtat) {
    // Same school, same configuration and same clusters as Distribuer, so the times per cluster
    // can be set side by side.
    TGroupeGenere &g = Generee();
    TRepartiteurSalles rep(*g.Base, TypeDateEffet::MakeAnnuel, TypeGenreRessource::Professeur);
    rep.Configurer(g.Groupe, 0, DomainePlein, {});
    const QList<TypeRcr> rcrs = rep.RepererRcrs();
    const QList<TypeEnsembleInteger> lots = rep.FiltrerLots(rcrs, false);
    // Fin is exclusive. The weeks are not kept, so two requests on opposite halves of the year
    // still count as overlapping here.
    struct TIntervalle {
        uint32_t Debut, Fin;
    };
    // The conversion to intervals is done before the loop, leaving the copy, the sort and the
    // colouring in the timing.
    std::vector<std::vector<TIntervalle>> parLot;
    for (const TypeEnsembleInteger &l : lots) {
        std::vector<TIntervalle> v;
        // A cluster holds positions in rcrs, not record numbers, so it must be used with this very
        // list.
        for (int32_t p : l) v.push_back({rcrs[p].Pos.Place, rcrs[p].Pos.Place + rcrs[p].Pos.Duree});
        parLot.push_back(v);
    }
    for (auto _ : AEtat) {
        size_t couloirs = 0;
        // Taken by value on purpose: sorting through a reference would hand later iterations data
        // already in order.
        for (std::vector<TIntervalle> v : parLot) {
            std::sort(v.begin(), v.end(),
                      [](const TIntervalle &A, const TIntervalle &B) { return A.Debut < B.Debut; });
            std::vector<uint32_t> fins;
            for (const TIntervalle &i : v) {
                // The first lane ended by the start is reused: after an interval of places 3 and
                // 4, Fin is 5 and one starting at 5 fits. The number of lanes is not capped at the
                // group's 8 rooms.
                auto it = std::find_if(fins.begin(), fins.end(),
                                       [&](uint32_t AFin) { return AFin <= i.Debut; });
                if (it == fins.end())
                    fins.push_back(i.Fin);
                else
                    *it = i.Fin;
            }
            couloirs += fins.size();
        }
        benchmark::DoNotOptimize(couloirs);
    }
    // Unlike in Distribuer, the clusters are not summed in the loop, hence the product with the
    // iterations.
    AEtat.counters["temps_par_lot"] =
        benchmark::Counter(double(parLot.size()) * double(AEtat.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// N members each holding one course of one place, at places 0 to N - 1 of the first day, and
// two requests on the group over those N places: both fit only once two members are freed.
struct TGroupeAReaffecter {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Groupe = 0;
    // Numbers of the room links, first those of the members' courses, then the two group requests:
    // AMembres + 2 in all.
    QList<uint32_t> Lot;

    explicit TGroupeAReaffecter(uint32_t AMembres) {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        Groupe = Base->XiSalle->Creer(
            TypeSalle{0, QStringLiteral("G"), int32_t(AMembres), 30, 0, false, {}, 0});
        // Creates a placed course over all weeks, links it to the given room, member or group, and
        // records the link in Lot for the search.
        const auto demande = [&](uint32_t APlace, uint32_t ADuree, uint32_t ASalle) {
            const uint32_t cours = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
                r.Place = APlace;
                r.Duree = ADuree;
                r.DomaineCours = DomainePlein;
                r.Etat = Pose;
            });
            Lot.append(LierAuCours(*Base, cours, TypeGenreRessource::Salle, ASalle));
        };
        for (uint32_t k = 0; k < AMembres; ++k) {
            const uint32_t s = Base->XiSalle->Creer(
                TypeSalle{0, QStringLiteral("S%1").arg(k + 1), 1, 30, 0, false, {}, 0});
            Base->XiRelationSalles->Creer(TypeRelationSalles{0, Groupe, s, k + 1});
            demande(k, 1, s);
        }
        // With 4 members, both requests want places 0 to 3 and each member is busy at one of them.
        // Moving the courses of S1 and S2, at places 0 and 1, into S3 and S4, busy at 2 and 3,
        // frees two whole rooms.
        demande(0, AMembres, Groupe);
        demande(0, AMembres, Groupe);
        tr->Commit();
    }
};

void BM_ReaffectationDeuxMembres(benchmark::State &AEtat) {
    const uint32_t membres = uint32_t(AEtat.range(0));
    TGroupeAReaffecter g(membres);
    // The group requests span places 0 to N - 1 and must stay within one day, so a shorter day
    // reports an error and leaves before the timed loop.
    if (g.Base->ParametresGrille->GetPlacesParJour() < membres) {
        AEtat.SkipWithError("day too short");
        return;
    }
    TRepartiteurSalles rep(*g.Base, TypeDateEffet::MakeAnnuel, TypeGenreRessource::Professeur);
    rep.Configurer(g.Groupe, 0, DomainePlein, {});
    const TPtr<TCompteurEssais> compteur = Creer<TCompteurEssais>();
    rep.SetProgress(compteur.get());
    size_t solutions = 0;
    for (auto _ : AEtat) {
        const QList<TypeListeCardinal> s = rep.ChercherSallesReaffectables(g.Lot, 2000, {});
        // Overwritten at each iteration, so the counter shows the last search's result, while the
        // trials are averaged.
        solutions = size_t(s.size());
        benchmark::DoNotOptimize(s.size());
    }
    AEtat.counters["essais"] = double(compteur->Essais) / double(AEtat.iterations());
    AEtat.counters["paires"] = double(solutions);
}

} // namespace

// This one builds its own school, so it neither uses nor alters the shared one of the three
// benchmarks below.
BENCHMARK(BM_ReaffectationDeuxMembres)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepartirSansExplorateur)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepartirExplorateur200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColoriageGlouton)->Unit(benchmark::kMicrosecond);
