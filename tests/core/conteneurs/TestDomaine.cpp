/*
 * Pins down the behaviour of a set of cycle numbers 0..63 held as bits, along with its orders, its
 * text form and its pairing with a number. Cycles 0 and 63 can be stored, but they make a domain
 * invalid and several operations pass over one or both, so many cases include them on purpose.
 * Domains are mostly built through the helper D, and results are compared with values written by
 * hand. No test changes anything another one reads, so they can run in any order.
 */
#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Domaine.h"

#include <gtest/gtest.h>

namespace {
TypeDomaine D(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }
} // namespace

TEST(Domaine, PositionsZeroEtSoixanteTrois) {
    TypeDomaine d = D({5});
    EXPECT_TRUE(d.EstValide());
    d.AjouterCycle(63);
    d.AjouterCycle(0);
    EXPECT_FALSE(d.EstValide());
    // The count includes 0 and 63 and so reaches 3, while PremierCycle and DernierCycle both
    // answer 5 because they pass over the two outer positions. ToDynArray differs again: it leaves
    // out 0 but lists 63.
    EXPECT_EQ(d.NombreCycles(), 3);
    EXPECT_TRUE(d.Contient(0));
    EXPECT_TRUE(d.Contient(63));
    EXPECT_EQ(d.PremierCycle(), 5);
    EXPECT_EQ(d.DernierCycle(), 5);
    EXPECT_EQ(d.ToDynArray(), (QList<int32_t>{5, 63}));

    TypeDomaine e = D({2});
    e.AjouterCycle(64);
    e.EnleverCycle(200);
    EXPECT_EQ(e, D({2}));
    EXPECT_FALSE(e.Contient(64));
    EXPECT_EQ(D({300, -1, 3}), D({3})); // values outside 0..63 are ignored
    EXPECT_EQ(TypeDomaine().PremierCycle(), 0);
}

TEST(Domaine, IntervallesEtOperateurs) {
    TypeDomaine d;
    // Reversed bounds add nothing, and an upper bound past the end is clipped, so 60..70 adds 60
    // to 63.
    d.AjouterIntervalle(5, 3);
    EXPECT_TRUE(d.EstVide());
    d.AjouterIntervalle(60, 70);
    EXPECT_EQ(d.ToDynArray(), (QList<int32_t>{60, 61, 62, 63}));

    const TypeDomaine a = D({1, 2, 3}), b = D({3, 4});
    EXPECT_EQ(a + b, D({1, 2, 3, 4}));
    EXPECT_EQ(a - b, D({1, 2}));
    EXPECT_EQ(a * b, D({3}));
    EXPECT_TRUE(D({1, 2}) <= a);
    // These comparison operators test inclusion, not order: b is not within a because a lacks 4.
    EXPECT_FALSE(b <= a);
    EXPECT_TRUE(a >= D({2}));
    EXPECT_TRUE(a.EstDisjoint(D({4, 5})));
    const TypeNumerosCycles c = b;
    EXPECT_TRUE(c.Contient(4));
    EXPECT_EQ(a + c, D({1, 2, 3, 4}));
    EXPECT_EQ(c - a, D({4}));
    // Cycle n is bit n of the 64-bit value, so {1, 2} gives 2 + 4 = 6.
    EXPECT_EQ(uint64_t(D({1, 2})), 6u);
}

