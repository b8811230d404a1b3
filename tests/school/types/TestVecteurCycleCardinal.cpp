/*
 * Checks a vector that holds an unsigned 32-bit value for each cycle from 1 to 62: reads and
 * writes of one cycle, arithmetic limited to a domain of cycles, and the queries that turn values
 * back into domains. The tests start either from a fresh vector, which is all zeros, or from a
 * ramp whose value differs in each cycle, so that a value taken from the wrong cycle shows. Most
 * query results are compared as whole domains, which also catches a cycle that should not be
 * there.
 */
#include "school/types/VecteurCycleCardinal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using V = TVecteurCycleCardinal;

TypeDomaine Cycles(std::initializer_list<int32_t> ACycles) {
    return TypeDomaine::FromArray(ACycles);
}

// Cycle c holds c * 10.
V Rampe() {
    V v;
    // The product is computed as unsigned int, not in the 8 bits of c, so cycle 62 gets 620
    // without wrapping.
    for (uint8_t c = 1; c <= 62; ++c) v.SetValeur(c, c * 10u);
    return v;
}

} // namespace

TEST(VecteurCycleCardinal, ValeursEtEtendue) {
    V v;
    for (uint8_t c = 1; c <= 62; ++c) EXPECT_EQ(v.GetValeur(c), 0u);
    v.SetValeur(1, 7);
    v.SetValeur(62, 9);
    EXPECT_EQ(v.GetValeur(1), 7u);
    EXPECT_EQ(v.GetValeur(62), 9u);

    // Outside 1..62 nothing is read or written.
    const V avant = v;
    // 0 and 63 are the direct neighbours of the valid range, and 255 is the largest value the
    // parameter can carry.
    for (const uint8_t c : {uint8_t(0), uint8_t(63), uint8_t(255)}) {
        EXPECT_THROW(v.GetValeur(c), ERangeError) << int(c);
        EXPECT_THROW(v.SetValeur(c, 1), ERangeError) << int(c);
    }
    // The copy taken before the loop catches a SetValeur that stores first and throws afterwards.
    EXPECT_EQ(v, avant);

    // Positions 0 and 63 of a domain are no cycles.
    v.SetValeurs(TypeDomaine(~uint64_t(0)), 4);
    // The mask has all 64 bits set, yet the answer equals DomainePlein, so the two extra bits are
    // dropped on the way.
    EXPECT_EQ(v.OuEstEgal(4), DomainePlein);
    v.Vider();
    EXPECT_EQ(v.OuEstPlusGrand(0), TypeDomaine());

    TVecteursCycleCardinal liste(3);
    EXPECT_EQ(liste.Nombre(), 3u);
    liste.GetVecteur(2).SetValeur(5, 1);
    EXPECT_EQ(liste.GetVecteur(2).GetValeur(5), 1u);
    EXPECT_EQ(liste.GetVecteur(0).GetValeur(5), 0u);
    // Indexes start at 0, so a list of 3 ends at index 2.
    EXPECT_THROW(liste.GetVecteur(3), ERangeError);
}

TEST(VecteurCycleCardinal, OperationsSurUnDomaine) {
    V v = Rampe();
    V un;
    un.SetValeurs(DomainePlein, 1);

    // Subtraction wraps around; only the cycles of the domain change.
    V zero;
    // 0 - 1 gives 2^32 - 1 in cycle 3, while cycle 4, outside the domain, stays 0.
    zero.Soustraire(un, Cycles({3}));
    EXPECT_EQ(zero.GetValeur(3), 4294967295u);
    EXPECT_EQ(zero.GetValeur(4), 0u);

    v.Ajouter(un, Cycles({2, 5}));
    EXPECT_EQ(v.GetValeur(2), 21u);
    EXPECT_EQ(v.GetValeur(5), 51u);
    EXPECT_EQ(v.GetValeur(3), 30u);
    // Without a domain the addition reaches both ends of the range: 10 + 1 in cycle 1 and 620 + 1
    // in cycle 62.
    v.Ajouter(un);
    EXPECT_EQ(v.GetValeur(1), 11u);
    EXPECT_EQ(v.GetValeur(62), 621u);

    struct Cas {
        V::TypeOperation operation;
        uint32_t valeur, attendu;
    };
    // The expected values start from the 40 that the ramp holds in cycle 4: 40 - 50 wraps to 2^32
    // - 10, and opMax is tried with an operand on either side of 40.
    const Cas cas[] = {
        {V::opAjouter, 5, 45},     {V::opSoustraire, 50, 4294967286u},
        {V::opMultiplier, 3, 120}, {V::opMin, 25, 25},
        {V::opMax, 25, 40},        {V::opMax, 55, 55},
    };
    for (const Cas &c : cas) {
        V w = Rampe();
        w.OpererScalaire(c.operation, c.valeur, Cycles({4, 9}), 5);
        // Cycle 4 lies before the first cycle: only cycle 9 changes.
        EXPECT_EQ(w.GetValeur(4), 40u) << int(c.operation);
        V x = Rampe();
        x.OpererScalaire(c.operation, c.valeur, Cycles({4}));
        EXPECT_EQ(x.GetValeur(4), c.attendu) << int(c.operation);
        EXPECT_EQ(x.GetValeur(5), 50u);
    }

    // An empty domain, or a first cycle past 62, changes nothing.
    V w = Rampe();
    // A minimum with 0 would clear any cycle it reached, so the intact ramp shows that the empty
    // domain reached none.
    w.GarderMin(0, TypeDomaine());
    w.OpererScalaire(V::opAjouter, 1, DomainePlein, 63);
    EXPECT_EQ(w, Rampe());
    // 1000 is above the ramp's highest value, 620, so the raised cycles are exactly those equal to
    // 1000.
    w.GarderMax(1000, Cycles({1, 62}));
    EXPECT_EQ(w.OuEstEgal(1000), Cycles({1, 62}));
}

