// The school base's patch list applied whole to a base with nothing to repair, read as of
// 25.0.0.0 in conversion mode, so that every patch with a window or the conversion option is
// chosen: 2,000 and 4,000 pupils with three class memberships each. Beside it, the plainest
// code doing the least of the same work: every live row of every table of the base visited
// once. The making of the base (the pupils, their logins and memberships) stands for its
// loading, outside the timing of the list. The list is also applied to the realistic school
// base of the stored tests, whose load bench/stored measures at the same sizes.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/BaseEcoleEssai.h"
#include "stored/base/BaseEcoleRealiste.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/parametres/ParametresAnnee.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

TPtr<TBaseEcoleEssai> EcoleDe(int32_t AEleves) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // A school year that holds the memberships, so that nothing is to be repaired.
    base->ParametresAnnee->SetPremiereDate(44440);
    base->ParametresAnnee->SetDerniereDate(44800);
    const uint32_t classes[] = {base->CreerClasse(QStringLiteral("4A")),
                                base->CreerClasse(QStringLiteral("4B")),
                                base->CreerClasse(QStringLiteral("4C"))};
    const double septembre = 44440;
    for (int32_t e = 0; e < AEleves; ++e) {
        const uint32_t eleve = base->CreerEleve(QStringLiteral("E%1").arg(e));
        for (int32_t k = 0; k < 3; ++k)
            base->XiRelationRessourceEleve->Creer(
                TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classes[k], eleve,
                                           septembre + 100 * k, septembre + 100 * k + 99});
    }
    return base;
}

TBaseEcoleEssai &Ecole(int32_t AEleves) {
    static std::map<int32_t, TPtr<TBaseEcoleEssai>> ecoles;
    TPtr<TBaseEcoleEssai> &e = ecoles[AEleves];
    if (!e) e = EcoleDe(AEleves);
    return *e;
}

void BM_AppliquerListePatchs(benchmark::State &AEtat) {
    TBaseEcoleEssai &base = Ecole(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        const auto liste =
            Creer<TListePatcheursNetBaseDizudo>(&base, TypeVersion{25, 0, 0, 0}, PKV_DIZUDO, FRANCE,
                                                TypeVersion{2017, 0, 2, 10}, FRANCE);
        TPtr<IErreur> erreur;
        liste->Appliquer(erreur, true);
        benchmark::DoNotOptimize(erreur.get());
    }
}

void BM_AppliquerListePatchsRealiste(benchmark::State &AEtat) {
    const int32_t eleves = int32_t(AEtat.range(0));
    TBaseVuzEssai b;
    BaseEcoleRealiste(*b.Base, AppuisBaseEcoleRealiste(*b.Base, eleves), eleves);
    for (auto _ : AEtat) {
        const auto liste =
            Creer<TListePatcheursNetBaseDizudo>(b.Base.get(), TypeVersion{25, 0, 0, 0}, PKV_DIZUDO,
                                                FRANCE, TypeVersion{2017, 0, 2, 10}, FRANCE);
        TPtr<IErreur> erreur;
        liste->Appliquer(erreur, true);
        benchmark::DoNotOptimize(erreur.get());
    }
}

void BM_ParcoursDesTables(benchmark::State &AEtat) {
    TBaseEcoleEssai &base = Ecole(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        uint64_t lus = 0;
        for (int32_t t = 0; t < base.NombreTables(); ++t) {
            const TXiClientServeur_ *table = base.Tables(t);
            for (const uint32_t n : table->TousLesNumeros()) lus += table->Contenu(n) != nullptr;
        }
        benchmark::DoNotOptimize(lus);
    }
}

void BM_FaireLaBase(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        TPtr<TBaseEcoleEssai> base = EcoleDe(int32_t(AEtat.range(0)));
        benchmark::DoNotOptimize(base.get());
    }
}

} // namespace

BENCHMARK(BM_AppliquerListePatchs)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppliquerListePatchsRealiste)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParcoursDesTables)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaireLaBase)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);
