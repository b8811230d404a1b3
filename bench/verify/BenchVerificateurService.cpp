// The father and sub-service period checks of the teaching-service verifier over 1,500 and
// 3,000 services: classes of ten subject services, each with two sub-services, every service
// set in two grading periods and one sub-service in ten also in a third its top lacks; a
// test-only pass over every service, beside the plainest code finding the same services: the
// services and period rows copied into std containers and each row's father and top looked
// up. The start-up of the layers is BenchVerificateursAbsences.cpp's.
#include "verify/notation/VerificateurService.h"

#include "school/BaseEcoleEssai.h"
#include "verify/PasseTestSeul.h"

#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <set>
#include <unordered_map>
#include <utility>

namespace {

// Each class takes 30 services: ten tops and two sub-services under each. AServices is divided by
// 30 and any remainder is dropped, so 1500 gives 50 classes, with 500 tops and 1000 sub-services.
struct TEcoleServices {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TCardinalDynArray Services;

    explicit TEcoleServices(int32_t AServices) {
        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("PIC"), QStringLiteral("Ana")));
        // Entries 0 to 2 are read below, so the test base must supply at least three grading
        // periods.
        const TCardinalDynArray periodes = Base->XiPeriodeNotation->TousLesNumeros();
        uint32_t matieres[10], sous[10][2];
        for (int32_t m = 0; m < 10; ++m) {
            TypeMatiere r;
            Base->XiMatiere->ValeursParDefautDe(r);
            r.Code = r.Libelle = QStringLiteral("M%1").arg(m);
            matieres[m] = Base->XiMatiere->Creer(r);
            for (int32_t k = 0; k < 2; ++k)
                sous[m][k] = Base->XiSousMatiere->Creer(
                    TypeSousMatiere{0, matieres[m], QStringLiteral("S%1").arg(k)});
        }
        // The row is created first and completed second, because the father link holds an Ident,
        // read back from the stored row. With APere at 0 the service names itself as father, which
        // marks a top; otherwise APere is the number of a service created earlier.
        const auto service = [&](uint32_t AClasse, TypeGenreService AGenre, uint32_t AMatiere,
                                 uint32_t APere) {
            TypeService r;
            Base->XiService->ValeursParDefautDe(r);
            r.GenreService = AGenre;
            r.NumeroMatiere = AMatiere;
            r.NumeroClasse = AClasse;
            r.NumeroProfesseur = prof;
            const uint32_t n = Base->XiService->Creer(r);
            r = Base->XiService->GetExistant(n);
            r.IdentServicePere = APere ? Base->XiService->GetExistant(APere).Ident : r.Ident;
            Base->XiService->Modifier(n, r);
            Services.append(n);
            return n;
        };
        const auto periode = [&](uint32_t APeriode, uint32_t AService) {
            TypeRelationPeriodeNotationService r;
            Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
            r.NumeroPeriodeNotation = APeriode;
            r.NumeroService = AService;
            Base->XiRelationPeriodeNotationService->Creer(r);
        };
        // The count runs on across classes, so sub-services 0, 10, 20 and so on get the extra
        // period. With 20 sub-services a class that is two per class: 100 planted faults for 1500
        // services, 200 for 3000.
        int32_t sousServices = 0;
        for (int32_t c = 0; c < AServices / 30; ++c) {
            const uint32_t classe = Base->CreerClasse(QStringLiteral("C%1").arg(c));
            for (int32_t m = 0; m < 10; ++m) {
                const uint32_t s = service(classe, GS_Matiere, matieres[m], 0);
                for (int32_t p = 0; p < 2; ++p) periode(periodes[p], s);
                for (int32_t k = 0; k < 2; ++k) {
                    const uint32_t ss = service(classe, GS_SousMatiere, sous[m][k], s);
                    for (int32_t p = 0; p < 2; ++p) periode(periodes[p], ss);
                    if (sousServices++ % 10 == 0) periode(periodes[2], ss);
                }
            }
        }
    }
};

// The school is obtained before the timed loop, so building it is not measured. The counter keeps
// the last pass's sum of both checks, to be set against the plain version's.
void BM_ServicesPeresEtPeriodes(benchmark::State &AEtat) {
    TEcoleServices &e = EcoleDeTaille<TEcoleServices>(int32_t(AEtat.range(0)));
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        fautes = PasseTestSeul<TVerificateurServicePereDeService>(e.Base.get(), e.Base->XiService,
                                                                  e.Services) +
                 PasseTestSeul<TVerificateurPeriodeNotationDeSousService>(
                     e.Base.get(), e.Base->XiService, e.Services);
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
}

void BM_PlatServicesPeresEtPeriodes(benchmark::State &AEtat) {
    TEcoleServices &e = EcoleDeTaille<TEcoleServices>(int32_t(AEtat.range(0)));
    const TXiService &services = *e.Base->XiService;
    const TXiRelationPeriodeNotationService &periodes = *e.Base->XiRelationPeriodeNotationService;
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        // The containers are rebuilt in each pass, so filling them is part of the measured time.
        // This one keeps row addresses, which holds only while the table is not written to; the
        // pass only reads it.
        std::unordered_map<uint32_t, const TypeService *> parIdent;
        for (const uint32_t n : services.TousLesNumeros()) {
            const TypeService &s = services.GetExistant(n);
            parIdent.emplace(s.Ident, &s);
        }
        // Ordering by service, then period, puts a service's rows side by side for the walk below
        // and lets one lookup tell whether a top has a given period.
        std::set<std::pair<uint32_t, uint32_t>> lignes; // service, period
        for (const uint32_t n : periodes.TousLesNumeros()) {
            const TypeRelationPeriodeNotationService &r = periodes.GetExistant(n);
            lignes.emplace(r.NumeroService, r.NumeroPeriodeNotation);
        }
        // Fathers are named by Ident but period rows by service number; this map leads from one to
        // the other.
        std::unordered_map<uint32_t, uint32_t> numeros; // ident, row
        for (const uint32_t n : services.TousLesNumeros())
            numeros.emplace(services.GetExistant(n).Ident, n);
        fautes = 0;
        for (const uint32_t n : services.TousLesNumeros()) {
            const TypeService &s = services.GetExistant(n);
            const auto p = parIdent.find(s.IdentServicePere);
            const TypeService *pere = p == parIdent.end() ? nullptr : p->second;
            // A top must be its own father, and has no other service to compare its periods with.
            if (s.GenreService == GS_Matiere) {
                if (s.IdentServicePere != s.Ident) ++fautes;
                continue;
            }
            // A father that is missing, not a subject service, or of another class or group counts
            // as one fault, however many of these tests fail.
            if (!pere || pere->GenreService != GS_Matiere || pere->NumeroClasse != s.NumeroClasse ||
                pere->NumeroGroupe != s.NumeroGroupe)
                ++fautes;
            if (!pere) continue;
            // The father was found in a map filled from the same rows, so its Ident is present
            // here too and the lookup inserts nothing.
            const uint32_t racine = numeros[pere->Ident];
            // Period 0 is the lowest unsigned value, so the walk starts at the service's first
            // row. If service 12 has periods 1, 2 and 3 and its top 11 has 1 and 2, the pair {11,
            // 3} is absent and gives one fault.
            const auto debut = lignes.lower_bound({n, 0});
            for (auto l = debut; l != lignes.end() && l->first == n; ++l)
                if (!lignes.contains({racine, l->second})) {
                    ++fautes;
                    // A sub-service counts once, however many periods its top lacks.
                    break;
                }
        }
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
}

} // namespace

BENCHMARK(BM_ServicesPeresEtPeriodes)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatServicesPeresEtPeriodes)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
