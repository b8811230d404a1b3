/*
 * Checks the tree formed by rooms and room groups, where a group is itself a room and each link
 * row gives a member its group and a priority. SetUp builds a two-level tree, and the tests walk
 * it upwards for roots, enclosing groups and inherited capacity, and downwards for members,
 * occurrence totals and priorities. They also check that a link is refused when the room already
 * has a group, when an end is invalid or when it would close a cycle.
 */
#include "school/classes/RelationSalles.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/GenreSalle.h"
#include "school/classes/Salle.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Group A (capacity 30) holds room a1 (priority 2), group B (priority 1) and room a2
// (priority 3); B holds rooms b1 and b2. Room s stands alone.
struct TGroupesSallesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationSalles &Relations = *Base->XiRelationSalles;
    uint32_t A = 0, B = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0, s = 0;

    uint32_t Salle(const QString &ANom, int32_t AOccurrences, uint32_t ACapacite) {
        // The fields are filled by position: name, occurrences, capacity, site, extracted flag, a
        // text and the contact details number.
        return Base->XiSalle->Creer(TypeSalle{0, ANom, AOccurrences, ACapacite, 0, false, {}, 0});
    }
    uint32_t Lier(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
        return Relations.Creer(TypeRelationSalles{0, AGroupe, ASalle, APriorite});
    }
    void SetUp() override {
        A = Salle(u"A"_s, 3, 30);
        B = Salle(u"B"_s, 2, 0);
        a1 = Salle(u"a1"_s, 1, 0);
        a2 = Salle(u"a2"_s, 1, 12);
        b1 = Salle(u"b1"_s, 1, 0);
        b2 = Salle(u"b2"_s, 0, 8);
        s = Salle(u"s"_s, 1, 0);
        // Links are added out of priority order in both groups, so the member lists below can only
        // match if they are sorted by priority.
        Lier(A, a1, 2);
        Lier(A, B, 1);
        Lier(A, a2, 3);
        Lier(B, b2, 5);
        Lier(B, b1, 4);
    }
};
} // namespace

TEST_F(TGroupesSallesEssai, Refus) {
    EXPECT_THROW(Lier(B, a1, 9), EExceptionCreationImpossible); // already in A
    const uint32_t vide = Base->XiSalle->NumeroSalleVide();
    const struct {
        uint32_t groupe, salle;
    } invalides[] = {{0, s}, {A, 0}, {99, s}, {A, 99}, {vide, s}, {A, vide}};
    for (const auto &c : invalides)
        EXPECT_THROW(Lier(c.groupe, c.salle, 1), EExceptionReferencementInvalide)
            << c.groupe << " " << c.salle;
}

TEST_F(TGroupesSallesEssai, Cycles) {
    const uint32_t C = Salle(u"C"_s, 2, 0);
    EXPECT_TRUE(Relations.FormeraitUnCycle(C, C));
    // The group comes first, then the member. B is already inside A, so putting A into B would
    // close a loop, while C has no tie to A.
    EXPECT_TRUE(Relations.FormeraitUnCycle(B, A));
    EXPECT_FALSE(Relations.FormeraitUnCycle(C, A));
    // Directly, through another group, by creation and by change; the untyped face of the
    // table refuses too.
    EXPECT_THROW(Lier(C, C, 1), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(B, A, 1), EExceptionCreationImpossible);
    // b1 lies in B, which lies in A, so A under b1 would close a loop of three links. The cast
    // reaches the base class Creer, which takes a plain pointer to the row.
    const TypeRelationSalles cycle{0, b1, A, 1};
    EXPECT_THROW(static_cast<TXiClientServeur_ &>(Relations).Creer(&cycle),
                 EExceptionCreationImpossible);
    const uint32_t lienB = Relations.NumeroRelationDeSalle(B);
    TypeRelationSalles r = *Relations.Get(lienB);
    // Puts B into b1, one of its own members.
    r.NumeroGroupe = b1;
    EXPECT_THROW(Relations.Modifier(lienB, r), EExceptionModificationImpossible);
    // The refused change left the stored link as it was.
    EXPECT_EQ(Relations.GetGroupeDeSalle(B), A);
    // Moving a room to another group is no cycle.
    r.NumeroGroupe = C;
    Relations.Modifier(lienB, r);
    // The members follow their group: only B's link changed, yet the root of b1 is now C instead
    // of A.
    EXPECT_EQ(Relations.SalleRacine(b1), C);
}

