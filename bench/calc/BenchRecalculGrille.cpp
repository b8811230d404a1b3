// A grid rebuild as the views make it after each change (the marks kept across the rebuild,
// the visible tabs saved, the blocks arranged into tab groups, the tabs sorted and the
// visible ones shown again), on a grid of 5 bands, against the same work on plain std
// containers: a vector of blocks, marks in an unordered_map by course and band, greedy
// lanes per band.
//
// Every course covers the 5 bands; in each run of 6 courses, 4 stand alone and 2 overlap,
// so that a third of the blocks are in tab groups.

#include "calc/grille/InfoGrilleBloc.h"
#include "calc/grille/RangeurBlocs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace {

// The band lists in PositionCours and RecalculGrille are written out by hand as 0 to 4, so a
// change here must be repeated there.
constexpr int32_t cNbTranches = 5;

// Each run of 6 courses takes 12 hours. Courses 0 to 3 start at 0, 2, 4 and 6, course 4 covers
// hours 8 and 9, course 5 covers 9 and 10, so these two share hour 9. Hour 11 stays empty, which
// keeps a run from touching the next one, starting at 12.
TypePosition PositionCours(int32_t ANumero) {
    const int32_t base = ANumero / 6 * 12;
    const int32_t rang = ANumero % 6;
    const TypeHoraire debut = rang < 4 ? base + 2 * rang : base + 8 + (rang - 4);
    return TypePosition::Create(TypeEnsembleInteger{0, 1, 2, 3, 4}, TypeCouloirs{0}, 0, debut, 2);
}

class TCommuneBench : public TInfoCommuneDim {
public:
    explicit TCommuneBench(int32_t ANbHoraires) { SetNbHoraires(ANbHoraires); }
    TypeInfoHoraire GetInfoHoraire(TypeHoraire, TypeHoraire) override { return {}; }
};

class TGrilleBench : public TInfoGrille_ImplBloc {
public:
    TGrilleBench(TInfoGrilleDim *ARacine, int32_t ANbCours)
        : TInfoGrille_ImplBloc(ARacine), FNbCours(ANbCours) {}
    QList<TypeRefEtPosition> DeclarerCours() override {
        QList<TypeRefEtPosition> r;
        r.reserve(FNbCours);
        // Course numbers start at 1 while positions are computed from 0; RecalculSimple shifts by
        // one in the same way.
        for (int32_t i = 0; i < FNbCours; ++i)
            r.append(TypeRefEtPosition::Create(7, uint32_t(i + 1), PositionCours(i)));
        return r;
    }
    TInfoCours *CreerInfoCours(TypeGenreRef AGenre, uint32_t ANumero,
                               const TypePosition &APosition) override {
        return new TInfoCours(AGenre, ANumero, APosition);
    }

private:
    int32_t FNbCours;
};

void RecalculGrille(benchmark::State &AEtat) {
    const int32_t nbCours = int32_t(AEtat.range(0));
    // One spare run is added so that the last course fits: 300 courses give 612 hours, and course
    // index 299 ends at hour 598.
    const int32_t nbHoraires = (nbCours / 6 + 1) * 12;
    const TPtr<TCommuneBench> commune = Creer<TCommuneBench>(nbHoraires);
    Creer<TInfoCommune_ImplBloc>(commune.get());
    {
        const TPtr<TInfoGrilleDim> grille = Creer<TInfoGrilleDim>(
            TPtr<IInfoCommuneDim>(static_cast<IInfoCommuneDim *>(commune.get())));
        const std::array<TypePlage, 1> plages{0};
        const std::array<int32_t, cNbTranches> tranches{0, 1, 2, 3, 4};
        const std::array<TypeCouloir, 1> couloirs{0};
        grille->SetDimensions(plages, 0, nbHoraires, tranches, couloirs);
        // The returned pointer is dropped, yet the next line obtains the block interface from the
        // grid itself: the implementation is reached through the root it was built on.
        Creer<TGrilleBench>(grille.get(), nbCours);
        const TPtr<IInfoGrilleBloc> blocs = Interroger<IInfoGrilleBloc>(grille);
        // A first build outside the timing, needed to have blocks to mark.
        blocs->RecalculerBlocs(false, false);
        int32_t i = 0;
        for (TInfoBloc *b : blocs->GetBlocs())
            if (i++ % 10 == 0) b->Marquer(cBlocSelectionne);
        // The arranger outlives the iterations, because GetBlocsVisibles must see the groups
        // arranged in the previous one. In the first iteration nothing has been arranged yet.
        TRangeurBlocsParCliques rangeur;
        rangeur.SetPrioriseurTriOnglets([](TInfoBloc *B) { return B->FMarque != cBlocNormal; });
        for (auto _ : AEtat) {
            // The visible tabs are read before the rebuild and put back once the new groups exist
            // and are sorted, since Ranger and Trier settle the tabs afresh.
            const TypeDictionnaireMarques visibles = rangeur.GetBlocsVisibles();
            blocs->RecalculerBlocs(true, true);
            // The list is taken after the rebuild, as block pointers from before it must not be
            // relied on.
            const QList<TInfoBloc *> liste = blocs->GetBlocs().Items();
            rangeur.Ranger(liste);
            rangeur.Trier();
            rangeur.SetBlocsVisibles(visibles);
            benchmark::DoNotOptimize(rangeur.NbGroupesOnglets());
        }
        AEtat.counters["blocs"] = double(blocs->GetBlocs().Count());
        AEtat.counters["groupes"] = double(rangeur.NbGroupesOnglets());
    }
}
BENCHMARK(RecalculGrille)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// The same work on std containers.
struct TBlocSimple {
    uint32_t Cours;
    int32_t Tranche;
    int32_t Debut;
    int32_t Duree;
    uint8_t Marque;
    int32_t Onglet = 0;
    // -1 means that the block stands alone, outside any tab group.
    int32_t Groupe = -1;
};