TEST(Domaine, OrdresEtFonctions) {
    const TypeDomaine a = D({1, 5}), b = D({2});
    int32_t r;
    // The result arrives in r, apart from the return value. This order compares the bits as
    // numbers: {1, 5} is 2 + 32 and {2} is 4.
    EXPECT_TRUE(ComparerDomaine(a, b, r));
    EXPECT_EQ(r, 1); // 34 above 4
    EXPECT_TRUE(ComparerDomaineChronologique(a, b, r));
    EXPECT_EQ(r, -1); // cycle 1 belongs to A only
    // Cycle 63 takes no part in this order, so a result of 0 does not prove that two domains are
    // equal.
    EXPECT_TRUE(ComparerDomaineChronologique(D({5}), D({5, 63}), r));
    EXPECT_EQ(r, 0);
    // The containers' week order also separates domains that differ only at 0 or 63.
    EXPECT_EQ(TOrdreDomaineSemaines::Comparer(D({2}), D({3, 4})), -1);
    EXPECT_EQ(TOrdreDomaineSemaines::Comparer(D({1, 5}), D({2})), -1);
    // The domain that holds the differing cycle sorts first, whether that cycle is 63 as here or 0
    // as in the next case.
    EXPECT_EQ(TOrdreDomaineSemaines::Comparer(D({5, 63}), D({5})), -1);
    EXPECT_EQ(TOrdreDomaineSemaines::Comparer(D({5}), D({5, 0})), 1);
    EXPECT_EQ(TOrdreDomaineSemaines::Comparer(D({5}), D({5})), 0);

    const TypeDomaine n = D({3, 9});
    // Ranks start at 1, and 0 is the answer both for rank 0 and for a rank past the last cycle.
    EXPECT_EQ(NiemeCycle(n, 0), 0);
    EXPECT_EQ(NiemeCycle(n, 1), 3);
    EXPECT_EQ(NiemeCycle(n, 2), 9);
    EXPECT_EQ(NiemeCycle(n, 3), 0);

    struct Cas {
        TypeDomaine domaine;
        int32_t debut, fin;
        // False as soon as something lies outside the first run: {4, 5, 9} yields 4..5 and false
        // because 9 remains.
        bool intervalle;
    };
    const Cas cas[] = {{D({4, 5, 6}), 4, 6, true},
                       {D({4, 5, 9}), 4, 5, false},
                       {TypeDomaine(), 0, 0, false},
                       {D({4, 63}), 4, 4, false}};
    for (const Cas &c : cas) {
        int32_t debut, fin;
        bool intervalle;
        PremierIntervalle(c.domaine, debut, fin, intervalle);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(intervalle, c.intervalle);
    }
    // Cycle 63 is dropped, so the run 62..63 comes out as {62}.
    EXPECT_EQ(DecouperEnIntervalles(D({1, 2, 5, 62, 63})),
              (TDomaineDynArray{D({1, 2}), D({5}), D({62})}));
    const TDomaineDynArray ds{a, b};
    EXPECT_EQ(NumerosCyclesEnDomaines(DomainesEnNumerosCycles(ds)), ds);
}

TEST(CardinalDomaine, EgaliteEtOrdres) {
    const TypeCardinalDomaine p(3, D({1, 2}));
    EXPECT_EQ(p, TypeCardinalDomaine(3, D({1, 2})));
    EXPECT_NE(TypeCardinalDomaine(3, D({1})), TypeCardinalDomaine(4, D({1})));
    TypeDomaine tous;
    tous.AjouterIntervalle(1, 62);
    // The number decides before the domain: 2 is below 3 although tous holds far more cycles than
    // {1}.
    EXPECT_LT(TypeCardinalDomaine(2, tous), TypeCardinalDomaine(3, D({1})));
    // This comparer reverses the priority: {1} precedes {2} although 3 is above 2, and the numbers
    // only break a tie between equal domains.
    EXPECT_EQ(TCompareCardinalDomaineParDomaine::Compare({3, D({1})}, {2, D({2})}), -1);
    EXPECT_EQ(TCompareCardinalDomaineParDomaine::Compare({2, D({1})}, {3, D({1})}), -1);
    EXPECT_EQ(TCompareCardinalDomaineParDomaine::Compare({2, D({1})}, {2, D({1})}), 0);
    const TypeCardinalDomaine paires[] = {{7, D({1})}, {4, D({2})}};
    // The numbers keep the order of the pairs, 7 then 4, without sorting.
    EXPECT_EQ(NumerosDesCardinalDomaine(paires), (QList<uint32_t>{7, 4}));
    EXPECT_TRUE(NumerosDesCardinalDomaine({}).isEmpty());
}

