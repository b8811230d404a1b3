/*
 * Checks a vector of one signed 32-bit value per cycle, for cycles 1 to 62, and a list of such
 * vectors. Operations take a 64-bit mask in which bit c stands for cycle c, and bits 0 and 63 have
 * no cell behind them. A vector operation also takes the cycle its source starts at, which shifts
 * the source against the mask. The last test concerns the capacity of a domain list.
 */
#include "calc/conteneurs/VecteurCycleInteger.h"

#include "school/cours/ListeDomaine.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Bit c is cycle c, with no shift by one. Numbers must stay below 64 for the shift to be defined;
// 0 and 63 are allowed, to build masks outside the cells.
uint64_t Cycles(std::initializer_list<uint32_t> ACycles) {
    uint64_t r = 0;
    for (uint32_t c : ACycles) r |= uint64_t(1) << c;
    return r;
}

constexpr uint64_t Tous = TypeDomaine::MasqueCycles;

} // namespace

TEST(VecteurCycleInteger, LaSourceCommenceAuCycleDeDepart) {
    const int32_t source[] = {5, 7};
    TVecteurCycleInteger v;
    // source[i] goes with cycle start + i, so with a start of 2 the 5 goes to cycle 2 and the 7 to
    // cycle 3.
    v.OpererVecteur(TVecteurCycleInteger::opAjouter, source, Cycles({2, 3}), 2);
    EXPECT_EQ(v.GetValeur(2), 5);
    EXPECT_EQ(v.GetValeur(3), 7);
    TVecteurCycleInteger w;
    // The 5 goes with cycle 1, outside the domain.
    w.OpererVecteur(TVecteurCycleInteger::opAjouter, source, Cycles({2, 3}), 1);
    EXPECT_EQ(w.GetValeur(2), 7);
    // Cycle 3 would need a third source element; past the end of the source nothing is added.
    EXPECT_EQ(w.GetValeur(3), 0);
    TVecteurCycleInteger x;
    // Starting at 63, the whole source lies beyond cycle 62, so the vector stays at zero.
    x.OpererVecteur(TVecteurCycleInteger::opAjouter, source, Tous, 63);
    EXPECT_EQ(x, TVecteurCycleInteger());
}

TEST(VecteurCycleInteger, Operations) {
    TVecteurCycleInteger v;
    v.Incrementer(Cycles({1, 2, 3}), 10);
    v.Decrementer(Cycles({2}), 15);
    // Cycles 1 to 4 hold 10, -5, 10, 0 before this and 10, 7, 10, 7 after it. The minimum with 8
    // then gives 8, 7, 8, 7, and the multiplication 24, 21, 24, 21.
    v.OpererScalaire(TVecteurCycleInteger::opMax, 7, Cycles({1, 2, 3, 4}), 2);
    EXPECT_EQ(v.GetValeur(1), 10);
    EXPECT_EQ(v.GetValeur(2), 7);
    EXPECT_EQ(v.GetValeur(4), 7);
    v.OpererScalaire(TVecteurCycleInteger::opMin, 8, Tous);
    EXPECT_EQ(v.GetValeur(1), 8);
    EXPECT_EQ(v.GetValeur(5), 0);
    v.Multiplier(3);
    EXPECT_EQ(v.GetValeur(1), 24);
    EXPECT_EQ(v.GetValeurMax(Cycles({1, 2, 5})), 24);
    EXPECT_EQ(v.GetValeurMin(Cycles({1, 2, 5})), 0);
    EXPECT_EQ(v.OuEstEgal(21), Cycles({2, 4}));
    // The comparison is strict: cycles 2 and 4, equal to 21, are left out.
    EXPECT_EQ(v.OuEstPlusGrand(21), Cycles({1, 3}));
    TVecteurCycleInteger seuils;
    seuils.Incrementer(Tous, 22);
    EXPECT_EQ(v.OuEstPlusGrand(seuils), Cycles({1, 3}));
    v.Soustraire(seuils);
    EXPECT_EQ(v.GetValeur(1), 2);
    EXPECT_EQ(v.GetValeur(62), -22);
    // 32-bit signed wrap-around.
    TVecteurCycleInteger m;
    // The cast selects the overload that takes a cycle number; a 64-bit argument is read as a
    // mask.
    m.Incrementer(uint8_t(5), std::numeric_limits<int32_t>::max());
    m.Incrementer(uint8_t(5), 1);
    EXPECT_EQ(m.GetValeur(5), std::numeric_limits<int32_t>::min());
}