// The band takes the low 8 bits, so it must stay between 0 and 255 to keep keys distinct. Course 3
// in band 2 gives 3 * 256 + 2 = 770.
uint64_t Cle(uint32_t ACours, int32_t ATranche) {
    return (uint64_t(ACours) << 8) | uint32_t(ATranche);
}

void RecalculSimple(benchmark::State &AEtat) {
    const int32_t nbCours = int32_t(AEtat.range(0));
    std::vector<TBlocSimple> blocs;
    // Refills the vector course by course, band by band, taking each mark from the map or 0 when
    // the key is absent. Tab and group fall back to their defaults, so nothing of the earlier
    // arrangement survives.
    auto reconstruire = [&](const std::unordered_map<uint64_t, uint8_t> &AMarques) {
        blocs.clear();
        for (int32_t c = 0; c < nbCours; ++c) {
            const TypePosition p = PositionCours(c);
            for (int32_t t = 0; t < cNbTranches; ++t) {
                const auto it = AMarques.find(Cle(uint32_t(c + 1), t));
                blocs.push_back({uint32_t(c + 1), t, p.HoraireDebut, p.Duree,
                                 it == AMarques.end() ? uint8_t(0) : it->second});
            }
        }
    };
    reconstruire({});
    // With 5 blocks per course, a step of 10 marks band 0 of every second course: 150 marks among
    // the 1,500 blocks of 300 courses.
    for (size_t i = 0; i < blocs.size(); i += 10) blocs[i].Marque = 1;
    std::vector<size_t> ordre;
    std::vector<int32_t> finsCouloirs;
    for (auto _ : AEtat) {
        // Marks are saved under course and band before the vector is cleared, because the blocks
        // themselves do not survive.
        std::unordered_map<uint64_t, uint8_t> marques;
        for (const TBlocSimple &b : blocs)
            if (b.Marque != 0) marques.emplace(Cle(b.Cours, b.Tranche), b.Marque);
        reconstruire(marques);
        // Per band: by start, overlapping runs become groups, each block in the first lane
        // free at its start.
        ordre.resize(blocs.size());
        for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
        std::sort(ordre.begin(), ordre.end(), [&](size_t A, size_t B) {
            if (blocs[A].Tranche != blocs[B].Tranche) return blocs[A].Tranche < blocs[B].Tranche;
            return blocs[A].Debut < blocs[B].Debut;
        });
        int32_t groupe = -1, fin = -1, tranche = -1;
        size_t debutRun = 0;
        // One turn past the end closes the last run; the test k == ordre.size() comes first so
        // that ordre[k] is not read there.
        for (size_t k = 0; k <= ordre.size(); ++k) {
            const bool nouveau = k == ordre.size() || blocs[ordre[k]].Tranche != tranche ||
                                 blocs[ordre[k]].Debut > fin;
            // At k = 0 the run is still empty, so there is nothing to close.
            if (nouveau && k > debutRun) {
                // A lone block opens no group and keeps -1. For 300 courses, 50 overlapping pairs
                // in 5 bands make 250 groups, and groupe ends at 249.
                if (k - debutRun > 1) {
                    ++groupe;
                    finsCouloirs.clear();
                    for (size_t j = debutRun; j < k; ++j) {
                        TBlocSimple &b = blocs[ordre[j]];
                        size_t l = 0;
                        while (l < finsCouloirs.size() && finsCouloirs[l] >= b.Debut) ++l;
                        // The lane ends are inclusive, so a lane is free when its end is below the
                        // start. For blocks 8-9 and 9-10, lane 0 ends at 9 and is still busy, so
                        // the second block opens lane 1.
                        if (l == finsCouloirs.size()) finsCouloirs.push_back(0);
                        finsCouloirs[l] = b.Debut + b.Duree - 1;
                        b.Onglet = int32_t(l);
                        b.Groupe = groupe;
                    }
                }
                debutRun = k;
            }
            if (k == ordre.size()) break;
            const TBlocSimple &b = blocs[ordre[k]];
            if (nouveau) {
                tranche = b.Tranche;
                fin = b.Debut + b.Duree - 1;
            } else {
                // The maximum is kept because a later block may end before an earlier, longer one
                // that still holds the run open.
                fin = std::max(fin, b.Debut + b.Duree - 1);
            }
        }
        benchmark::DoNotOptimize(groupe);
    }
    AEtat.counters["blocs"] = double(blocs.size());
}
BENCHMARK(RecalculSimple)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace
