// Checked writes of a client-server table (two sorted indexes and a reference to another
// table) against the same work on std::vectors of the records: append, the reference
// tested by a bound check, two sorted vectors of keys kept by binary insertion. Then an
// identifier lookup through the ident index against a binary search over a vector sorted
// by identifier.
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
// Times two jobs on a table and on hand-written vectors that do comparable work: filling and
// emptying a lot of 1,000 rows, and finding a row number from an identifier. TBaseBanc builds the
// referenced table first, then the table that refers to it, and CoursNumero gives both write
// benchmarks the same rows. Each write iteration removes what it added, so the next one starts
// with no live rows and the same Place values can be inserted again. The two lookup benchmarks
// step through the same pseudo-random identifiers.
constexpr uint32_t NombreMatieres = 100;
constexpr uint32_t NombreLignesLot = 1000;
constexpr uint32_t NombreLignesIdents = 10000;

struct TypeMatiereBanc {
    uint32_t Ident;
    uint32_t Code;
};
struct TypeCoursBanc {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    int32_t Place;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeMatiereBanc, TAV_CHAMP(Ident), TAV_CHAMP(Code))
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursBanc, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(Place))

namespace {
class TXiMatiereBanc : public TXiClientServeur<TypeMatiereBanc> {
public:
    TXiMatiereBanc() : TXiClientServeur(QStringLiteral("TXiMatiereBanc")) {}
};

class TXiCoursBanc : public TXiClientServeur<TypeCoursBanc> {
public:
    // The base is constructed before the members, so CreerIndex can already be called in the
    // initialiser list. The index pointer is kept because the body has to pass it to
    // ProposerIndex.
    explicit TXiCoursBanc(TXiMatiereBanc &AMatieres)
        : TXiClientServeur(QStringLiteral("TXiCoursBanc")), FMatieres(AMatieres),
          FIndexMatierePlace(
              CreerIndex(false, {QStringLiteral("NumeroMatiere"), QStringLiteral("Place")})) {
        CreerIndex(true, {QStringLiteral("Place")});
        // The proposed index starts with NumeroMatiere, the same field that DeclarerReferencements
        // declares as the reference.
        Referencements().ProposerIndex(*FIndexMatierePlace);
    }
    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({QStringLiteral("NumeroMatiere")}, &FMatieres, false);
    }

private:
    TXiMatiereBanc &FMatieres;
    TIndexComparaison<TypeCoursBanc> *FIndexMatierePlace;
};

struct TBaseBanc {
    TXiMatiereBanc Matieres;
    // Must stay declared after Matieres: members are built in order and destroyed in reverse, so
    // the table held by reference outlives this one.
    TXiCoursBanc Cours{Matieres};
    TBaseBanc() {
        Matieres.DeclarerReferencements();
        Cours.DeclarerReferencements();
        // Creates 100 rows, matching the range 1 to 100 that CoursNumero gives to NumeroMatiere.
        for (uint32_t i = 1; i <= NombreMatieres; ++i) Matieres.Creer(TypeMatiereBanc{0, i});
    }
};

// For i below 1,000 the places are all distinct, because 100003 is prime and does not divide 7919.
// For example, i = 13 gives NumeroMatiere 1 + 91 % 100 = 92 and Place 102947 % 100003 = 2944.
TypeCoursBanc CoursNumero(uint32_t i) {
    return TypeCoursBanc{0, 1 + (i * 7u) % NombreMatieres, int32_t((i * 7919u) % 100003u)};
}

void BM_ClientServeur_CreerSupprimer(benchmark::State &AEtat) {
    TBaseBanc b;
    TCardinalDynArray numeros(NombreLignesLot);
    TCardinalDynArray un(1);
    for (auto _ : AEtat) {
        for (uint32_t i = 0; i < NombreLignesLot; ++i) numeros[i] = b.Cours.Creer(CoursNumero(i));
        for (uint32_t i = 0; i < NombreLignesLot; ++i) {
            // Supprimer takes an array of numbers, so one single-element array is reused to delete
            // the rows one call at a time.
            un[0] = numeros[i];
            b.Cours.Supprimer(un);
        }
    }
    // One item is a creation together with its deletion.
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesLot);
}
BENCHMARK(BM_ClientServeur_CreerSupprimer);

