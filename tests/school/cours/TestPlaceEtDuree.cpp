/*
 * Checks the arithmetic on a time slot made of a place, a duration, a week period and a domain.
 * Intersection, overlap and contiguity all combine these parts: two slots meet only if their
 * places, weeks and domains all do. Overlap and contiguity also take the number of places per day,
 * because a day's end separates slots whose places follow each other. Ordering, emptying and the
 * last place covered are checked at the end.
 */
#include "school/cours/PlaceEtDuree.h"

#include <gtest/gtest.h>

using enum TypeGenrePeriode;

namespace {
const TypeDomaine CTout(0b1110);
TypePlaceEtDuree PD(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode = SemaineAB,
                    TypeDomaine ADomaine = CTout) {
    return TypePlaceEtDuree::Create(APlace, ADuree, APeriode, ADomaine);
}
} // namespace

TEST(PlaceEtDuree, Intersection) {
    // The result starts at the later place and stops at the earlier end: 10 for 3 ends before 13,
    // 11 for 4 before 15, which leaves 11 for 2. Slots with no common place or week keep the later
    // place with a duration of 0. In the last case the ends lie past 32 bits, and their difference
    // still has to give 0x18.
    const struct {
        TypePlaceEtDuree a, b, attendu;
    } cas[] = {
        {PD(10, 3, SemaineA), PD(11, 4, SemaineAB), PD(11, 2, SemaineA)},
        {PD(11, 4, SemaineAB), PD(10, 3, SemaineA), PD(11, 2, SemaineA)},
        {PD(10, 3, SemaineA), PD(11, 4, SemaineB), PD(11, 0, SemaineQ)},
        {PD(1, 2), PD(5, 2), PD(5, 0)},
        {PD(0, 4, SemaineAB, TypeDomaine(0b0110)), PD(1, 1, SemaineAB, TypeDomaine(0b1100)),
         PD(1, 1, SemaineAB, TypeDomaine(0b0100))},
        // Near the top of the range, place + duration must not wrap.
        {PD(0xFFFFFFF0u, 0x20), PD(0xFFFFFFF8u, 0x20), PD(0xFFFFFFF8u, 0x18)},
    };
    for (const auto &c : cas) {
        const TypePlaceEtDuree r = c.a * c.b;
        EXPECT_EQ(r, c.attendu) << r.Place << " " << r.Duree << " " << int(r.Periode);
    }
}

TEST(PlaceEtDuree, SuperposeesEtContigues) {
    // With 8 places a day, places 0 to 7 are the first day. So 4 for 2 touches 6, but 6 for 2 ends
    // with the day and does not touch 8. Overlapping slots are not contiguous.
    const struct {
        TypePlaceEtDuree a, b;
        uint32_t parJour;
        bool superposees, contigues;
    } cas[] = {
        {PD(4, 2), PD(6, 1), 8, false, true},
        {PD(6, 2), PD(8, 1), 8, false, false}, // next day
        {PD(4, 3), PD(6, 1), 8, true, false},
        {PD(4, 3), PD(12, 3), 8, false, false}, // same hour, another day
        {PD(4, 3, SemaineA), PD(5, 1, SemaineB), 8, false, false},
        {PD(4, 3, SemaineA), PD(5, 1, SemaineAB), 8, true, false},
        {PD(4, 3, SemaineAB, TypeDomaine(2)), PD(5, 1, SemaineAB, TypeDomaine(4)), 8, false, false},
        {PD(4, 0), PD(4, 2), 8, false, true}, // a duration of 0 covers nothing
        {PD(4, 0), PD(0, 8), 8, false, false},
        {PD(4, 2), PD(6, 1), 0, false, false}, // no places per day
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TypePlaceEtDuree::SontSuperposees(c.a, c.b, c.parJour), c.superposees)
            << c.a.Place << "/" << c.a.Duree << " " << c.b.Place << "/" << c.b.Duree;
        // Overlap must not depend on the order of the slots; contiguity is checked in the given
        // order only.
        EXPECT_EQ(TypePlaceEtDuree::SontSuperposees(c.b, c.a, c.parJour), c.superposees);
        EXPECT_EQ(TypePlaceEtDuree::SontContigues(c.a, c.b, c.parJour), c.contigues)
            << c.a.Place << "/" << c.a.Duree << " " << c.b.Place << "/" << c.b.Duree;
    }
}

TEST(PlaceEtDuree, OrdreEtValeurVide) {
    EXPECT_TRUE(PD(1, 5) < PD(2, 1));
    // The period is compared before the duration: week A comes first although it lasts 5 against
    // 1.
    EXPECT_TRUE(PD(2, 5, SemaineA) < PD(2, 1, SemaineB));
    EXPECT_TRUE(PD(2, 1) < PD(2, 2));
    EXPECT_TRUE(PD(2, 1, SemaineAB, TypeDomaine(2)) < PD(2, 1, SemaineAB, TypeDomaine(4)));
    EXPECT_FALSE(PD(2, 1) < PD(2, 1));
    TypePlaceEtDuree v = PD(3, 4, SemaineQ);
    v.Vider();
    // Emptying resets the period to both weeks, not to the SemaineQ it held.
    EXPECT_EQ(v, TypePlaceEtDuree::Create(0, 0, SemaineAB, TypeDomaine()));
    // The last place covered, not the one after it: 3 + 4 - 1 = 6. A duration of 0 gives the start
    // itself instead of 2.
    EXPECT_EQ(PD(3, 4).PlaceFin(), 6u);
    EXPECT_EQ(PD(3, 0).PlaceFin(), 3u);
}
