// References between tables against a std::vector of the same records: whether a class is
// referenced by one of 10000 pupils (an index lookup against a scan of the vector), and a
// class created and deleted while the pupils refer to the others (the checks of the
// checked writes against a push, a scan and a pop).
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr uint32_t NombreElevesBench = 10000;
constexpr uint32_t NombreClassesBench = 200;

struct TypeClasseBench {
    uint32_t Ident;
    uint32_t Niveau;
};
struct TypeEleveBench {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t Rang;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeClasseBench, TAV_CHAMP(Ident), TAV_CHAMP(Niveau))
TAV_INFO_TYPE_ENREGISTREMENT(TypeEleveBench, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(Rang))

namespace {
// Pupils fill the classes of even numbers only, so half the lookups find nothing.
uint32_t ClasseDe(uint32_t AEleve) { return 2 * (1 + (AEleve * 7919u) % (NombreClassesBench / 2)); }

struct TBaseBench {
    TXiClientServeur<TypeClasseBench> Classes{QStringLiteral("TXiClasseBench")};
    TXiClientServeur<TypeEleveBench> Eleves{QStringLiteral("TXiEleveBench")};
    TBaseBench() {
        Eleves.DeclarerReferencement({QStringLiteral("NumeroClasse")}, &Classes, false);
        for (uint32_t i = 1; i <= NombreClassesBench; ++i) Classes.Creer(TypeClasseBench{0, i % 7});
        for (uint32_t i = 1; i <= NombreElevesBench; ++i)
            Eleves.Creer(TypeEleveBench{0, ClasseDe(i), i});
        // The first lookup merges the pending rows of the reference's index, as any read would.
        Classes.Referencements().EstReference(1);
    }
};

std::vector<TypeEleveBench> VecteurEleves() {
    std::vector<TypeEleveBench> v;
    for (uint32_t i = 1; i <= NombreElevesBench; ++i)
        v.push_back(TypeEleveBench{i, ClasseDe(i), i});
    return v;
}

bool ReferenceDansVecteur(const std::vector<TypeEleveBench> &AEleves, uint32_t AClasse) {
    return std::any_of(AEleves.begin(), AEleves.end(),
                       [AClasse](const TypeEleveBench &e) { return e.NumeroClasse == AClasse; });
}

void BM_Reference_EstReference(benchmark::State &AEtat) {
    const TBaseBench b;
    const TReferencementsXi &refs = b.Classes.Referencements();
    uint32_t c = 0;
    int64_t trouves = 0;
    for (auto _ : AEtat) {
        c = c % NombreClassesBench + 1;
        trouves += refs.EstReference(c);
    }
    benchmark::DoNotOptimize(trouves);
}
BENCHMARK(BM_Reference_EstReference);

void BM_Vecteur_EstReference(benchmark::State &AEtat) {
    const std::vector<TypeEleveBench> v = VecteurEleves();
    uint32_t c = 0;
    int64_t trouves = 0;
    for (auto _ : AEtat) {
        c = c % NombreClassesBench + 1;
        trouves += ReferenceDansVecteur(v, c);
    }
    benchmark::DoNotOptimize(trouves);
}
BENCHMARK(BM_Vecteur_EstReference);

// The creation checks nothing (a class declares no reference); the deletion looks the
// class up among the pupils.
void BM_Reference_CreerSupprimer(benchmark::State &AEtat) {
    TBaseBench b;
    TCardinalDynArray n(1);
    for (auto _ : AEtat) {
        n[0] = b.Classes.Creer(TypeClasseBench{0, 3});
        b.Classes.Supprimer(n);
    }
}
BENCHMARK(BM_Reference_CreerSupprimer);

void BM_Vecteur_CreerSupprimer(benchmark::State &AEtat) {
    std::vector<TypeEleveBench> eleves = VecteurEleves();
    std::vector<TypeClasseBench> classes(NombreClassesBench);
    for (auto _ : AEtat) {
        classes.push_back(TypeClasseBench{0, 3});
        const uint32_t numero = uint32_t(classes.size());
        if (!ReferenceDansVecteur(eleves, numero)) classes.pop_back();
    }
    benchmark::DoNotOptimize(classes.data());
}
BENCHMARK(BM_Vecteur_CreerSupprimer);

// A pupil created with its reference checked, then deleted (nothing refers to pupils).
void BM_Reference_CreerSupprimerReferencant(benchmark::State &AEtat) {
    TBaseBench b;
    TCardinalDynArray n(1);
    for (auto _ : AEtat) {
        n[0] = b.Eleves.Creer(TypeEleveBench{0, 2, 0});
        b.Eleves.Supprimer(n);
    }
}
BENCHMARK(BM_Reference_CreerSupprimerReferencant);

} // namespace
