// The occupation of a teacher with 20 placed courses, on a grid of 5 days of 8 places over
// one week and over 36, beside the plainest code doing the same work: the same relation and course
// rows read into a plain array of day records per week (zone counters and occupied places), with
// the same zeroing of the weeks. The start-up of the layers is BenchNoyau.cpp's.
#include "calc/CoursRepartisEssai.h"
#include "calc/occupations/OccupationRessource.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

struct TBaseOccupation {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Prof = 0;

    TBaseOccupation() {
        GrilleCinqJoursHuitPlaces(*Base);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(5);
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        RepartirCoursDeRessource(*Base, TypeGenreRessource::Professeur, Prof, 20, Pose);
    }
};

TBaseOccupation &BaseOccupation() {
    static TBaseOccupation b;
    return b;
}

void BM_OccupationRessource_Professeur20(benchmark::State &AEtat) {
    TBaseOccupation &b = BaseOccupation();
    const uint32_t places = b.Base->ParametresGrille->GetPlacesParCycle();
    for (auto _ : AEtat) {
        TOccupationRessource o(*b.Base, places, PremieresSemaines(AEtat.range(0)),
                               TypeGenreRessource::Professeur, b.Prof, true, false);
        benchmark::DoNotOptimize(o.OccupationJour(1, 0).NBCours[0]);
    }
}

struct TJourSimple {
    std::array<int32_t, 3> NBCours;
    std::array<bool, 3> CoursIsole;
    std::array<uint64_t, 4> Indisponible, IndispoSouple, Voeu, Occupees;
};

void BM_TableauSimple_Professeur20(benchmark::State &AEtat) {
    TBaseOccupation &b = BaseOccupation();
    const uint32_t parJour = b.Base->ParametresGrille->GetPlacesParJour();
    const uint32_t debutDP = 4, finDP = 5;
    const uint32_t semaines = uint32_t(AEtat.range(0));
    const TypeDomaine annee = PremieresSemaines(semaines);
    for (auto _ : AEtat) {
        std::vector<std::array<TJourSimple, 21>> t(semaines);
        for (auto &s : t) s.fill(TJourSimple{});
        for (const uint32_t n : b.Base->XiRelationCoursRessource->RelationsDeRessource(
                 b.Prof, TypeGenreRessource::Professeur)) {
            const TypeRelationCoursRessource &rel =
                b.Base->XiRelationCoursRessource->GetExistant(n);
            const TypeCours &c = b.Base->XiCours->GetExistant(rel.NumeroCours);
            const uint32_t j = c.Place / parJour, s = c.Place % parJour, e = s + c.Duree - 1;
            const uint64_t d = annee.Valeur & c.DomaineCours.Valeur & rel.DomaineRelation.Valeur;
            for (uint32_t cycle = 1; cycle <= semaines; ++cycle) {
                if (!((d >> cycle) & 1)) continue;
                TJourSimple &jour = t[cycle - 1][j];
                jour.NBCours[0] += s < debutDP;
                jour.NBCours[1] += (s < finDP && e >= debutDP);
                jour.NBCours[2] += e >= finDP;
                for (uint32_t q = s; q <= e; ++q) jour.Occupees[q / 64] |= uint64_t(1) << (q % 64);
            }
        }
        benchmark::DoNotOptimize(t.data());
    }
}

} // namespace

// One week (the cost of the rows and the rules) and the year (the cost of its 36 weeks of
// day records).
BENCHMARK(BM_OccupationRessource_Professeur20)->Arg(1)->Arg(36);
BENCHMARK(BM_TableauSimple_Professeur20)->Arg(1)->Arg(36);