// The same records in vectors: an append with the reference's bound check, two sorted key
// vectors kept by binary insertion, then each row erased from both and marked deleted.
void BM_Vecteur_CreerSupprimer(benchmark::State &AEtat) {
    const std::vector<TypeMatiereBanc> matieres(NombreMatieres);
    std::vector<TypeCoursBanc> cours;
    std::vector<uint32_t> parMatierePlace, parPlace;
    std::vector<uint8_t> vivant;
    // Ties end on the row number, so the order is total and lower_bound lands on the exact row to
    // erase.
    const auto avantMatierePlace = [&](uint32_t a, uint32_t b) {
        const TypeCoursBanc &x = cours[a], &y = cours[b];
        if (x.NumeroMatiere != y.NumeroMatiere) return x.NumeroMatiere < y.NumeroMatiere;
        if (x.Place != y.Place) return x.Place < y.Place;
        return a < b;
    };
    // Needs no tie-break, since a row whose Place is already present is never inserted.
    const auto avantPlace = [&](uint32_t a, uint32_t b) { return cours[a].Place < cours[b].Place; };
    for (auto _ : AEtat) {
        cours.clear();
        vivant.clear();
        for (uint32_t i = 0; i < NombreLignesLot; ++i) {
            const TypeCoursBanc c = CoursNumero(i);
            if (c.NumeroMatiere == 0 || c.NumeroMatiere > matieres.size()) continue;
            // The row goes in before the searches because the comparators read cours[n]. A
            // duplicate Place is therefore undone with pop_back.
            cours.push_back(c);
            vivant.push_back(1);
            const uint32_t n = uint32_t(cours.size() - 1);
            const auto p = std::lower_bound(parPlace.begin(), parPlace.end(), n, avantPlace);
            if (p != parPlace.end() && cours[*p].Place == c.Place) {
                cours.pop_back();
                vivant.pop_back();
                continue;
            }
            parPlace.insert(p, n);
            parMatierePlace.insert(std::lower_bound(parMatierePlace.begin(), parMatierePlace.end(),
                                                    n, avantMatierePlace),
                                   n);
        }
        // The rows stay in cours while their numbers are erased, since the comparators still need
        // their keys. Both key vectors end up empty, so clearing cours in the next iteration
        // leaves no stale numbers in them.
        for (uint32_t n = 0; n < cours.size(); ++n) {
            parPlace.erase(std::lower_bound(parPlace.begin(), parPlace.end(), n, avantPlace));
            parMatierePlace.erase(std::lower_bound(parMatierePlace.begin(), parMatierePlace.end(),
                                                   n, avantMatierePlace));
            vivant[n] = 0;
        }
        benchmark::DoNotOptimize(vivant.data());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesLot);
}
BENCHMARK(BM_Vecteur_CreerSupprimer);

void BM_ClientServeur_NumeroDeIdent(benchmark::State &AEtat) {
    TXiMatiereBanc t;
    for (uint32_t i = 1; i <= NombreLignesIdents; ++i) t.Creer(TypeMatiereBanc{0, i});
    uint32_t ident = 0;
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        // Unsigned arithmetic wraps modulo 2^32, which is well defined. The first step gives
        // 12345, so the first identifier sought is 1 + 2345 = 2346.
        ident = ident * 1103515245u + 12345u;
        somme += t.NumeroDeIdent(1 + ident % NombreLignesIdents);
    }
    benchmark::DoNotOptimize(somme);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_ClientServeur_NumeroDeIdent);

void BM_Vecteur_NumeroDeIdent(benchmark::State &AEtat) {
    std::vector<TypeMatiereBanc> v;
    // Identifiers are pushed in ascending order, so the vector is already sorted for lower_bound.
    for (uint32_t i = 1; i <= NombreLignesIdents; ++i) v.push_back(TypeMatiereBanc{i, i});
    uint32_t ident = 0;
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        ident = ident * 1103515245u + 12345u;
        const uint32_t cherche = 1 + ident % NombreLignesIdents;
        const auto it =
            std::lower_bound(v.begin(), v.end(), cherche,
                             [](const TypeMatiereBanc &l, uint32_t k) { return l.Ident < k; });
        // Adds the position counted from 1, or 0 when the identifier is absent: 2346 is found at
        // index 2345 and adds 2346.
        somme += it != v.end() && it->Ident == cherche ? uint32_t(it - v.begin()) + 1 : 0;
    }
    benchmark::DoNotOptimize(somme);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_Vecteur_NumeroDeIdent);
} // namespace
