// The council solver on a session of 5 days of 10 slots with 60 teachers and 40 or 80
// two-slot councils of mandatory teachers. Half of them come in pairs that share a teacher
// and may only use the first four slots of one day, the first of each pair placed at slot 1:
// the second fits only once the first moves. The others (three teachers each) are not
// placed and fit somewhere. Beside it, the
// plainest code doing the placing: teachers' slots in std::bitset, each council put at its
// first free place, nothing moved (so the second of each pair stays out).
//
// Then one comparison of a placement by the council statistics (60 teachers with ordinary
// courses, the 40 councils placed) beside a plain count of free days and gaps per teacher on
// arrays.
#include "calc/conseils/ComparateurSolutionsConseils.h"
#include "calc/conseils/FauxServiceConseils.h"
#include "calc/conseils/PlaceurResoluteurConseil.h"
#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "core/dates/Calendrier.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "calc/SessionConseilBench.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <climits>
#include <vector>

namespace {

constexpr uint32_t KJours = 5, KHoraires = 10, KPlaces = KJours * KHoraires, KProfs = 60;
using TBits = std::bitset<KPlaces>;

struct TControleBench : IControleResoluteur {
    explicit TControleBench(TBaseXi &ABase) : Base(ABase) {}
    TBaseXi &Base;
    int32_t Resolus = 0;
    int32_t AccepterSolution(const TCardinalDynArray &) override { return 1; }
    void DebutTour() override {}
    void DebutPasse(int32_t, int32_t, int32_t, uint32_t, int32_t) override {}
    void NoeudExplore() override {}
    void FinCours(uint32_t, TypeRaisonInterruption ARaison, TypeProfondeur, const QString &,
                  const TCardinalDynArray &) override {
        Resolus += ARaison == cResolSucces;
    }
    TPtr<ITransactionBase> NouvelleTransaction() override { return Base.DebuterTransaction(false); }
};

struct TSessionConseils {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Session = 0;
    std::vector<uint32_t> Profs, Conseils;
    // Per council: its teachers and the places it may start at.
    std::vector<std::vector<uint32_t>> ProfsDe;
    std::vector<TBits> Permises;
    std::vector<int32_t> PlacesInitiales;

