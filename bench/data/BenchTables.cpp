// The table core against a std::vector of the same records doing the same work: reading a
// row by number, the existence test, walking all rows. Each pass's sum is kept: otherwise
// the compiler turns the vector's loops inside out and adds each record to four passes'
// sums at once, so that the baseline did a quarter of the work.
#include "data/tables/coeur/XiDe.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr uint32_t NombreLignes = 10000;

struct TypeLigneBench {
    uint32_t Ident;
    uint32_t Jour;
    double Date;
    QString Nom;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneBench, TAV_CHAMP(Ident), TAV_CHAMP(Jour),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Nom))

namespace {
class TXiLigneBench : public TXiDe<TypeLigneBench> {
public:
    TXiLigneBench() : TXiDe(QStringLiteral("TXiLigneBench")) {
        for (uint32_t i = 1; i <= NombreLignes; ++i)
            Ajouter(TypeLigneBench{i, i % 7, 1.0 * i, QString()});
    }
};

std::vector<TypeLigneBench> Vecteur() {
    std::vector<TypeLigneBench> v;
    for (uint32_t i = 1; i <= NombreLignes; ++i)
        v.push_back(TypeLigneBench{i, i % 7, 1.0 * i, QString()});
    return v;
}

void BM_Table_LireParNumero(benchmark::State &AEtat) {
    const TXiLigneBench t;
    uint32_t somme = 0;
    for (auto _ : AEtat) {
        for (uint32_t n = 1; n <= NombreLignes; ++n) somme += t.Get(n)->Jour;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
}
BENCHMARK(BM_Table_LireParNumero);

void BM_Vecteur_LireParNumero(benchmark::State &AEtat) {
    const std::vector<TypeLigneBench> v = Vecteur();
    uint32_t somme = 0;
    for (auto _ : AEtat) {
        for (uint32_t n = 1; n <= NombreLignes; ++n) somme += v[n - 1].Jour;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
}
BENCHMARK(BM_Vecteur_LireParNumero);

void BM_Table_Existe(benchmark::State &AEtat) {
    const TXiLigneBench t;
    uint32_t vus = 0;
    for (auto _ : AEtat)
        for (uint32_t n = 0; n <= 2 * NombreLignes; n += 2) vus += t.Existe(n);
    benchmark::DoNotOptimize(vus);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * (NombreLignes + 1));
}
BENCHMARK(BM_Table_Existe);

void BM_Vecteur_Existe(benchmark::State &AEtat) {
    const std::vector<TypeLigneBench> v = Vecteur();
    uint32_t vus = 0;
    for (auto _ : AEtat)
        for (uint32_t n = 0; n <= 2 * NombreLignes; n += 2) vus += n >= 1 && n <= v.size();
    benchmark::DoNotOptimize(vus);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * (NombreLignes + 1));
}
BENCHMARK(BM_Vecteur_Existe);

void BM_Table_ParcoursComplet(benchmark::State &AEtat) {
    const TXiLigneBench t;
    uint32_t somme = 0;
    for (auto _ : AEtat) {
        for (uint32_t n : t) somme += t.Get(n)->Jour;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
}
BENCHMARK(BM_Table_ParcoursComplet);

void BM_Vecteur_ParcoursComplet(benchmark::State &AEtat) {
    const std::vector<TypeLigneBench> v = Vecteur();
    uint32_t somme = 0;
    for (auto _ : AEtat) {
        for (const TypeLigneBench &r : v) somme += r.Jour;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
}
BENCHMARK(BM_Vecteur_ParcoursComplet);

// Ranks in number order on a table whose low numbers are mostly freed: nine rows in ten
// deleted, so every rank lies above thousands of empty slots.
class TXiLigneTrouee : public TXiLigneBench {
public:
    TXiLigneTrouee() {
        TCardinalDynArray supprimes;
        for (uint32_t n = 1; n <= NombreLignes; ++n)
            if (n % 10 != 0) supprimes.append(n);
        SupprimerNumeros(supprimes);
    }
};

void BM_Table_RangDeNumero_NumerosLibres(benchmark::State &AEtat) {
    const TXiLigneTrouee t;
    int64_t somme = 0;
    for (auto _ : AEtat)
        for (uint32_t n = 10; n <= NombreLignes; n += 10) somme += t.RangDeNumero(n);
    benchmark::DoNotOptimize(somme);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * t.NombreArticles());
}
BENCHMARK(BM_Table_RangDeNumero_NumerosLibres);

void BM_Table_NumeroDeRangCreation_NumerosLibres(benchmark::State &AEtat) {
    const TXiLigneTrouee t;
    uint32_t somme = 0;
    for (auto _ : AEtat)
        for (int32_t r = 1; r <= t.NombreArticles(); ++r) somme += t.NumeroDeRangCreation(r);
    benchmark::DoNotOptimize(somme);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * t.NombreArticles());
}
BENCHMARK(BM_Table_NumeroDeRangCreation_NumerosLibres);
} // namespace