TEST_F(TGroupesSallesEssai, Remontees) {
    EXPECT_EQ(Relations.GetGroupeDeSalle(b1), B);
    EXPECT_EQ(Relations.SalleRacine(b1), A);
    // A room without a group has no root and gives 0; the next call falls back to the room itself.
    EXPECT_EQ(Relations.SalleRacine(s), 0u);
    EXPECT_EQ(Relations.SalleOuGroupeRacine(s), s);
    EXPECT_EQ(Relations.SalleOuGroupeRacine(b1), A);
    // The nearest group comes first. The flag adds the room itself at the head.
    EXPECT_EQ(Relations.GroupesDeSalle(b1, false), TableauCardinal({B, A}));
    EXPECT_EQ(Relations.GroupesDeSalle(b1, true), TableauCardinal({b1, B, A}));
    EXPECT_TRUE(Relations.SalleEstDansGroupe(b1, A));
    // A room counts as being in itself, but number 0 does not.
    EXPECT_TRUE(Relations.SalleEstDansGroupe(b1, b1));
    EXPECT_FALSE(Relations.SalleEstDansGroupe(a1, B));
    EXPECT_FALSE(Relations.SalleEstDansGroupe(0, 0));
    EXPECT_EQ(Relations.PrioriteDeSalle(b2), 5u);
    EXPECT_EQ(Relations.PrioriteDeSalle(s), 0u);
    EXPECT_EQ(Relations.NumeroRelationDeSalle(s), 0u);
}

TEST_F(TGroupesSallesEssai, Membres) {
    // MembresDesSousGroupes descends into B without listing B itself, which takes MembresGroupes.
    // The full list is depth first: b1 and b2 follow B directly, before a1, although their
    // priorities are higher numbers.
    const struct {
        uint32_t options;
        TCardinalDynArray salles;
    } cas[] = {
        {MembresSallesSimples, {a1, a2}},
        {MembresGroupes, {B}},
        {MembresGroupes | MembresDesSousGroupes, {B, b1, b2}},
        {MembresTous, {B, b1, b2, a1, a2}},
        {MembresDesSousGroupes, {b1, b2}},
        {0, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Relations.SallesDuGroupe(A, c.options), c.salles) << c.options;
    EXPECT_EQ(Relations.RelationsSallesDuGroupe(A, MembresGroupes),
              TableauCardinal({Relations.NumeroRelationDeSalle(B)}));
    EXPECT_EQ(Relations.RelationsDuGroupe(B).size(), 2);
    // The terms are B, b1, b2, a1 and a2, which makes 5. A's own 3 occurrences are not counted.
    EXPECT_EQ(Relations.NombreOccurrencesDuGroupe(A, MembresTous), 2 + 1 + 0 + 1 + 1);
    // Only direct members count: a2 gives 3, and b2's priority of 5 inside B is ignored.
    EXPECT_EQ(Relations.PrioriteMaxDuGroupe(A), 3u);
    EXPECT_EQ(Relations.PrioriteMaxDuGroupe(s), 0u);
}

TEST_F(TGroupesSallesEssai, GenreEtCapacite) {
    const struct {
        uint32_t salle;
        TypeGenresSalle genre;
    } cas[] = {
        {s, {GS_SalleSimple}},
        {a1, {GS_SalleSimple, GS_EstDansUnGroupe}},
        {b1, {GS_SalleSimple, GS_EstDansUnGroupe, GS_EstDansUnGroupeDeGroupe}},
        {A, {GS_Groupe}},
        {B, {GS_Groupe, GS_EstDansUnGroupe}},
        {99, {}},
    };
    for (const auto &c : cas) EXPECT_EQ(Relations.GenreSalle(c.salle), c.genre) << c.salle;
    // A capacity of 0 means none is set, so a1 takes the 30 of its group. b2 keeps its own 8
    // although A has 30.
    EXPECT_EQ(Relations.CapaciteDeSalle(a1), 30u);
    EXPECT_EQ(Relations.CapaciteDeSalle(b1), 30u); // B has none: A's
    EXPECT_EQ(Relations.CapaciteDeSalle(b2), 8u);
    EXPECT_EQ(Relations.CapaciteDeSalle(s), 0u);
}
