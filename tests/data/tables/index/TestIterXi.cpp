/*
 * Checks row iteration over a small table of day and date pairs, once through a two-field index
 * with partial keys and once over the whole table. Both walks are reduced to row numbers, so the
 * expected lists test order as well as membership.
 */
#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/index/IterXi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TypeDateDeJourCycle JourEtDate(uint32_t AJour, double ADate) {
    return TypeDateDeJourCycle{0, AJour, ADate, false};
}

std::vector<uint32_t> NumerosIter(const TIter<TArticleIter<TypeDateDeJourCycle>> &A) {
    std::vector<uint32_t> r;
    for (const auto &e : A) r.push_back(e.Numero);
    return r;
}

} // namespace

// Through an index from the first row whose first fields are not below the key's, while
// they equal the key's, or every row in table order; each walk starts again when restarted.
TEST(IterXi, ParCleEtOrdreDeTable) {
    TXiDateDeJourCycle t;
    // The index is created while the table is empty, so the lookups below depend on the later
    // additions reaching it. Sorted by day then date, the rows run b, c, a, d.
    auto *ix = TIndexComparaison<TypeDateDeJourCycle>::CreerDepuisChamps(
        t, false, {QStringLiteral("NumeroJourDeCycle"), QStringLiteral("Date")});
    const uint32_t a = t.Ajouter(JourEtDate(2, 10));
    const uint32_t b = t.Ajouter(JourEtDate(1, 30));
    const uint32_t c = t.Ajouter(JourEtDate(2, 5));
    const uint32_t d = t.Ajouter(JourEtDate(3, 1));
    // Nombre is how many leading fields must match: key (2, 7) with 1 ignores the date and gives c
    // then a, but with 2 it lands on a, whose date 10 differs, and gives nothing. A count of 0
    // also expects no rows.
    const struct {
        uint32_t Jour;
        double Date;
        int32_t Nombre;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {2, 0, 1, {c, a}}, {2, 7, 1, {c, a}}, {2, 10, 2, {a}}, {2, 7, 2, {}},
        {4, 0, 1, {}},     {0, 0, 0, {}},     {1, 0, 1, {b}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Jour * 100 + k.Date);
        const auto s = TIterXi<TypeDateDeJourCycle>::Get(*ix, JourEtDate(k.Jour, k.Date), k.Nombre);
        EXPECT_EQ(NumerosIter(s), k.Attendu);
        s.Reinit();
        EXPECT_EQ(NumerosIter(s), k.Attendu);
    }
    const auto tous = TIterXi<TypeDateDeJourCycle>::Tous(t);
    EXPECT_EQ(NumerosIter(tous), (std::vector<uint32_t>{a, b, c, d}));
    tous.Reinit();
    std::vector<double> dates;
    // Dates come out in insertion order, not sorted.
    for (const auto &e : tous) dates.push_back(e.Article->Date);
    EXPECT_EQ(dates, (std::vector<double>{10, 30, 5, 1}));
}