TEST(VecteurCycleCardinal, OpererVecteur) {
    const std::array<uint32_t, 4> valeurs{1, 2, 3, 4};
    // values[0] goes with the first cycle whether that cycle is in the domain or not.
    V v;
    // The value index is the cycle minus the first cycle: cycle 6 takes index 1 (2), cycle 8 takes
    // index 3 (4), and cycle 20 would need index 15, past the last one, so it stays 0.
    v.OpererVecteur(V::opAjouter, valeurs, 3, Cycles({6, 8, 20}), 5);
    EXPECT_EQ(v.OuEstPlusGrand(0), Cycles({6, 8}));
    EXPECT_EQ(v.GetValeur(6), 2u);
    EXPECT_EQ(v.GetValeur(8), 4u);

    // The last index and the end of the values both stop the walk.
    struct Cas {
        int32_t dernier;
        TypeDomaine attendu;
    };
    // A last index of -1 applies nothing, 1 applies two values, and 100 is cut to the four values
    // there are.
    const Cas cas[] = {{-1, TypeDomaine()},
                       {1, Cycles({1, 2})},
                       {3, Cycles({1, 2, 3, 4})},
                       {100, Cycles({1, 2, 3, 4})}};
    for (const Cas &c : cas) {
        V w;
        w.OpererVecteur(V::opAjouter, valeurs, c.dernier, DomainePlein);
        EXPECT_EQ(w.OuEstPlusGrand(0), c.attendu) << c.dernier;
    }

    // The walk ends at cycle 62.
    V fin;
    // Only the first two values find a cycle; those at indexes 2 and 3 would fall on 63 and 64.
    fin.OpererVecteur(V::opMax, valeurs, 3, DomainePlein, 61);
    EXPECT_EQ(fin.GetValeur(61), 1u);
    EXPECT_EQ(fin.GetValeur(62), 2u);
}

TEST(VecteurCycleCardinal, Homogeneite) {
    V v;
    v.SetValeurs(Cycles({2, 3, 4}), 7);
    v.SetValeur(5, 8);
    struct Cas {
        TypeDomaine domaine;
        bool homogene;
        uint32_t valeur;
    };
    // An empty domain is homogeneous with value 0, but a domain holding nothing except bit 0 or
    // bit 63 is not. When real cycles are present as well, as in {0, 2, 3}, the stray bit is
    // ignored.
    const Cas cas[] = {
        {TypeDomaine(), true, 0},
        {TypeDomaine(1), false, 0},
        {TypeDomaine(uint64_t(1) << 63), false, 0},
        {Cycles({2, 4}), true, 7},
        {Cycles({0, 2, 3}), true, 7},
        {Cycles({4, 5}), false, 0},
        {Cycles({9, 10}), true, 0},
    };
    for (const Cas &c : cas) {
        uint32_t valeur = 99;
        const std::string nom = c.domaine.ToString().toStdString();
        EXPECT_EQ(v.ValeurHomogene(c.domaine, valeur), c.homogene) << nom;
        // The output is checked only on a true answer. Starting it at 99 shows that the 0 of the
        // empty domain was really written.
        if (c.homogene) {
            EXPECT_EQ(valeur, c.valeur) << nom;
        }
    }

    // Cycles holding the ignored value are left out; only such cycles answer false.
    uint32_t valeur = 0;
    EXPECT_TRUE(v.ValeurHomogeneIgnorant(Cycles({2, 9, 10}), 0, valeur));
    EXPECT_EQ(valeur, 7u);
    EXPECT_TRUE(v.ValeurHomogeneIgnorant(Cycles({2, 5}), 7, valeur));
    EXPECT_EQ(valeur, 8u);
    EXPECT_FALSE(v.ValeurHomogeneIgnorant(Cycles({9, 10}), 0, valeur));
    // Dropping cycle 9 still leaves 7 in cycle 2 and 8 in cycle 5, so the answer is false for a
    // second reason: the remaining values differ.
    EXPECT_FALSE(v.ValeurHomogeneIgnorant(Cycles({2, 5, 9}), 0, valeur));

    EXPECT_EQ(v.OuEstPlusGrand(0), Cycles({2, 3, 4, 5}));
    EXPECT_EQ(v.OuEstPlusGrand(7), Cycles({5}));
    EXPECT_EQ(v.OuEstEgal(7), Cycles({2, 3, 4}));
    EXPECT_EQ(v.OuEstEgal(0), DomainePlein - Cycles({2, 3, 4, 5}));
}
