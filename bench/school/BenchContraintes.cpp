// The constraint queries on the generated school with half board (DemiPensionGeneree.h):
// a teacher's maximum hours a day and whether a class or a part takes half board on a day,
// over the teachers, classes and parts in turn, beside a field read from a vector of the
// records and a bit test of a day mask.
#include "school/DemiPensionGeneree.h"

#include "school/classes/ContraintesRessources.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

namespace {

using enum TypeGenreRessource;

struct TEcoleContraintes {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesContraintes &Requetes = *Base->RequetesContraintes;
    std::vector<uint32_t> Parties;
    std::vector<TypeContraintesRessource> Records;
    std::vector<uint32_t> MasquesJours;

    TEcoleContraintes() {
        AjouterDemiPensionGeneree(*Base, Generee);
        for (const auto &parties : Generee.PartiesDeClasse)
            Parties.insert(Parties.end(), parties.begin(), parties.end());
        for (const uint32_t p : Generee.Professeurs)
            Records.push_back(Requetes.ContraintesDeRessource(Professeur, p));
        for (const uint32_t c : Generee.Classes) {
            uint32_t masque = 0;
            for (const int32_t j : Requetes.JoursDemiPensionDeRessource(Classe, c))
                masque |= 1u << j;
            MasquesJours.push_back(masque);
        }
    }
};

TEcoleContraintes &Ecole() {
    static TEcoleContraintes ecole;
    return ecole;
}

void BM_MaxHeuresParJourDeRessource(benchmark::State &AEtat) {
    TEcoleContraintes &ecole = Ecole();
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(
            ecole.Requetes.MaxHeuresParJourDeRessource(Professeur, ecole.Generee.Professeurs[i]));
        i = (i + 1) % ecole.Generee.Professeurs.size();
    }
}
BENCHMARK(BM_MaxHeuresParJourDeRessource);

// Baseline: the field of a record held in a vector.
void BM_MaxHeuresParJour_Champ(benchmark::State &AEtat) {
    TEcoleContraintes &ecole = Ecole();
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(ecole.Records[i].MaxHeuresParJour);
        i = (i + 1) % ecole.Records.size();
    }
}
BENCHMARK(BM_MaxHeuresParJour_Champ);

// Argument 0: a class, 1: a part (read through its class).
void BM_EstJourDemiPension(benchmark::State &AEtat) {
    TEcoleContraintes &ecole = Ecole();
    const bool partie = AEtat.range(0) == 1;
    const std::vector<uint32_t> &ressources = partie ? ecole.Parties : ecole.Generee.Classes;
    size_t i = 0;
    int32_t jour = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(ecole.Requetes.EstJourDemiPension(
            jour, partie ? PartieDivision : Classe, ressources[i]));
        i = (i + 1) % ressources.size();
        jour = (jour + 1) % 5;
    }
}
BENCHMARK(BM_EstJourDemiPension)->Arg(0)->Arg(1);

// Baseline: a bit of the class's day mask.
void BM_EstJourDemiPension_Bit(benchmark::State &AEtat) {
    TEcoleContraintes &ecole = Ecole();
    size_t i = 0;
    int32_t jour = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize((ecole.MasquesJours[i] >> jour) & 1);
        i = (i + 1) % ecole.MasquesJours.size();
        jour = (jour + 1) % 5;
    }
}
BENCHMARK(BM_EstJourDemiPension_Bit);

} // namespace