TEST(Domaine, FormeTexte) {
    TypeDomaine tous;
    tous.AjouterIntervalle(1, 62);
    // A run of two is already written with dots. A 0 or a lone 63 is left out, whereas the run
    // 61..63 disappears whole, not just its last cycle.
    const struct {
        TypeDomaine domaine;
        const char *texte;
    } ecritures[] = {
        {D({1, 2, 3, 5}), "[1..3,5]"}, {D({7}), "[7]"},     {D({4, 5}), "[4..5]"},
        {TypeDomaine(), "[]"},         {tous, "[1..62]"},   {D({62}), "[62]"},
        {D({61, 62, 63}), "[]"},       {D({5, 63}), "[5]"}, {D({0, 2}), "[2]"},
    };
    for (const auto &c : ecritures)
        EXPECT_EQ(c.domaine.ToString(), QString::fromLatin1(c.texte)) << c.texte;

    // A failed read keeps the elements completed before the fault: [2,x] leaves {2}, but [1..2..3]
    // leaves nothing. A trailing comma is accepted, an empty element between commas is not, and
    // reversed bounds count as an empty run.
    const struct {
        const char *texte;
        bool ok;
        TypeDomaine domaine; // what the domain holds afterwards, even on failure
    } lectures[] = {
        {"[1..3,5]", true, D({1, 2, 3, 5})},
        {"[]", true, TypeDomaine()},
        {"[3..1]", true, TypeDomaine()},
        {"[1,2,]", true, D({1, 2})},
        {"[1..62]", true, tous},
        {"[0]", false, TypeDomaine()},
        {"[63]", false, TypeDomaine()},
        {"[2,x]", false, D({2})},
        {"[1,,2]", false, D({1})},
        {"[,1]", false, TypeDomaine()},
        {"[ 1]", false, TypeDomaine()},
        {"[1..]", false, TypeDomaine()},
        {"[1..2..3]", false, TypeDomaine()},
        {"[261]", false, TypeDomaine()},
        {"1,2", false, TypeDomaine()},
        {"[1", false, TypeDomaine()},
        {"[", false, TypeDomaine()},
    };
    for (const auto &c : lectures) {
        // Starting from {40} shows that the old content is discarded even when reading fails.
        TypeDomaine d = D({40});
        EXPECT_EQ(d.FromString(QString::fromLatin1(c.texte)), c.ok) << c.texte;
        EXPECT_EQ(d, c.domaine) << c.texte;
    }
    // These samples stay within 1..62 because the text form cannot carry 0 or 63.
    for (const TypeDomaine &d : {D({1, 2, 3, 5, 9, 10, 62}), tous, TypeDomaine()}) {
        TypeDomaine relu;
        EXPECT_TRUE(relu.FromString(d.ToString()));
        EXPECT_EQ(relu, d);
    }

    // A 32-bit cycle above 63 is ignored rather than cut to its low bits (261 is 5 mod 256).
    TypeDomaine d;
    d.AjouterCycle(261);
    EXPECT_TRUE(d.EstVide());
    d = D({5});
    // Cut to eight bits, 261 would become 5 and remove the very cycle expected on the next line.
    d.EnleverCycle(261);
    EXPECT_TRUE(d.Contient(5));
    EXPECT_FALSE(d.Contient(261));
}

TEST(Domaine, DomainePlein) {
    EXPECT_TRUE(DomainePlein.EstValide());
    EXPECT_EQ(DomainePlein.NombreCycles(), 62);
    EXPECT_EQ(DomainePlein.PremierCycle(), 1);
    EXPECT_EQ(DomainePlein.DernierCycle(), 62);
}
