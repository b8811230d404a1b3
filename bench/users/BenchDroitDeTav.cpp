// The rights questions menus and list cells ask, over every kind of data, as they ask them:
// through the IDroitDeTav found in the process registry, from a unit that sees only the
// interface (the object is made in DroitsBanc.cpp), so that the compiler cannot put the
// implementation in the loop.
// Beside them, the plainest code answering from the same bits: one test of a
// std::bitset<512>, inline and behind one virtual call (the least any interface answer
// costs). Arg 0 is an administrative user, arg 1 a teacher whose cells ask for his own
// record, a colleague, a member of his main teacher's team, one of his pupils and someone
// else in turn. The counter "allocations" counts the calls of operator new made by the
// questions (0 expected).
#include "users/DroitsBanc.h"

#include "school/types/DroitDeTav.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cstdlib>
#include <new>
#include <vector>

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

constexpr uint32_t KNumeros[] = {KProfesseurBanc, KCollegueBanc, KEquipierBanc, KEleveBanc,
                                 KAutreBanc};

// The registered object, as a caller finds it, held for the time of one benchmark.
struct TDroitTrouve {
    TPtr<IDroitDeTav> Droit = GetDroitDeTav();
    // Through a volatile pointer: the compiler may not guess what is behind it.
    IDroitDeTav &Interface() const {
        IDroitDeTav *volatile p = Droit.get();
        return *p;
    }
};

void BM_AutoriseModification(benchmark::State &AEtat) {
    const TDroitsBanc droits(AEtat.range(0) != 0);
    const TDroitTrouve trouve;
    IDroitDeTav &i = trouve.Interface();
    const int64_t avant = GAllocations.load();
    for (auto _ : AEtat)
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(i.AutoriseModification(uint8_t(q)));
    AEtat.counters["allocations"] = double(GAllocations.load() - avant);
}
BENCHMARK(BM_AutoriseModification)->Arg(0)->Arg(1);

// The number each kind is asked about, the five kinds of resource in turn.
std::array<uint32_t, NombreDroitsQuoi> NumerosDemandes() {
    std::array<uint32_t, NombreDroitsQuoi> r{};
    for (int q = 0; q < NombreDroitsQuoi; ++q) r[size_t(q)] = KNumeros[q % 5];
    return r;
}

void BM_AutoriseConsultationSur(benchmark::State &AEtat) {
    const TDroitsBanc droits(AEtat.range(0) != 0);
    const TDroitTrouve trouve;
    IDroitDeTav &i = trouve.Interface();
    const std::array<uint32_t, NombreDroitsQuoi> numeros = NumerosDemandes();
    const int64_t avant = GAllocations.load();
    for (auto _ : AEtat)
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(i.AutoriseConsultationSur(uint8_t(q), numeros[size_t(q)]));
    AEtat.counters["allocations"] = double(GAllocations.load() - avant);
}
BENCHMARK(BM_AutoriseConsultationSur)->Arg(0)->Arg(1);

// What a call site that fetches the object for each question pays on top: the registry's
// look-up and the reference it hands out.
void BM_GetDroitDeTavPuisModification(benchmark::State &AEtat) {
    const TDroitsBanc droits(false);
    const int64_t avant = GAllocations.load();
    for (auto _ : AEtat)
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(GetDroitDeTav()->AutoriseModification(uint8_t(q)));
    AEtat.counters["allocations"] = double(GAllocations.load() - avant);
}
BENCHMARK(BM_GetDroitDeTavPuisModification);

std::bitset<512> BitsDesDroits() {
    std::bitset<512> bits;
    const TypeDroitsFonctionnels d = DroitsParDefautSelonGenre(GA_Modif);
    for (int e = 0; e < 256; ++e) {
        bits[size_t(e)] = d.Droits1.Contient(uint8_t(e));
        bits[size_t(256 + e)] = d.Droits2.Contient(uint8_t(e));
    }
    return bits;
}

// The plainest code: one bit per kind, read straight from a bitset.
void BM_BitsetSeul(benchmark::State &AEtat) {
    const std::bitset<512> bits = BitsDesDroits();
    volatile int decalage = 0;
    for (auto _ : AEtat) {
        const int k = decalage;
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(bits.test(size_t((q * 3 + k) & 511)));
    }
}
BENCHMARK(BM_BitsetSeul);

// What a teacher's per-resource question does at the least, in the plainest code: the bit
// test, then the number looked up in one sorted vector of eight.
void BM_BitsetEtRechercheTriee(benchmark::State &AEtat) {
    const std::bitset<512> bits = BitsDesDroits();
    std::vector<uint32_t> filtre;
    for (uint32_t i = 0; i < 8; ++i) filtre.push_back(KEleveBanc + i);
    const std::array<uint32_t, NombreDroitsQuoi> numeros = NumerosDemandes();
    volatile int decalage = 0;
    for (auto _ : AEtat) {
        const int k = decalage;
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            benchmark::DoNotOptimize(
                bits.test(size_t((q * 3 + k) & 511)) &&
                std::binary_search(filtre.begin(), filtre.end(), numeros[size_t(q)]));
    }
}
BENCHMARK(BM_BitsetEtRechercheTriee);

// The same bit test behind a virtual call, as the interface's callers make it.
struct IBits {
    virtual bool Teste(uint8_t AQuoi) = 0;
    virtual ~IBits() = default;
};
struct TBits : IBits {
    std::bitset<512> Bits;
    bool Teste(uint8_t AQuoi) override { return Bits.test(size_t(AQuoi) * 3 & 511); }
};
// A second implementation, so that the compiler, which sees every class of this unit's
// anonymous namespace, cannot turn the call into a direct one.
struct TBitsInverses : TBits {
    bool Teste(uint8_t AQuoi) override { return !Bits.test(size_t(AQuoi) * 3 & 511); }
};

void BM_BitsetAppelVirtuel(benchmark::State &AEtat) {
    TBits unique;
    TBitsInverses inverses;
    TBits &bits = AEtat.range(0) ? inverses : unique;
    bits.Bits = BitsDesDroits();
    IBits *volatile appel = &bits;
    for (auto _ : AEtat) {
        IBits *i = appel;
        for (int q = 0; q < NombreDroitsQuoi; ++q) benchmark::DoNotOptimize(i->Teste(uint8_t(q)));
    }
}
BENCHMARK(BM_BitsetAppelVirtuel)->Arg(0)->Arg(1);

} // namespace
