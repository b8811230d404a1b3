// The annual timetable of a resource beside the plainest code doing the same work: a
// teacher with 30 courses and a class with 40, on a grid of 5 days of 8 places over 36
// weeks, read from the same relation and course rows and written into a
// std::array<uint32_t, 63> per place. The start-up of the layers is BenchNoyau.cpp's.
#include "calc/CoursRepartisEssai.h"
#include "calc/occupations/TavAnnuel.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

struct TBaseTav {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Prof = 0, Classe = 0;

    TBaseTav() {
        GrilleCinqJoursHuitPlaces(*Base);
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        Classe = Base->CreerClasse(QStringLiteral("3A"));
        RepartirCoursDeRessource(*Base, TypeGenreRessource::Professeur, Prof, 30);
        RepartirCoursDeRessource(*Base, TypeGenreRessource::Classe, Classe, 40);
    }
};

TBaseTav &BaseTav() {
    static TBaseTav b;
    return b;
}

TypeDomaine Annee() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 36);
    return d;
}

void Tav(benchmark::State &AEtat, TypeGenreRessource AGenre) {
    TBaseTav &b = BaseTav();
    const uint32_t r = AGenre == TypeGenreRessource::Professeur ? b.Prof : b.Classe;
    for (auto _ : AEtat) {
        TTavAnnuelRessource t(*b.Base, false);
        t.AjouterCoursDeRessourceNumeroDuGenre(AGenre, r, true, Annee(), 0, false);
        benchmark::DoNotOptimize(t.GetValeur(0, 0));
    }
}

// The same rows, the same rules (first course's number, 00FFFFFF for several, cycle 0 the
// highest), into plain arrays.
void Simple(benchmark::State &AEtat, TypeGenreRessource AGenre) {
    TBaseTav &b = BaseTav();
    const uint32_t r = AGenre == TypeGenreRessource::Professeur ? b.Prof : b.Classe;
    const uint32_t places = b.Base->ParametresGrille->GetPlacesParCycle();
    const TypeDomaine annee = Annee();
    for (auto _ : AEtat) {
        std::vector<std::array<uint32_t, 63>> t(places, std::array<uint32_t, 63>{});
        for (const uint32_t n : b.Base->XiRelationCoursRessource->RelationsDeRessource(r, AGenre)) {
            const TypeRelationCoursRessource &rel =
                b.Base->XiRelationCoursRessource->GetExistant(n);
            const TypeCours &c = b.Base->XiCours->GetExistant(rel.NumeroCours);
            if (c.Place + uint32_t(c.Duree) > places) continue;
            const uint64_t d = annee.Valeur & c.DomaineCours.Valeur & rel.DomaineRelation.Valeur;
            for (uint32_t p = c.Place; p < c.Place + uint32_t(c.Duree); ++p) {
                std::array<uint32_t, 63> &a = t[p];
                for (int32_t s = 1; s < 63; ++s) {
                    if (!((d >> s) & 1)) continue;
                    a[size_t(s)] = a[size_t(s)] == 0 ? rel.NumeroCours : 0x00FFFFFFu;
                    if (a[0] < a[size_t(s)]) a[0] = a[size_t(s)];
                }
            }
        }
        benchmark::DoNotOptimize(t.data());
    }
}

void BM_TavAnnuelRessource_Professeur30(benchmark::State &AEtat) {
    Tav(AEtat, TypeGenreRessource::Professeur);
}
void BM_TableauSimple_Professeur30(benchmark::State &AEtat) {
    Simple(AEtat, TypeGenreRessource::Professeur);
}
void BM_TavAnnuelRessource_Classe40(benchmark::State &AEtat) {
    Tav(AEtat, TypeGenreRessource::Classe);
}
void BM_TableauSimple_Classe40(benchmark::State &AEtat) {
    Simple(AEtat, TypeGenreRessource::Classe);
}

} // namespace

BENCHMARK(BM_TavAnnuelRessource_Professeur30);
BENCHMARK(BM_TableauSimple_Professeur30);
BENCHMARK(BM_TavAnnuelRessource_Classe40);
BENCHMARK(BM_TableauSimple_Classe40);