TEST(VecteurCycleInteger, DomainesVidesEtCyclesHorsBornes) {
    TVecteurCycleInteger v;
    // Over no cycle at all, minimum and maximum give their neutral values, so combining them with
    // other results changes nothing.
    EXPECT_EQ(v.GetValeurMin(0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(v.GetValeurMax(0), std::numeric_limits<int32_t>::min());
    int32_t valeur = -1;
    // An empty domain counts as homogeneous and overwrites valeur with 0, whereas a mask holding
    // just bit 0 is refused below.
    EXPECT_TRUE(v.ValeurHomogene(0, valeur));
    EXPECT_EQ(valeur, 0);
    EXPECT_FALSE(v.ValeurHomogene(Cycles({0}), valeur));
    v.Incrementer(uint8_t(3), 4);
    EXPECT_FALSE(v.ValeurHomogene(Cycles({2, 3}), valeur));
    EXPECT_TRUE(v.ValeurHomogene(Cycles({3}), valeur));
    EXPECT_EQ(valeur, 4);
    // Cycles 0 and 63 hold nothing: ignored, never written outside the 62 cells.
    const TVecteurCycleInteger avant = v;
    v.Incrementer(uint8_t(0), 5);
    v.Incrementer(uint8_t(63), 5);
    v.Incrementer(Cycles({0, 63}), 5);
    const int32_t source[] = {9, 9};
    v.OpererVecteur(TVecteurCycleInteger::opAjouter, source, Cycles({0, 1}), 0);
    EXPECT_EQ(v.GetValeur(0), 0);
    EXPECT_EQ(v.GetValeur(63), 0);
    EXPECT_EQ(v.GetValeur(1), 9); // the second element goes with cycle 1
    // Undoes the one legitimate write, so that comparing the whole vector would reveal any stray
    // one.
    v.Incrementer(uint8_t(1), -9);
    EXPECT_EQ(v, avant);
}

TEST(ListeVecteursCycleInteger, OperationsSurChaqueVecteur) {
    TListeVecteursCycleInteger liste(3), autre(3);
    EXPECT_EQ(liste.NbVecteurs(), 3);
    autre.GetVecteur(1).Incrementer(Cycles({4}), 6);
    liste.Ajouter(autre);
    liste.Ajouter(autre);
    liste.Multiplier(2);
    liste.Decrementer(Cycles({4}), 1);
    // (6 + 6) * 2 - 1 = 23. Vector 0 received nothing but the decrement, which applies to every
    // vector. Indexes start at 0, so 3 is out of range.
    EXPECT_EQ(liste.GetVecteur(1).GetValeur(4), 23);
    EXPECT_EQ(liste.GetVecteur(0).GetValeur(4), -1);
    EXPECT_THROW(liste.GetVecteur(3), ERangeError);
    liste.Vider();
    EXPECT_EQ(liste.GetVecteur(1), TVecteurCycleInteger());
}

TEST(ListeDomaine, LaNeuviemeAdjonctionPorteLaCapaciteADouze) {
    TypeListeDomaine liste;
    for (uint64_t i = 1; i <= 8; ++i) liste.Append(TypeDomaine(i));
    // Eight entries fill the capacity exactly; growth waits for the ninth.
    EXPECT_EQ(liste.Capacite(), 8);
    liste.Append(TypeDomaine(9));
    EXPECT_EQ(liste.Capacite(), 12);
    EXPECT_EQ(liste.Count(), 9);
}
