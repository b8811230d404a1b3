// The rights questions menus and list cells ask, over every kind of data, beside the plainest
// code answering from the same bits: one test of a std::bitset<512>, inline and behind the
// virtual call every caller of the interface pays. The counter "allocations" counts the calls
// of operator new made by the questions (0 expected).
#include "core/Core.h"
#include "school/School.h"
#include "users/droits/DroitDeTav.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <bitset>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> GAllocations{0};
} // namespace

void *operator new(std::size_t ATaille) {
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(ATaille ? ATaille : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void *AP) noexcept { std::free(AP); }
void operator delete(void *AP, std::size_t) noexcept { std::free(AP); }

namespace {

struct TDemarrageDroits {
    TDemarrageDroits() {
        InitialiserCore();
        InitialiserSchool();
    }
};

TPtr<TDroitDeTav> DroitModification() {
    static const TDemarrageDroits d;
    TPtr<TDroitDeTav> r = Creer<TDroitDeTav>();
    r->Initialiser(AutoriseModif, DroitsParDefautSelonGenre(GA_Modif),
                   TypeLoginChiffre::Create(QStringLiteral("adm")), nullptr, false, 0, 0);
    return r;
}

void BM_AutoriseModification(benchmark::State &AEtat) {
    const TPtr<TDroitDeTav> droit = DroitModification();
    IDroitDeTav &i = *droit;
    const int64_t avant = GAllocations.load();
    for (auto _ : AEtat)
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(i.AutoriseModification(uint8_t(q)));
    AEtat.counters["allocations"] = double(GAllocations.load() - avant);
}
BENCHMARK(BM_AutoriseModification);

void BM_AutoriseConsultationSur(benchmark::State &AEtat) {
    const TPtr<TDroitDeTav> droit = DroitModification();
    IDroitDeTav &i = *droit;
    const int64_t avant = GAllocations.load();
    for (auto _ : AEtat)
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(i.AutoriseConsultationSur(uint8_t(q), 12));
    AEtat.counters["allocations"] = double(GAllocations.load() - avant);
}
BENCHMARK(BM_AutoriseConsultationSur);

// The plainest code: one bit per kind, read straight from a bitset.
void BM_BitsetSeul(benchmark::State &AEtat) {
    std::bitset<512> bits;
    const TypeDroitsFonctionnels d = DroitsParDefautSelonGenre(GA_Modif);
    for (int e = 0; e < 256; ++e) {
        bits[size_t(e)] = d.Droits1.Contient(uint8_t(e));
        bits[size_t(256 + e)] = d.Droits2.Contient(uint8_t(e));
    }
    volatile int decalage = 0;
    for (auto _ : AEtat) {
        const int k = decalage;
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(bits.test(size_t((q * 3 + k) & 511)));
    }
}
BENCHMARK(BM_BitsetSeul);

// The same bit test behind a virtual call, as the interface's callers make it.
struct IBits {
    virtual bool Teste(uint8_t AQuoi) = 0;
    virtual ~IBits() = default;
};
struct TBits : IBits {
    std::bitset<512> Bits;
    bool Teste(uint8_t AQuoi) override { return Bits.test(size_t(AQuoi) * 3 & 511); }
};
// A second implementation, so that the compiler cannot guess the callee and inline it.
struct TBitsInverses : TBits {
    bool Teste(uint8_t AQuoi) override { return !Bits.test(size_t(AQuoi) * 3 & 511); }
};

void BM_BitsetAppelVirtuel(benchmark::State &AEtat) {
    const TypeDroitsFonctionnels d = DroitsParDefautSelonGenre(GA_Modif);
    TBits unique;
    TBitsInverses inverses;
    TBits &bits = AEtat.range(0) ? inverses : unique;
    for (int e = 0; e < 256; ++e) {
        bits.Bits[size_t(e)] = d.Droits1.Contient(uint8_t(e));
        bits.Bits[size_t(256 + e)] = d.Droits2.Contient(uint8_t(e));
    }
    IBits *volatile appel = &bits;
    for (auto _ : AEtat) {
        IBits *i = appel;
        for (int q = 0; q < NombreDroitsQuoi; ++q) benchmark::DoNotOptimize(i->Teste(uint8_t(q)));
    }
}
BENCHMARK(BM_BitsetAppelVirtuel)->Arg(0)->Arg(1);

} // namespace
