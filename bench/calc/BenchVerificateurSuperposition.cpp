// The overlap search of the course verifier over the generated school (BaseGenereeRequetes.h)
// with 400 and 1,500 placed courses, beside the plainest code finding the courses in each
// other's way: per resource, its courses sorted by place and swept, a pair kept when places
// and weeks meet. The verifier's services are the calculation tests' stand-ins; its search
// runs in a transaction it abandons, so every round sees the same school.
#include "calc/verification/VerificateurSuperposition.h"
#include "school/BaseGenereeRequetes.h"

#include "calc/FauxServicesCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/verification/FauxServicesVerification.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"

#include "data/verification/ErreursVerification.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

struct TEcoleSuperposition {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee;
    TPtr<TFauxServicesCours> Faux;
    TPtr<TFauxServicesVerification> FauxVerif;

    explicit TEcoleSuperposition(int ANombreCours)
        : Generee(RemplirBaseGeneree(*Base, ANombreCours)),
          Faux(TFauxServicesCours::Installer(*Base)),
          FauxVerif(TFauxServicesVerification::Installer(*Base)) {
        SemainesABGenerees(*Base);
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
    }
};

// The plain form: the pairs of courses sharing a resource whose places and weeks meet.
size_t PairesEnSuperposition(TBaseEcoleEssai &ABase) {
    struct TypeOccupation {
        uint32_t Debut, Fin;
        uint64_t Semaines;
        uint32_t Cours;
    };
    std::map<std::pair<TypeGenreRessource, uint32_t>, std::vector<TypeOccupation>> parRessource;
    for (const uint32_t r : ABase.XiRelationCoursRessource->TousLesNumeros()) {
        const TypeRelationCoursRessource &l = ABase.XiRelationCoursRessource->GetExistant(r);
        const TypeCours &c = ABase.XiCours->GetExistant(l.NumeroCours);
        if (c.Etat != Pose && c.Etat != Impose) continue;
        parRessource[{l.GenreRessource, l.NumeroRessource}].push_back(
            {c.Place, c.Place + c.Duree, uint64_t(c.DomaineCours * l.DomaineRelation),
             l.NumeroCours});
    }
    std::set<std::pair<uint32_t, uint32_t>> paires;
    std::vector<TypeOccupation> actives;
    for (auto &[ressource, occupations] : parRessource) {
        std::sort(occupations.begin(), occupations.end(),
                  [](const auto &A, const auto &B) { return A.Debut < B.Debut; });
        actives.clear();
        for (const TypeOccupation &o : occupations) {
            std::erase_if(actives, [&](const TypeOccupation &A) { return A.Fin <= o.Debut; });
            for (const TypeOccupation &a : actives)
                if ((a.Semaines & o.Semaines) && a.Cours != o.Cours)
                    paires.insert(std::minmax(a.Cours, o.Cours));
            actives.push_back(o);
        }
    }
    return paires.size();
}

void BM_VerificateurSuperpositionTrouver(benchmark::State &AState) {
    TEcoleSuperposition e(int(AState.range(0)));
    int32_t signales = 0;
    for (auto _ : AState) {
        TypeSuperpositionsCours trouves;
        TPtr<IErreur> erreur;
        signales = 0;
        TVerificateurSuperposition::TrouverSuperpositionCours(*e.Base, 200, false, signales, erreur,
                                                              trouves);
        benchmark::DoNotOptimize(erreur.get());
    }
    AState.counters["signales"] = double(signales);
}
BENCHMARK(BM_VerificateurSuperpositionTrouver)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

void BM_PlatBalayagePaires(benchmark::State &AState) {
    TEcoleSuperposition e(int(AState.range(0)));
    size_t paires = 0;
    for (auto _ : AState) benchmark::DoNotOptimize(paires = PairesEnSuperposition(*e.Base));
    AState.counters["paires"] = double(paires);
}
BENCHMARK(BM_PlatBalayagePaires)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

} // namespace
