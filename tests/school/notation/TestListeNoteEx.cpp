/*
 * Checks a list of notes that shares its storage between copies until one is written, then the
 * table that keeps such a list and counts its notes by category. Each change to the table goes
 * through its own methods, which keep the counts in step with the list.
 */
#include "school/notation/ListeNoteEx.h"
#include "school/notation/TableauDeNotes.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Builds a note out of 20 with coefficient 1, so 15 gives 0.75 in NoteSurUn. A value that is not
// numeric, such as NoteAbsent, is carried over undivided, since dividing it would turn it into
// another value.
TypeNoteEx Item(TypeNote ANote, bool AFacultatif = false, bool ABonus = false,
                bool AIgnorer = false) {
    TypeNoteEx r;
    r.Note = ANote;
    r.Bareme = r.BaremeReferent = 20;
    r.NoteSurUn = EstNoteNumerique(ANote) ? ANote / 20 : ANote;
    r.Coefficient = 1;
    r.FacultatifNote = AFacultatif;
    r.FacultatifBonus = ABonus;
    r.AIgnorer = AIgnorer;
    return r;
}

TEST(ListeNoteEx, CopieSurEcriture) {
    TypeListeNoteEx a;
    for (int i = 0; i < 3; ++i) a.Append(Item(i));
    TypeListeNoteEx b = a;
    EXPECT_EQ(b.Donnees(), a.Donnees()); // shared until a write
    b.SetItem(0, Item(15));
    EXPECT_NE(b.Donnees(), a.Donnees());
    EXPECT_EQ(a.GetItem(0).Note, 0.0);
    EXPECT_EQ(b.GetItem(0).Note, 15.0);
    // An append to a copy with room left does not reach the original either.
    TypeListeNoteEx c = a;
    c.Append(Item(9));
    EXPECT_EQ(a.Count(), 3);
    EXPECT_EQ(c.Count(), 4);
    // Negative indices count back from the end: -1 is the last of the three items.
    EXPECT_EQ(a.GetItem(-1).Note, 2.0);
    // Assign copies at once.
    TypeListeNoteEx d;
    d.Assign(a);
    EXPECT_NE(d.Donnees(), a.Donnees());
    EXPECT_EQ(d.Count(), 3);
}

TEST(ListeNoteEx, CroissanceEtIterateur) {
    TypeListeNoteEx l;
    // The first block holds 8 items, and a full one grows by half: 8, 12, 18, 27.
    const struct {
        int apres;
        int capacite;
    } croissance[] = {{1, 8}, {8, 8}, {9, 12}, {12, 12}, {13, 18}, {19, 27}};
    int n = 0;
    for (const auto &c : croissance) {
        while (n < c.apres) l.Append(Item(n++));
        EXPECT_EQ(l.Capacite(), c.capacite) << c.apres;
    }
    // The walk sees the items present when it began, even after a write.
    auto it = l.GetEnumerator();
    l.SetItem(0, Item(50));
    l.Append(Item(99));
    // Item i was given note i, so the counter is also the next note expected; 50 and 99 must not
    // appear.
    int vus = 0;
    while (it.MoveNext()) EXPECT_EQ(it.GetCurrent().Note, double(vus++));
    EXPECT_EQ(vus, 19);
    EXPECT_EQ(l.GetItem(0).Note, 50.0);
}

TEST(ListeNoteEx, IndiceHorsListe) {
    TypeListeNoteEx l;
    EXPECT_THROW(l.GetItem(0), ERangeError);
    EXPECT_THROW(l.GetItem(-1), ERangeError);
    l.Append(Item(1));
    l.Append(Item(2));
    // Two items allow indices -2 to 1. The last value is the smallest int, written as a
    // subtraction because its positive literal does not fit in an int; negating such an index
    // would overflow.
    for (const int i : {2, -3, 100, -2147483647 - 1}) {
        EXPECT_THROW(l.GetItem(i), ERangeError) << i;
        EXPECT_THROW(l.SetItem(i, Item(0)), ERangeError) << i;
    }
    EXPECT_EQ(l.GetItem(-2).Note, 1.0);
}

TEST(TableauDeNotes, Compteurs) {
    TypeTableauDeNotes t;
    // True for an empty table: it means that no ordinary or optional note is counted, not that a
    // bonus exists.
    EXPECT_TRUE(t.QueDesNotesBonus());
    t.AjouterNoteEx(Item(12));
    t.AjouterNoteEx(Item(14, true));
    t.AjouterNoteEx(Item(15, false, true));
    t.AjouterNoteEx(Item(16, true, true)); // bonus before optional
    t.AjouterNoteEx(Item(NoteAbsent));
    t.AjouterNoteEx(Item(8, false, false, true));
    // Only 12 counts as ordinary: 14 is optional, 15 and 16 are bonuses, and the absent and the
    // ignored notes enter no count.
    EXPECT_EQ(t.NombreNotes(), 1);
    EXPECT_EQ(t.NombreNotesFacultativesNotes(), 1);
    EXPECT_EQ(t.NombreNotesFacultativesBonus(), 2);
    EXPECT_FALSE(t.QueDesNotesBonus());
    // Every change is counted again.
    TypeNoteEx n = t.Liste().GetItem(0);
    // n is a copy, so the table sees the change only through ModifierNoteEx.
    n.AIgnorer = true;
    t.ModifierNoteEx(0, n);
    EXPECT_EQ(t.NombreNotes(), 0);
    n = t.Liste().GetItem(1);
    n.AIgnorer = true;
    t.ModifierNoteEx(1, n);
    // With 12 and 14 ignored, the two bonuses are the only notes still counted.
    EXPECT_TRUE(t.QueDesNotesBonus());
    t.AjouterNoteEx(Item(3));
    EXPECT_EQ(t.NombreNotes(), 1);
    // A copy counts on its own and leaves its source alone.
    TypeTableauDeNotes copie = TypeTableauDeNotes::Create(t);
    copie.AjouterNoteEx(Item(4));
    EXPECT_EQ(copie.NombreNotes(), 2);
    EXPECT_EQ(t.NombreNotes(), 1);
    t.Vider();
    EXPECT_EQ(t.Liste().Count(), 0);
    EXPECT_EQ(t.NombreNotesFacultativesBonus(), 0);
}

} // namespace
