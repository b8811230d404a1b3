// The locale comparison that indexes and sorts call for every pair of keys, against the
// plain code-unit comparison of QString on the same names.
#include "core/socle/Locale.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// One fixed list of 24 names, with accents, ligatures, apostrophes, hyphens and case variants,
// goes through two comparison functions. Comparer runs the pairing loop for both, so the timings
// differ only by the function passed in and its options, which come from the benchmark's argument.
const QStringList &Noms() {
    static const QStringList noms = {
        QStringLiteral("Dupont"),   QStringLiteral("Durand"),      QStringLiteral("Lefèvre"),
        QStringLiteral("Lefebvre"), QStringLiteral("D'Artagnan"),  QStringLiteral("Dabadie"),
        QStringLiteral("Martin"),   QStringLiteral("MARTIN"),      QStringLiteral("Bérénice"),
        QStringLiteral("Berenice"), QStringLiteral("Jean-Pierre"), QStringLiteral("Jeanne"),
        QStringLiteral("Côté"),     QStringLiteral("Cote"),        QStringLiteral("Œuvre"),
        QStringLiteral("Oeuvre"),   QStringLiteral("Émile"),       QStringLiteral("Emilie"),
        QStringLiteral("Zoé"),      QStringLiteral("Zola"),        QStringLiteral("Nguyen"),
        QStringLiteral("N'Diaye"),  QStringLiteral("Müller"),      QStringLiteral("Muller"),
    };
    return noms;
}

template <class F> void Comparer(benchmark::State &AEtat, F AComparer) {
    const QStringList &noms = Noms();
    const qsizetype n = noms.size();
    // The right-hand index (i * 7 + 3) % 24 takes each name once, as 7 and 24 share no factor, and
    // never equals i. Round 0 compares names 0 and 3, round 1 names 1 and 10, round 2 names 2 and
    // 17.
    for (auto _ : AEtat)
        for (qsizetype i = 0; i < n; ++i)
            benchmark::DoNotOptimize(AComparer(noms[i], noms[(i * 7 + 3) % n]));
    AEtat.SetItemsProcessed(AEtat.iterations() * n);
}

void BM_ComparerTexteLocale(benchmark::State &AEtat) {
    // The argument is passed on unchanged as the option bits, one run per value registered below.
    const uint32_t options = uint32_t(AEtat.range(0));
    Comparer(AEtat, [&](const QString &A, const QString &B) {
        return ComparerTexteLocale(A, B, options);
    });
}
BENCHMARK(BM_ComparerTexteLocale)->Arg(0)->Arg(1)->Arg(3)->Arg(0x1001);

void BM_QStringCompare(benchmark::State &AEtat) {
    // Argument 0 compares with case, 1 without.
    const Qt::CaseSensitivity casse = AEtat.range(0) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    Comparer(AEtat, [&](const QString &A, const QString &B) { return A.compare(B, casse); });
}
BENCHMARK(BM_QStringCompare)->Arg(0)->Arg(1);

} // namespace
