// A town found by its label among 36,000 through the index that ignores case and accents
// (NumeroVilleDeNom), and a room by its name through the exact name index, against a binary
// search over a sorted std::vector of the same keys with the same collation.
#include "core/Core.h"
#include "core/socle/Locale.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Salle.h"
#include "school/lieux/Ville.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
// Runs two pairs of timings, each pair sending the same drawn labels to a table lookup and to a
// TVecteurTrie built from the labels stored in that table. The Demarrage global brings up Core,
// then Data, then School before the benchmarks run, so the libraries are ready when Banc() creates
// the base on its first call. The benchmarks share that one base and add no rows to it. Sorting
// and drawing happen ahead of the timed loops, and since each search comes from the stored labels,
// only successful lookups are measured.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

constexpr int NombreVilles = 36000;
constexpr int NombreSalles = 2000;
constexpr int NombreRecherches = 1024;

// Distinct labels, with accents and hyphens as real ones have, and one syllable per
// base-12 digit of the number.
QString Libelle(int ANumero, const char16_t *APrefixe) {
    static const char16_t *const syllabes[] = {u"bé", u"cha", u"lon", u"mar",  u"ré",    u"sau",
                                               u"ti", u"vè",  u"gny", u"cour", u"ville", u"zé"};
    QString r = QString::fromUtf16(APrefixe);
    // The lowest digit comes first: 12 gives digits 0 then 1, so "bécha", and 36000 gives 0, 0,
    // 10, 8, 1, so "bébévillegnycha". Zero would add no syllable and leave the bare prefix, which
    // is why Libelles counts from 1.
    for (int n = ANumero; n; n /= 12) r += QString::fromUtf16(syllabes[n % 12]);
    return r;
}

QStringList Libelles(int ANombre, const char16_t *APrefixe) {
    QStringList l;
    for (int i = 1; i <= ANombre; ++i) l.append(Libelle(i, APrefixe));
    return l;
}

QStringList Recherches(const QStringList &ALibelles) {
    // The fixed seed gives both sides of a comparison the same searches in the same order. Draws
    // may repeat, and the list must not be empty because its size is the modulus.
    std::mt19937 alea(7);
    QStringList r;
    for (int i = 0; i < NombreRecherches; ++i) r.append(ALibelles[alea() % ALibelles.size()]);
    return r;
}

struct TBanc {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    QStringList Villes = Libelles(NombreVilles, u"Saint-");
    QStringList Salles = Libelles(NombreSalles, u"Salle ");
    // The label lists are members initialised before this body runs, and they stay available so
    // that the vector side sorts exactly what the tables hold.
    TBanc() {
        for (const QString &v : Villes) Base->XiVille->Creer(TypeVille{0, v, 0, QString()});
        for (const QString &s : Salles)
            Base->XiSalle->Creer(TypeSalle{0, s, 1, 20, 0, false, QString(), 0});
    }
};
TBanc &Banc() {
    // Built once, on the first call, which each benchmark makes before its timed loop.
    static TBanc banc;
    return banc;
}

// The keys sorted by the comparison, and searched the same way.
struct TVecteurTrie {
    std::vector<QString> Cles;
    // Returns a negative, zero or positive value like a three-way comparison. Sorting and
    // searching must both go through it, since a binary search is only valid in the order the keys
    // were sorted by.
    int32_t (*Comparer)(QStringView, QStringView);
    TVecteurTrie(const QStringList &ACles, int32_t (*AComparer)(QStringView, QStringView))
        : Cles(ACles.begin(), ACles.end()), Comparer(AComparer) {
        std::sort(Cles.begin(), Cles.end(),
                  [&](const QString &A, const QString &B) { return Comparer(A, B) < 0; });
    }
    size_t Chercher(const QString &ACle) const {
        const auto it = std::lower_bound(
            Cles.begin(), Cles.end(), ACle,
            [&](const QString &A, const QString &B) { return Comparer(A, B) < 0; });
        // lower_bound gives the first key not less than ACle, which may be a different key or the
        // end, hence the equality test. The result is the position plus one, leaving 0 for not
        // found: with keys a and c, searching c gives 2 and searching b gives 0.
        return it != Cles.end() && Comparer(*it, ACle) == 0 ? size_t(it - Cles.begin()) + 1 : 0;
    }
};

// Fixes the option argument so that the comparison fits the two-argument pointer TVecteurTrie
// takes.
int32_t SansCasse(QStringView A, QStringView B) {
    return ComparerTexteLocale(A, B, OptionComparaisonSansCasse);
}

void BM_Ville_NumeroVilleDeNom(benchmark::State &AEtat) {
    TBanc &b = Banc();
    const QStringList recherches = Recherches(b.Villes);
    for (auto _ : AEtat)
        for (const QString &v : recherches)
            benchmark::DoNotOptimize(b.Base->XiVille->NumeroVilleDeNom(v, QString(), 0));
    // One iteration runs the whole list of searches, so the rate reported is per lookup and not
    // per pass.
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Ville_NumeroVilleDeNom);

void BM_Vecteur_VilleSansCasseNiAccents(benchmark::State &AEtat) {
    // Copied and sorted outside the timing. A search among 36,000 keys then takes at most 16
    // comparisons, plus the equality test.
    const TVecteurTrie v(Banc().Villes, &ComparerTexteSansCasseNiAccents);
    const QStringList recherches = Recherches(Banc().Villes);
    for (auto _ : AEtat)
        for (const QString &r : recherches) benchmark::DoNotOptimize(v.Chercher(r));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Vecteur_VilleSansCasseNiAccents);

void BM_Salle_NumeroSalleDeNom(benchmark::State &AEtat) {
    TBanc &b = Banc();
    const QStringList recherches = Recherches(b.Salles);
    for (auto _ : AEtat)
        for (const QString &s : recherches)
            benchmark::DoNotOptimize(b.Base->XiSalle->NumeroSalleDeNom(s));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Salle_NumeroSalleDeNom);

void BM_Vecteur_SalleSansCasse(benchmark::State &AEtat) {
    // With 2,000 keys the search needs at most 11 comparisons before the equality test.
    const TVecteurTrie v(Banc().Salles, &SansCasse);
    const QStringList recherches = Recherches(Banc().Salles);
    for (auto _ : AEtat)
        for (const QString &r : recherches) benchmark::DoNotOptimize(v.Chercher(r));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Vecteur_SalleSansCasse);
} // namespace
