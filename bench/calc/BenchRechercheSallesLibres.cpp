// The free-room search for a 2-place course over 40 rooms and 36 weeks, half of the year's
// places taken by generated courses, against a plain scan of the same occupation kept as one
// week mask per room and place; beside it the search as it read every room through its annual
// table.

#include "calc/salles/RechercheSallesLibres.h"

#include "calc/salles/SallesEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/CoursEssai.h"

#include "data/transactions/TransactionBase.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

struct TSallesOccupees {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TypeDomaine Annee, Moities[2];
    std::vector<uint32_t> Salles;
    // Per room and place, the weeks it is taken.
    std::vector<std::vector<uint64_t>> Masques;

    TSallesOccupees() {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        for (uint32_t c = 1; c <= 36; ++c) {
            Annee.AjouterCycle(c);
            Moities[c % 2 ? 0 : 1].AjouterCycle(c);
        }
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Annee);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, Moities[0]);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, Moities[1]);
        const uint32_t ppc = Base->ParametresGrille->GetPlacesParCycle();
        std::mt19937 aleatoire(11);
        std::uniform_int_distribution<uint32_t> place(0, ppc - 1), moitie(0, 2);
        for (uint32_t k = 0; k < 40; ++k) {
            Salles.push_back(CreerSalleEssai(*Base, QStringLiteral("S%1").arg(k), 1, 30));
            Masques.emplace_back(ppc, 0);
            for (uint32_t n = 0; n < ppc / 2; ++n) {
                const uint32_t p = place(aleatoire), m = moitie(aleatoire);
                const TypeDomaine d = m == 2 ? Annee : Moities[m];
                if (Masques.back()[p] & d.Valeur) continue;
                const uint32_t cours = CreerCours(*Base, d, [&](TypeCours &r) {
                    r.Place = p;
                    r.Duree = 1;
                    r.DomaineCours = d;
                    r.Etat = Pose;
                });
                LierAuCours(*Base, cours, TypeGenreRessource::Salle, Salles.back(), d);
                Masques.back()[p] |= d.Valeur;
            }
        }
        tr->Commit();
    }
};

TSallesOccupees &Occupees() {
    static TSallesOccupees o;
    return o;
}

// R: the search measured, or TReservationParTables, the same search reading every room
// through its annual table as it did before the week masks.
template <class R> void BM_RechercheSallesLibres(benchmark::State &AEtat) {
    TSallesOccupees &o = Occupees();
    R r(*o.Base, TypeDateEffet::MakeAnnuel);
    r.SetDuree(2);
    r.SetGenrePeriode(TypeGenrePeriode::SemaineAB);
    r.SetDomaine(o.Annee);
    for (auto _ : AEtat) {
        r.Vider();
        r.Rechercher();
        benchmark::DoNotOptimize(r.AUneSolution());
    }
}

void BM_BalayageMasques(benchmark::State &AEtat) {
    TSallesOccupees &o = Occupees();
    const uint32_t ppj = o.Base->ParametresGrille->GetPlacesParJour();
    const uint32_t ppc = o.Base->ParametresGrille->GetPlacesParCycle();
    std::vector<std::vector<uint32_t>> listes(ppc);
    for (auto _ : AEtat) {
        for (std::vector<uint32_t> &l : listes) l.clear();
        for (size_t s = 0; s < o.Salles.size(); ++s)
            for (uint32_t p = 0; p + 1 < ppc; ++p) {
                if (p % ppj + 2 > ppj) continue;
                const uint64_t pris = o.Masques[s][p] | o.Masques[s][p + 1];
                if ((pris & o.Moities[0].Valeur) == 0 && (pris & o.Moities[1].Valeur) == 0)
                    listes[p].push_back(uint32_t(s));
            }
        benchmark::DoNotOptimize(listes.data());
    }
}

} // namespace

BENCHMARK(BM_RechercheSallesLibres<TReservationSalleAnnuelle>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RechercheSallesLibres<TReservationParTables>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BalayageMasques)->Unit(benchmark::kMicrosecond);
