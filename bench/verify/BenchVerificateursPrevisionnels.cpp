// The forecast-service and structure verifiers over 1,500 and 3,000 forecast services: a
// third are root fathers serving a subject-MEF relation of their class, each with a
// class-forecast structure and two switched-off children with their own course; one father
// in twenty counts a child too many. A test-only run of each whole verifier (its checks over
// every row, as the base verifier runs them): the services' ten checks, the services' subject-MEF
// links and the class-forecast structures' three checks.
#include "verify/previsionnel/VerificateursServicesPrevisionnels.h"
#include "verify/previsionnel/VerificateursStructuresPrevisionnelles.h"

#include "verify/PasseTestSeul.h"
#include "verify/VerificationEssai.h"
#include "verify/previsionnel/EssaiPrevisionnel.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/RelationServicesPrevisionnels.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"

#include <benchmark/benchmark.h>

namespace {

// Each father brings two children, so AServices is divided by three: 1500 gives 500 fathers and
// 1000 children. All the services share one class and one subject, the latter taken from the
// single subject-MEF relation, so that every father's link to that relation agrees with its own
// subject.
struct TEcolePrevisionnelle {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    explicit TEcolePrevisionnelle(int32_t AServices) {
        const TFormationPrevisionnelleEssai f = CreerFormationPrevisionnelleEssai(*Base);
        int32_t matieres = 0;
        const uint32_t relation = CreerRelationMatiereMEFEssai(*Base, f.MEF, matieres);
        const uint32_t matiere = Base->XiRelationMatiereMEF->GetExistant(relation).NumeroMatiere;
        TXiServicePrevisionnel &services = *Base->XiServicePrevisionnel;
        // Creates a service, then rereads and modifies it, because a father's NumeroServicePere is
        // its own number, known only once the row exists. APere at 0 asks for that self-link; a
        // child passes its father's number and is switched off.
        const auto creer = [&](uint32_t APere, bool AEstPere) {
            TypeServicePrevisionnel s = services.Defaut();
            s.EstPere = AEstPere;
            s.Desactive = !AEstPere;
            s.NumeroClassePrev = f.Classe;
            s.NumeroMatiere = matiere;
            s.DureeClasse = {1.0 / 24};
            const uint32_t n = services.Creer(s);
            s = services.GetExistant(n);
            s.NumeroServicePere = APere ? APere : n;
            services.Modifier(n, s);
            return n;
        };
        for (int32_t p = 0; p < AServices / 3; ++p) {
            const uint32_t pere = creer(0, true);
            Base->XiRelationServicePrevisionnelMatiereMEF->Creer({0, pere, relation});
            TypeStructureClassePrev st;
            // The structure row is created while the link's fields are being filled, so that its
            // new number goes straight into the link to the father.
            Base->XiStructureClassePrev->ValeursParDefautDe(st);
            Base->XiRelationStructureServiceClassePrev->Creer(
                {0, Base->XiStructureClassePrev->Creer(st), pere});
            for (int32_t k = 0; k < 2; ++k) {
                const uint32_t fils = creer(pere, false);
                Base->XiRelationServicesPrevisionnels->Creer({0, pere, fils});
                Base->XiCoursPrevisionnel->Creer({0, 0, fils, 0, {}});
            }
            // The father is reread so that the link to itself, written by creer, is kept. The
            // stored count is 3 instead of the true 2 when p is 0, 20, 40 and so on: 25 wrong
            // fathers out of 500, or 50 out of 1000.
            TypeServicePrevisionnel s = services.GetExistant(pere);
            s.NombreDeFils = p % 20 == 0 ? 3 : 2;
            services.Modifier(pere, s);
        }
    }
};

// Shared body of the three benchmarks: V is the verifier and ATable picks the table it runs on.
// The table is passed as a function because the base exists only once the school has been obtained
// here. Reading the report's size keeps the compiler from discarding the run.
template <class V> void Verifier(benchmark::State &AEtat, TCustomXi *(*ATable)(TBaseViVur &)) {
    TEcolePrevisionnelle &e = EcoleDeTaille<TEcolePrevisionnelle>(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        const QString rapport = VerifierTable<V>(*e.Base, ATable(*e.Base), false);
        benchmark::DoNotOptimize(rapport.size());
    }
    // This counts the verified table, not the benchmark's argument: for 1500 it is 1500 services,
    // but 500 for the relation and the structure tables, which get one row per father.
    AEtat.counters["rows"] = double(ATable(*e.Base)->NombreArticles());
}

void BM_VerificateurServicePrevisionnel(benchmark::State &AEtat) {
    // The return type is spelled out because a lambda converts to ATable's pointer type only if it
    // returns exactly TCustomXi *, not the derived table's pointer.
    Verifier<TVerificateurServicePrevisionnel>(
        AEtat, [](TBaseViVur &B) -> TCustomXi * { return B.XiServicePrevisionnel; });
}
void BM_VerificateurRelationServicePrevisionnelMatiereMEF(benchmark::State &AEtat) {
    Verifier<TVerificateurRelationServicePrevisionnelMatiereMEF>(
        AEtat,
        [](TBaseViVur &B) -> TCustomXi * { return B.XiRelationServicePrevisionnelMatiereMEF; });
}
void BM_VerificateurStructureClassePrev(benchmark::State &AEtat) {
    Verifier<TVerificateurStructureClassePrev>(
        AEtat, [](TBaseViVur &B) -> TCustomXi * { return B.XiStructureClassePrev; });
}

BENCHMARK(BM_VerificateurServicePrevisionnel)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerificateurRelationServicePrevisionnelMatiereMEF)
    ->Arg(1500)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerificateurStructureClassePrev)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
