// The council-course service's placing, as the council solver calls it per trial, in a session
// of 5 days of 10 slots holding 40 two-slot councils of their own teachers: a council of one
// teacher placed at a place free of councils with 0 or 5 of the teacher's courses in its way
// (forced, so that they stay and the council goes over them), each placing rolled back.
// Beside it, the plainest code doing the same work: the councils' places marked in bitsets.
//
// Then 1,000 one-place stretches added to one participant's unavailabilities, two places
// apart so that nothing merges: each addition reads every interval kept, so a run grows with
// the square of the count (each addition linearly). Beside it, a sorted std::vector of pairs.
#include "services/conseils/ServiceIndisponibiliteParticipantConseil.h"
#include "services/conseils/ServicesConseilsEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"

#include "calc/SessionConseilBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t KJours = 5, KHoraires = 10, KPlaces = KJours * KHoraires, KConseils = 40;

struct TSessionPlacer : TServicesConseilsEssai {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Session = 0, Cours = 0, Prof = 0;
    std::vector<uint32_t> Conseils;

    explicit TSessionPlacer(int64_t AGenants) {
        Session = CreerAnneeEtSessionConseilBench(*Base, KJours, KHoraires);
        for (uint32_t i = 0; i < KConseils; ++i) {
            const uint32_t prof = Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Paul")));
            // Four councils a day at slots 0, 2, 4 and 6, each with a teacher of its own.
            const uint32_t place = (i / 4 % KJours) * KHoraires + (i % 4) * 2;
            const uint32_t c =
                Base->XiConseilDeClasse->GetNumeroCours(CreerConseil(*Base, Session, place, Pose));
            LierAuCours(*Base, c, TypeGenreRessource::Professeur, prof);
            Conseils.push_back(c);
        }
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        Cours = Base->XiConseilDeClasse->GetNumeroCours(CreerConseil(*Base, Session, 0, APoser));
        LierAuCours(*Base, Cours, TypeGenreRessource::Professeur, Prof);
        // The teacher's courses at slots 8 and 9 of the first day, each in the way of a
        // two-slot council at slot 8.
        for (int64_t j = 0; j < AGenants; ++j) {
            const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
                r.Place = 8 + uint32_t(j % 2);
                r.DomaineCours = DomainePlein;
                r.Duree = 1;
                r.Etat = Pose;
            });
            LierAuCours(*Base, c, TypeGenreRessource::Professeur, Prof);
        }
        Installer(*Base);
    }
    ~TSessionPlacer() { Retirer(); }
};

void BM_PlacerConseil(benchmark::State &AEtat) {
    TSessionPlacer s(AEtat.range(0));
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = s.Base->DebuterTransaction(false);
        s.Service->Placer(s.Cours, Pose, 8, 0, true);
        t->Rollback();
    }
}
BENCHMARK(BM_PlacerConseil)->Arg(0)->Arg(5);

// The same councils' places marked in one bitset per teacher, then the council's two places
// tested against its teacher's and the other councils' marks.
void BM_PlacerConseilBitsets(benchmark::State &AEtat) {
    std::vector<std::bitset<KPlaces>> profs(KConseils + 1);
    std::vector<uint32_t> places;
    for (uint32_t i = 0; i < KConseils; ++i)
        places.push_back((i / 4 % KJours) * KHoraires + (i % 4) * 2);
    for (int64_t j = 0; j < AEtat.range(0); ++j) profs[KConseils].set(8 + uint32_t(j % 2));
    for (auto _ : AEtat) {
        std::bitset<KPlaces> occupe;
        for (uint32_t i = 0; i < KConseils; ++i) {
            profs[i].reset();
            profs[i].set(places[i]).set(places[i] + 1);
            occupe |= profs[i];
        }
        const bool libre = !occupe[8] && !occupe[9];
        benchmark::DoNotOptimize(libre);
        benchmark::DoNotOptimize(profs[KConseils][8]);
    }
}
BENCHMARK(BM_PlacerConseilBitsets)->Arg(0)->Arg(5);

void BM_AjouterAuParticipantConseil(benchmark::State &AEtat) {
    TSessionPlacer s(0);
    ::Creer<TServiceIndisponibiliteParticipantConseil>(&s.Liste, s.Base.get());
    const TPtr<IServiceIndisponibiliteParticipantConseil> service =
        s.Liste.GetService<IServiceIndisponibiliteParticipantConseil>();
    const uint32_t n = uint32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = s.Base->DebuterTransaction(false);
        for (uint32_t i = 0; i < n; ++i)
            service->AjouterAuParticipantConseil(s.Session, PC_Professeur, s.Prof, 2 * i, 2 * i);
        t->Rollback();
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_AjouterAuParticipantConseil)->Arg(250)->Arg(500)->Arg(1000)->Complexity();

void BM_AjouterIntervallesVecteur(benchmark::State &AEtat) {
    const uint32_t n = uint32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (uint32_t i = 0; i < n; ++i) {
            const auto it = std::find_if(v.begin(), v.end(), [&](const auto &p) {
                return p.first <= 2 * i + 1 && p.second + 1 >= 2 * i;
            });
            if (it == v.end())
                v.insert(std::upper_bound(v.begin(), v.end(), std::make_pair(2 * i, 2 * i)),
                         {2 * i, 2 * i});
        }
        benchmark::DoNotOptimize(v.data());
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_AjouterIntervallesVecteur)->Arg(250)->Arg(500)->Arg(1000)->Complexity();

} // namespace