    explicit TSessionConseils(uint32_t ANombre) {
        Session = CreerAnneeEtSessionConseilBench(*Base, KJours, KHoraires);
        for (uint32_t i = 0; i < KProfs; ++i)
            Profs.push_back(Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Paul"))));
        const uint32_t paires = ANombre / 4;
        for (uint32_t i = 0; i < ANombre; ++i) {
            const bool enPaire = i < 2 * paires, premier = enPaire && i % 2 == 0;
            const uint32_t jour = (i / 2) % KJours;
            const int32_t place = premier ? int32_t(jour * KHoraires + 1) : -1;
            const uint32_t c = Base->XiConseilDeClasse->GetNumeroCours(CreerConseil(
                *Base, Session, place < 0 ? 0 : uint32_t(place), place < 0 ? APoser : Pose));
            Conseils.push_back(c);
            PlacesInitiales.push_back(place);
            // A pair's teachers are its own: 3k shared, 3k + 1 or 3k + 2 for each.
            const uint32_t k3 = 3 * (i / 2);
            const std::vector<uint32_t> profs =
                enPaire ? std::vector<uint32_t>{k3 % KProfs, (k3 + (premier ? 1 : 2)) % KProfs}
                        : std::vector<uint32_t>{i % KProfs, (i + 20) % KProfs, (i + 41) % KProfs};
            ProfsDe.push_back(profs);
            for (uint32_t p : profs) {
                const uint32_t n = LierAuCours(*Base, c, TypeGenreRessource::Professeur, Profs[p]);
                TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(n);
                r.RessourceObligatoire = true;
                Base->XiRelationCoursRessource->Modifier(n, r);
            }
            TBits permises;
            for (uint32_t x = 0; x < KPlaces; ++x)
                permises[x] = x % KHoraires + 2 <= KHoraires &&
                              (!enPaire || (x / KHoraires == jour && x % KHoraires < 3));
            Permises.push_back(permises);
            if (enPaire) {
                const uint32_t k = Base->XiConseilDeClasse->ConseilDuCours(c);
                if (jour > 0)
                    Base->XiIndisponibiliteConseil->Creer(
                        TypeIndisponibiliteConseil{0, k, 0, jour * KHoraires - 1});
                Base->XiIndisponibiliteConseil->Creer(
                    TypeIndisponibiliteConseil{0, k, jour * KHoraires + 4, KPlaces - 1});
            }
        }
        TFauxServiceConseils::Installer(*Base);
    }
    // Every council not placed yet, in order.
    TCardinalDynArray APlacer() const {
        TCardinalDynArray r;
        for (size_t i = 0; i < Conseils.size(); ++i)
            if (PlacesInitiales[i] < 0) r.append(Conseils[i]);
        return r;
    }
};

// The councils at their first free place, the placed ones first; the number placed.
int32_t PlacerGlouton(const TSessionConseils &AS) {
    std::vector<TBits> occupes(KProfs);
    auto marquer = [&](size_t AConseil, uint32_t APlace) {
        for (uint32_t p : AS.ProfsDe[AConseil]) occupes[p].set(APlace).set(APlace + 1);
    };
    int32_t places = 0;
    for (size_t i = 0; i < AS.Conseils.size(); ++i)
        if (AS.PlacesInitiales[i] >= 0) {
            marquer(i, uint32_t(AS.PlacesInitiales[i]));
            ++places;
        }
    for (size_t i = 0; i < AS.Conseils.size(); ++i) {
        if (AS.PlacesInitiales[i] >= 0) continue;
        for (uint32_t x = 0; x < KPlaces; ++x) {
            if (!AS.Permises[i][x]) continue;
            bool libre = true;
            for (uint32_t p : AS.ProfsDe[i]) libre = libre && !occupes[p][x] && !occupes[p][x + 1];
            if (!libre) continue;
            marquer(i, x);
            ++places;
            break;
        }
    }
    return places;
}

void BM_ResolutionConseils(benchmark::State &AState) {
    TSessionConseils s(uint32_t(AState.range(0)));
    const TCardinalDynArray aPlacer = s.APlacer();
    TControleBench k(*s.Base);
    TypeCompteursPlaceurConseil compteurs;
    CompteursSquelette = {};
    for (auto _ : AState) {
        const TPtr<ITransactionBase> t = s.Base->DebuterTransaction(false);
        TPlaceurResoluteurConseil p(*s.Base, s.Session, [](int32_t, int32_t &AMax) { AMax = 2; });
        k.Resolus = 0;
        TPasseResoluteur<TypePlacementConseil>::Lancer(aPlacer, p, k, 0, INT_MAX, nullptr);
        compteurs = p.Compteurs();
        AState.PauseTiming();
        t->Rollback();
        AState.ResumeTiming();
    }
    const double n = double(AState.iterations());
    AState.counters["places"] = double(k.Resolus + int32_t(s.Conseils.size() - aPlacer.size()));
    AState.counters["noeuds"] = double(CompteursSquelette.Noeuds) / n;
    AState.counters["rollbacks"] = double(CompteursSquelette.Rollbacks) / n;
    AState.counters["essais"] = double(compteurs.Essais);
    AState.counters["poses"] = double(compteurs.Poses);
}
BENCHMARK(BM_ResolutionConseils)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

void BM_PlatPlacementGlouton(benchmark::State &AState) {
    TSessionConseils s(uint32_t(AState.range(0)));
    int32_t places = 0;
    for (auto _ : AState) {
        places = PlacerGlouton(s);
        benchmark::DoNotOptimize(places);
    }
    AState.counters["places"] = double(places);
}
BENCHMARK(BM_PlatPlacementGlouton)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// 60 teachers with 20 one-slot courses each and the 40 councils placed at spread places.
struct TSessionStatistiques : TSessionConseils {
    std::vector<TBits> Cours;
    TSessionStatistiques() : TSessionConseils(40) {
        Cours.resize(KProfs);
        for (uint32_t i = 0; i < KProfs; ++i)
            for (uint32_t k = 0; k < 20; ++k) {
                const uint32_t place = (k * 7 + i) % KPlaces;
                const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
                    r.Place = place;
                    r.Duree = 1;
                    r.Etat = Pose;
                    r.DomaineCours = DomainePlein;
                });
                LierAuCours(*Base, c, TypeGenreRessource::Professeur, Profs[i]);
                Cours[i].set(place);
            }
        for (size_t i = 0; i < Conseils.size(); ++i) {
            TypeCours c = Base->XiCours->GetExistant(Conseils[i]);
            c.Etat = Pose;
            c.Place = uint32_t(PlacesInitiales[i] >= 0 ? PlacesInitiales[i]
                                                       : int32_t((i * 13) % KJours) * 10 + 6);
            Base->XiCours->Modifier(Conseils[i], c);
        }
    }
};

void BM_ComparaisonSolution(benchmark::State &AState) {
    TSessionStatistiques s;
    TComparateurSolutionsConseils k(*s.Base, s.Session, tgscEclater);
    bool meilleure = false;
    for (auto _ : AState) {
        meilleure = k.ComparerSolutionCourrante();
        benchmark::DoNotOptimize(meilleure);
    }
    AState.counters["profs"] = double(k.MeilleureSolution().NbProfesseurs());
}
BENCHMARK(BM_ComparaisonSolution)->Unit(benchmark::kMicrosecond);

// Free days and gap lengths per teacher, from the courses' and councils' slots.
void BM_PlatComparaisonSolution(benchmark::State &AState) {
    TSessionStatistiques s;
    int64_t total = 0;
    for (auto _ : AState) {
        std::vector<TBits> occupes = s.Cours;
        for (size_t i = 0; i < s.Conseils.size(); ++i) {
            const TypeCours &c = s.Base->XiCours->GetExistant(s.Conseils[i]);
            for (uint32_t p : s.ProfsDe[i]) occupes[p].set(c.Place).set(c.Place + 1);
        }
        total = 0;
        for (const TBits &o : occupes)
            for (uint32_t j = 0; j < KJours; ++j) {
                int32_t premier = -1, dernier = -1, pris = 0;
                for (uint32_t h = 0; h < KHoraires; ++h)
                    if (o[j * KHoraires + h]) {
                        if (premier < 0) premier = int32_t(h);
                        dernier = int32_t(h);
                        ++pris;
                    }
                if (premier < 0)
                    total += 1000;
                else
                    total += dernier - premier + 1 - pris + premier;
            }
        benchmark::DoNotOptimize(total);
    }
    AState.counters["total"] = double(total);
}
BENCHMARK(BM_PlatComparaisonSolution)->Unit(benchmark::kMicrosecond);

} // namespace
