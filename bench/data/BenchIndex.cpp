// A sorted table index against a std::vector of the same records kept sorted on the same
// key: a walk of the whole index, a lookup of the first row of a key, and a change of a
// row's key followed by a read of its rank; over small and large tables. The same for an
// index built from field names, as the school tables declare them, and for a unique index
// of names compared without case or accents.
#include "core/socle/Locale.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/ParcoursIndex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {
struct TypeLigneIndex {
    uint32_t Ident;
    uint32_t Jour;
    double Date;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneIndex, TAV_CHAMP(Ident), TAV_CHAMP(Jour),
                             TAV_CHAMP_DATE(Date))
namespace {
struct TypeLigneNom {
    uint32_t Ident;
    QString Nom;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneNom, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

namespace {
int32_t ComparerLignes(const TypeLigneIndex &A, const TypeLigneIndex &B) {
    if (A.Jour != B.Jour) return A.Jour < B.Jour ? -1 : 1;
    return 0;
}

TypeLigneIndex Ligne(uint32_t i) { return TypeLigneIndex{i, (i * 7919u) % 1000u, 1.0 * i}; }

struct TTableIndexee {
    TXiDe<TypeLigneIndex> Table{QStringLiteral("TXiLigneIndex")};
    TIndexComparaison_ *Index;
    explicit TTableIndexee(uint32_t ANombre) {
        Index = TIndexComparaison_::Create(
            Table, TAuxDeclIndex::Unique(false), [](const void *A, const void *B, int32_t) {
                return ComparerLignes(*static_cast<const TypeLigneIndex *>(A),
                                      *static_cast<const TypeLigneIndex *>(B));
            });
        for (uint32_t i = 1; i <= ANombre; ++i) Table.Ajouter(Ligne(i));
        Index->Retrier();
    }
};

// The same key, declared by field name.
struct TTableIndexeeParChamps {
    TXiDe<TypeLigneIndex> Table{QStringLiteral("TXiLigneIndex")};
    TIndexComparaison<TypeLigneIndex> *Index;
    explicit TTableIndexeeParChamps(uint32_t ANombre) {
        Index = TIndexComparaison<TypeLigneIndex>::CreerDepuisChamps(Table, false,
                                                                     {QStringLiteral("Jour")});
        for (uint32_t i = 1; i <= ANombre; ++i) Table.Ajouter(Ligne(i));
        Index->Retrier();
    }
};

std::vector<TypeLigneIndex> VecteurTrie(uint32_t ANombre) {
    std::vector<TypeLigneIndex> v;
    for (uint32_t i = 1; i <= ANombre; ++i) v.push_back(Ligne(i));
    std::stable_sort(v.begin(), v.end(),
                     [](const auto &a, const auto &b) { return ComparerLignes(a, b) < 0; });
    return v;
}

template <class TTable> void MesurerParcours(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    const TTable t(nombre);
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        TParcoursIndex p;
        p.Init(*t.Index);
        while (p.Suivant()) somme += p.Numero;
    }
    benchmark::DoNotOptimize(somme);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
void BM_Index_Parcours(benchmark::State &AEtat) { MesurerParcours<TTableIndexee>(AEtat); }
BENCHMARK(BM_Index_Parcours)->Arg(1000)->Arg(100000);

void BM_Vecteur_Parcours(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    const auto v = VecteurTrie(nombre);
    uint64_t somme = 0;
    for (auto _ : AEtat)
        for (const auto &l : v) {
            somme += l.Ident;
            benchmark::DoNotOptimize(somme);
        }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_Vecteur_Parcours)->Arg(1000)->Arg(100000);

template <class TTable> void MesurerNumeroDeCle(benchmark::State &AEtat) {
    const TTable t(uint32_t(AEtat.range(0)));
    TypeLigneIndex cle{};
    uint32_t jour = 0;
    for (auto _ : AEtat) {
        cle.Jour = jour = (jour + 377) % 1000;
        benchmark::DoNotOptimize(t.Index->NumeroDeCle(&cle));
    }
}
void BM_Index_NumeroDeCle(benchmark::State &AEtat) { MesurerNumeroDeCle<TTableIndexee>(AEtat); }
BENCHMARK(BM_Index_NumeroDeCle)->Arg(1000)->Arg(100000);

void BM_Vecteur_LowerBound(benchmark::State &AEtat) {
    const auto v = VecteurTrie(uint32_t(AEtat.range(0)));
    TypeLigneIndex cle{};
    uint32_t jour = 0;
    for (auto _ : AEtat) {
        cle.Jour = jour = (jour + 377) % 1000;
        const auto it = std::lower_bound(v.begin(), v.end(), cle, [](const auto &a, const auto &b) {
            return ComparerLignes(a, b) < 0;
        });
        benchmark::DoNotOptimize(it != v.end() && ComparerLignes(*it, cle) == 0 ? it->Ident : 0u);
    }
}
BENCHMARK(BM_Vecteur_LowerBound)->Arg(1000)->Arg(100000);

void BM_IndexChamps_NumeroDeCle(benchmark::State &AEtat) {
    MesurerNumeroDeCle<TTableIndexeeParChamps>(AEtat);
}
BENCHMARK(BM_IndexChamps_NumeroDeCle)->Arg(1000)->Arg(100000);

void BM_IndexChamps_Parcours(benchmark::State &AEtat) {
    MesurerParcours<TTableIndexeeParChamps>(AEtat);
}
BENCHMARK(BM_IndexChamps_Parcours)->Arg(1000)->Arg(100000);

// 36,000 distinct names: four syllables of distinct bases, some written with capitals or
// accents, so that the comparison without case or accents has work to do and no two
// names compare equal.
constexpr uint32_t NombreNoms = 36000;
const std::array<const char16_t *, 20> Syllabes = {
    u"ba", u"ce", u"di", u"fo", u"gu",  u"la",  u"me",  u"ni",  u"po",  u"ru",
    u"sa", u"te", u"vi", u"zo", u"cha", u"bre", u"gno", u"pli", u"tra", u"jou"};
QString NomNumero(uint32_t i) {
    static const std::array<const char16_t *, 20> ornees = {
        u"BÀ", u"cé", u"DÎ", u"fô", u"gù",  u"LÂ",  u"mè",  u"nï",  u"PÔ",  u"rû",
        u"Sà", u"tê", u"Vî", u"zÔ", u"chÂ", u"brÉ", u"gnÖ", u"plÎ", u"trà", u"joÛ"};
    QString nom;
    uint32_t reste = i;
    for (int k = 0; k < 4; ++k) {
        const uint32_t s = reste % 20;
        reste /= 20;
        nom += QString::fromUtf16((i * 31u + uint32_t(k)) % 3 == 0 ? ornees[s] : Syllabes[s]);
    }
    return nom;
}

struct TTableNoms {
    TXiDe<TypeLigneNom> Table{QStringLiteral("TXiLigneNom")};
    TIndexComparaison<TypeLigneNom> *Index;
    TTableNoms() {
        Index = TIndexComparaison<TypeLigneNom>::CreerDepuisChamps(Table, true,
                                                                   {QStringLiteral("Nom^")});
        for (uint32_t i = 0; i < NombreNoms; ++i) Table.Ajouter(TypeLigneNom{i, NomNumero(i)});
    }
};

// Lookups of names written another way than stored (lower case, no accents).
std::vector<QString> NomsCherches() {
    std::vector<QString> r;
    for (uint32_t i = 0; i < 1000; ++i) {
        uint32_t reste = (i * 7919u) % NombreNoms;
        QString nom;
        for (int k = 0; k < 4; ++k, reste /= 20) nom += QString::fromUtf16(Syllabes[reste % 20]);
        r.push_back(nom);
    }
    return r;
}

void BM_IndexNoms_NumeroDeCle(benchmark::State &AEtat) {
    const TTableNoms t;
    const std::vector<QString> cherches = NomsCherches();
    TypeLigneNom cle{};
    size_t i = 0;
    uint64_t trouves = 0;
    for (auto _ : AEtat) {
        cle.Nom = cherches[i++ % cherches.size()];
        trouves += t.Index->NumeroDeCle(&cle) != 0;
    }
    benchmark::DoNotOptimize(trouves);
    if (trouves != uint64_t(AEtat.iterations())) AEtat.SkipWithError("a name was not found");
}
BENCHMARK(BM_IndexNoms_NumeroDeCle);

// The plain code: lower_bound with the same comparison over a vector of the names.
void BM_VecteurNoms_LowerBound(benchmark::State &AEtat) {
    std::vector<std::pair<QString, uint32_t>> v;
    for (uint32_t i = 0; i < NombreNoms; ++i) v.emplace_back(NomNumero(i), i + 1);
    std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) {
        return ComparerTexteSansCasseNiAccents(a.first, b.first) < 0;
    });
    const std::vector<QString> cherches = NomsCherches();
    size_t i = 0;
    uint64_t trouves = 0;
    for (auto _ : AEtat) {
        const QString &cle = cherches[i++ % cherches.size()];
        const auto it =
            std::lower_bound(v.begin(), v.end(), cle, [](const auto &a, const QString &k) {
                return ComparerTexteSansCasseNiAccents(a.first, k) < 0;
            });
        trouves += it != v.end() && ComparerTexteSansCasseNiAccents(it->first, cle) == 0;
    }
    benchmark::DoNotOptimize(trouves);
}
BENCHMARK(BM_VecteurNoms_LowerBound);

// A row moved to another key, then its rank read (the merge of the pending row included).
template <class TTable> void MesurerModifierCleEtRang(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    TTable t(nombre);
    uint32_t i = 0;
    for (auto _ : AEtat) {
        i = (i + 7919u) % nombre;
        TypeLigneIndex l = *static_cast<const TypeLigneIndex *>(t.Table.Contenu(i + 1));
        l.Jour = (l.Jour + 501u) % 1000u;
        t.Table.ModifierArticle(i + 1, &l);
        benchmark::DoNotOptimize(t.Index->RangDeNumero(i + 1));
    }
}
void BM_Index_ModifierCleEtRang(benchmark::State &AEtat) {
    MesurerModifierCleEtRang<TTableIndexee>(AEtat);
}
BENCHMARK(BM_Index_ModifierCleEtRang)->Arg(1000)->Arg(100000);

// The same on a std::vector kept sorted: erase and insert at the new place.
void BM_Vecteur_ModifierCleEtRang(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    auto v = VecteurTrie(nombre);
    auto avant = [](const TypeLigneIndex &a, const TypeLigneIndex &b) {
        return ComparerLignes(a, b) < 0 || (ComparerLignes(a, b) == 0 && a.Ident < b.Ident);
    };
    std::sort(v.begin(), v.end(), avant);
    uint32_t i = 0;
    for (auto _ : AEtat) {
        i = (i + 7919u) % nombre;
        const auto it =
            std::find_if(v.begin(), v.end(), [i](const auto &l) { return l.Ident == i + 1; });
        TypeLigneIndex l = *it;
        v.erase(it);
        l.Jour = (l.Jour + 501u) % 1000u;
        const auto place = v.insert(std::lower_bound(v.begin(), v.end(), l, avant), l);
        benchmark::DoNotOptimize(place - v.begin());
    }
}
BENCHMARK(BM_Vecteur_ModifierCleEtRang)->Arg(1000)->Arg(100000);

// The same in an index built from field names.
void BM_IndexChamps_ModifierCleEtRang(benchmark::State &AEtat) {
    MesurerModifierCleEtRang<TTableIndexeeParChamps>(AEtat);
}
BENCHMARK(BM_IndexChamps_ModifierCleEtRang)->Arg(1000)->Arg(100000);

// The plain code for a key change: one erase and one insert in a sorted vector of
// (key, number) pairs.
void BM_Vecteur_EffacerInsererCle(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    std::vector<std::pair<uint32_t, uint32_t>> v;
    std::vector<uint32_t> cles(nombre);
    for (uint32_t i = 0; i < nombre; ++i) v.emplace_back(cles[i] = Ligne(i + 1).Jour, i + 1);
    std::sort(v.begin(), v.end());
    uint32_t i = 0;
    for (auto _ : AEtat) {
        i = (i + 7919u) % nombre;
        v.erase(std::lower_bound(v.begin(), v.end(), std::pair(cles[i], i + 1)));
        cles[i] = (cles[i] + 501u) % 1000u;
        const std::pair p(cles[i], i + 1);
        v.insert(std::lower_bound(v.begin(), v.end(), p), p);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Vecteur_EffacerInsererCle)->Arg(1000)->Arg(100000);
} // namespace
