// The violation manager's hot path: the violation of an identity found through the unique
// identity index, its 16 KB record read, one amount changed and the record written back,
// over 5,000 violations; beside a std::unordered_map from the identity packed into two words
// to the same records, doing the same reads and writes.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Classe.h"
#include "school/cours/IdentiteViolation.h"
#include "school/professeurs/Violation.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The work is done in the constructor, so that a single namespace-scope object carries it out
// during static initialisation. That object is defined ahead of the BENCHMARK registrations below
// and is therefore initialised before them.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

constexpr int NombreClasses = 50;
constexpr int NombreParClasse = 100;
constexpr int NombreViolations = NombreClasses * NombreParClasse;

// 50 classes, 100 identities each: 50 diagnostics, morning or afternoon.
std::vector<TypeIdentiteViolation> Identites(const std::vector<uint32_t> &AClasses) {
    std::vector<TypeIdentiteViolation> r;
    for (const uint32_t classe : AClasses)
        for (int i = 0; i < NombreParClasse; ++i) {
            // Value-initialised, because FNumeroContrainteMatiere is not assigned here and
            // Emballer still packs it into the key.
            TypeIdentiteViolation id{};
            id.FGenreRessource = TypeGenreRessource::Classe;
            id.FNumeroRessource = classe;
            id.FPremierJour = id.FDernierJour = TypeJourViole(i % 5);
            id.FPlage = i % 2 ? pvSoir : pvMatin;
            // Two neighbours share a diagnostic but differ in part of day: i = 0 and 1 both give
            // 1, i = 98 and 99 both give 50. The 100 identities of a class are thus distinct, as
            // both the unique index and the map need.
            id.FDiagnostic = TypeDiagnostic(1 + i / 2);
            r.push_back(id);
        }
    // Looked up in an order other than the creation's.
    for (size_t i = 0; i < r.size(); i += 2) std::swap(r[i], r[r.size() - 1 - i]);
    // With 5,000 entries an even i is paired with the odd index 4999 - i, so each pair is swapped
    // once and the list comes back reversed.
    return r;
}

// The same list serves to create the violations and to look them up, so each search has a record
// to find. A benchmark builds its own TJeu, and its writes do not reach the next one.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<TypeIdentiteViolation> Recherches;
    TJeu() {
        std::vector<uint32_t> classes;
        for (int c = 0; c < NombreClasses; ++c)
            classes.push_back(Base->CreerClasse(u"C%1"_s.arg(c)));
        Recherches = Identites(classes);
        auto r = std::make_unique<TypeViolation>();
        for (const TypeIdentiteViolation &id : Recherches) {
            // One heap buffer serves all the creations. The defaults go in before the identity, so
            // that the identity is what Creer receives.
            Base->XiViolation->ArticleParDefaut(r.get());
            r->FIdentite = id;
            Base->XiViolation->Creer(*r);
        }
    }
};

// Read, change one amount of one cycle, write back.
template <class FEcrire>
void Traiter(TypeViolation &ATampon, const TypeViolation &ALu, int AIteration, FEcrire AEcrire) {
    // The record is changed in the buffer, never in place: ALu stays as it was until AEcrire
    // writes the result back.
    ATampon = ALu;
    // Cycles run from 1 to 62 and half-days from 0 to 20: iteration 0 changes cycle 1, half-day 0;
    // iteration 62 is back at cycle 1, with half-day 20. The iteration advances once a pass, so
    // all violations of a pass change the same cell.
    const TypeNumeroCycle cycle = TypeNumeroCycle(1 + AIteration % 62);
    ATampon.FQuantiteCycles[cycle].DemiJours[AIteration % 21].TotalMatin += 1;
    ATampon.FNbComplicesCycles[cycle] += 1;
    AEcrire(ATampon);
}

void BM_Violations_IndexEcrireArticle(benchmark::State &AEtat) {
    TJeu jeu;
    TXiViolation &v = *jeu.Base->XiViolation;
    auto tampon = std::make_unique<TypeViolation>();
    int iteration = 0;
    for (auto _ : AEtat) {
        for (const TypeIdentiteViolation &id : jeu.Recherches) {
            // The number is kept for both the read and the write, so the identity is searched once
            // per violation.
            const uint32_t n = v.NumeroDeIdentite(id);
            Traiter(*tampon, *v.Get(n), iteration,
                    [&](const TypeViolation &A) { v.EcrireArticle(n, &A); });
        }
        ++iteration;
    }
    // A time is that of a whole pass; the item count turns it into a rate per violation.
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreViolations);
}
BENCHMARK(BM_Violations_IndexEcrireArticle)->Unit(benchmark::kMillisecond);

// The same through the checked write (reference checks and notices).
void BM_Violations_IndexModifier(benchmark::State &AEtat) {
    TJeu jeu;
    TXiViolation &v = *jeu.Base->XiViolation;
    auto tampon = std::make_unique<TypeViolation>();
    int iteration = 0;
    for (auto _ : AEtat) {
        for (const TypeIdentiteViolation &id : jeu.Recherches) {
            const uint32_t n = v.NumeroDeIdentite(id);
            Traiter(*tampon, *v.Get(n), iteration,
                    [&](const TypeViolation &A) { v.Modifier(n, A); });
        }
        ++iteration;
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreViolations);
}
BENCHMARK(BM_Violations_IndexModifier)->Unit(benchmark::kMillisecond);

// The identity in two words: genre, number, days and part of day; diagnostic and constraint.
struct TCle {
    uint64_t A, B;
    friend bool operator==(const TCle &, const TCle &) = default;
};
// The multiplication spreads the bits of A before the exclusive or; without it, equal differences
// in A and B would cancel out. Being odd, the factor loses nothing of A modulo 2^64.
struct THachage {
    size_t operator()(const TCle &K) const {
        return std::hash<uint64_t>()(K.A * 0x9E3779B97F4A7C15ull ^ K.B);
    }
};
// First word: genre from bit 56, number from bit 24, first day from 16, last day from 8, part of
// day from 0. Class 10 thus adds 10 << 24. The days and the part of day must each fit in 8 bits,
// or they would run into their neighbour and two identities could share a key.
TCle Emballer(const TypeIdentiteViolation &I) {
    return {uint64_t(I.FGenreRessource) << 56 | uint64_t(I.FNumeroRessource) << 24 |
                uint64_t(I.FPremierJour) << 16 | uint64_t(I.FDernierJour) << 8 | I.FPlage,
            uint64_t(I.FDiagnostic) << 32 | I.FNumeroContrainteMatiere};
}

void BM_Violations_UnorderedMap(benchmark::State &AEtat) {
    std::vector<uint32_t> classes;
    // No base is involved here: the class numbers 10 to 59 only have to differ from one another.
    for (int c = 0; c < NombreClasses; ++c) classes.push_back(uint32_t(10 + c));
    const std::vector<TypeIdentiteViolation> recherches = Identites(classes);
    std::unordered_map<TCle, TypeViolation, THachage> violations;
    for (const TypeIdentiteViolation &id : recherches) {
        TypeViolation &r = violations[Emballer(id)];
        r.FIdentite = id;
    }
    auto tampon = std::make_unique<TypeViolation>();
    int iteration = 0;
    for (auto _ : AEtat) {
        for (const TypeIdentiteViolation &id : recherches) {
            // Dereferenced without a test against end(): the identities searched are the very ones
            // inserted above. Nothing is inserted during the passes, so the reference stays valid
            // for the write.
            TypeViolation &r = violations.find(Emballer(id))->second;
            Traiter(*tampon, r, iteration, [&](const TypeViolation &A) { r = A; });
        }
        // Makes the compiler count the records written as visible, so that it cannot drop the
        // stores.
        benchmark::ClobberMemory();
        ++iteration;
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreViolations);
}
BENCHMARK(BM_Violations_UnorderedMap)->Unit(benchmark::kMillisecond);
} // namespace
