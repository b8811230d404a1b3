/*
 * Marks are doubles in which special states such as absent or not handed in are stored as NaN bit
 * patterns, and these tests cover how they are ordered, classified, computed with and decoded. Two
 * orders coexist: a total order over the raw values, fit for sorting, and the comparison of marks,
 * where the codes ending in Zero count as 0. Arithmetic must let the codes through untouched. The
 * packed 16-bit and 32-bit forms are decoded into the same values.
 */
#include "school/types/GenreNotation.h"
#include "school/types/GenreRencontre.h"
#include "school/types/Note.h"

#include "core/conteneurs/Ensemble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>

namespace {
constexpr double Infini = std::numeric_limits<double>::infinity();
// A NaN never equals itself with ==, so codes are compared by their bits, which also tells one
// code from another.
uint64_t Bits(TypeNote ANote) { return std::bit_cast<uint64_t>(ANote); }
} // namespace

TEST(Note, OrdreTotal) {
    // The marks from the smallest.
    const QList<TypeNote> ordre{
        NoteNonNote, NoteDispense, NoteInapte,       NoteAbsent,    NoteNonRendu,
        NoteMasquee, NoteVide,     -Infini,          -3.5,          0.0,
        12.5,        Infini,       NoteNonRenduZero, NoteAbsentZero};
    // Reversing and then swapping two entries gives the sort real work to do.
    QList<TypeNote> melange = ordre;
    std::reverse(melange.begin(), melange.end());
    std::swap(melange[2], melange[9]);
    // The plain < operator gives no valid ordering once NaNs are present, so std::sort needs the
    // total order.
    std::sort(melange.begin(), melange.end(),
              [](TypeNote A, TypeNote B) { return ComparerDoublesOrdreTotal(A, B) < 0; });
    for (qsizetype i = 0; i < ordre.size(); ++i) EXPECT_EQ(Bits(melange[i]), Bits(ordre[i])) << i;

    int32_t r;
    // The return value says whether the marks differ. NoteAbsentZero equals 0.0 here, although the
    // total order puts it above infinity.
    EXPECT_FALSE(ComparerNotes(NoteAbsentZero, 0.0, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ComparerNotes(NoteAbsent, 0.0, r));
    EXPECT_EQ(r, -1);
    EXPECT_EQ(TCompareTypeNote::Compare(NoteNonRenduZero, -0.0), 0);
    EXPECT_EQ(TCompareTypeNote::Compare(NoteNonRenduZero, 0.5), -1);
    EXPECT_TRUE(NotesEgales(0.0, -0.0));
    EXPECT_FALSE(NotesEgales(NoteAbsent, NoteDispense));
    EXPECT_TRUE(NotesEgales(NoteAbsent, NoteAbsent));

    // In a sorted set the zero-counted codes are the mark 0.
    TypeEnsemble<TypeNote, TOrdreNote> notes{12.0, 0.0, NoteAbsentZero, NoteAbsent};
    // Four values give three entries, because 0.0 and NoteAbsentZero are the same key; NoteAbsent
    // sorts below the numbers.
    EXPECT_EQ(notes.Count(), 3);
    EXPECT_EQ(Bits(notes.GetVal(0)), Bits(NoteAbsent));
}

TEST(Note, ValeursSpeciales) {
    EXPECT_EQ(Bits(NoteVide), 0xFFF8000000000000u);
    EXPECT_EQ(Bits(NoteAbsentZero), 0x7FF8000000000011u);
    // A mark is valid when it is either a finite number or a special code. The empty and masked
    // marks are neither, nor is infinity. The last two rows probe the edge of the code range: low
    // bits 1F are accepted, 20 are not.
    const struct {
        TypeNote note;
        bool numerique, speciale, valide;
    } cas[] = {
        {12.5, true, false, true},
        {NoteVide, false, false, false},
        {NoteMasquee, false, false, false},
        {NoteDispense, false, true, true},
        {NoteAbsentZero, false, true, true},
        {Infini, false, false, false},
        {std::bit_cast<double>(0xFFF800000000001Fu), false, true, true},
        {std::bit_cast<double>(0x7FF8000000000020u), false, false, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(EstNoteNumerique(c.note), c.numerique) << std::hex << Bits(c.note);
        EXPECT_EQ(EstNoteSpeciale(c.note), c.speciale) << std::hex << Bits(c.note);
        EXPECT_EQ(EstNoteValide(c.note), c.valide) << std::hex << Bits(c.note);
    }
    EXPECT_EQ(NotePourComparaison(NoteNonRenduZero), 0.0);
    EXPECT_EQ(Bits(NotePourComparaison(NoteNonRendu)), Bits(NoteNonRendu));

    // 15 out of 20 becomes 15 × 10 / 20 = 7.5.
    EXPECT_EQ(ChangerBaremeNote(15, 20, 10), 7.5);
    EXPECT_EQ(Bits(ChangerBaremeNote(NoteAbsent, 20, 10)), Bits(NoteAbsent));
    // With equal scales the mark must come back exactly, with no rounding drift.
    EXPECT_EQ(ChangerBaremeNote(13.37, 20, 20), 13.37);
    EXPECT_EQ(Bits(MultiplierNote(NoteDispense, 2)), Bits(NoteDispense));
    EXPECT_TRUE(NoteInferieure(9, 10, false));
    EXPECT_TRUE(NoteInferieure(NoteAbsent, 10, true));
    EXPECT_FALSE(NoteSuperieure(NoteAbsent, 10, false));
}

TEST(Note, FormesStockees) {
    // The low byte holds hundredths and the high byte the whole part, so 0x1405 is 20 and 5
    // hundredths. In the 16-bit form the top bit is the sign: 0x8A32 is -(10 + 0.50). A low byte
    // of 100, as in 0x0A64, is no valid fraction and gives NoteVide. The codes from 65517 up have
    // low bytes above 99, so they cannot collide with marks.
    const struct {
        uint32_t valeur;
        TypeNote mot, cardinal;
    } cas[] = {
        {0x8A32, -10.5, NoteVide}, // the 32-bit form has no sign: whole part 138, hundredths 50
        {0x0A32, 10.5, 10.5},
        {0x0A64, NoteVide, NoteVide},
        {0x1405, 20.05, 20.05},
        {65517, NoteNonRenduZero, NoteNonRenduZero},
        {65518, NoteAbsentZero, NoteAbsentZero},
        {65529, NoteNonRendu, NoteNonRendu},
        {65530, NoteInapte, NoteInapte},
        {65531, NoteNonNote, NoteNonNote},
        {65532, NoteDispense, NoteDispense},
        {65533, NoteAbsent, NoteAbsent},
        {65534, NoteVide, NoteVide},
        {65535, NoteVide, NoteVide},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Bits(NoteDepuisMot(uint16_t(c.valeur))), Bits(c.mot)) << c.valeur;
        // The 32-bit reading of this row is checked after the loop, as 138.5.
        if (c.valeur != 0x8A32) {
            EXPECT_EQ(Bits(NoteDepuisCardinal(c.valeur)), Bits(c.cardinal)) << c.valeur;
        }
    }
    EXPECT_EQ(NoteDepuisCardinal(0x8A32), 138.5);
    // 0x12C00 needs more than 16 bits: whole part 0x12C = 300, no hundredths.
    EXPECT_EQ(NoteDepuisCardinal(0x12C00), 300.0);
}

TEST(Note, GenresDeNotationEtDeRencontre) {
    EXPECT_EQ(LibelleGenreNotation(TypeGenreNotation::Annuelle), u"Continue");
    EXPECT_EQ(LibelleGenreNotation(TypeGenreNotation::Aucun), u"Indéterminée");
    EXPECT_EQ(NombreGenresNotation({TypeGenreNotation::Trimestrielle, TypeGenreNotation::Multiple}),
              2);
    TypeGenresNotation octet;
    *octet.Octets() = 0xFF;
    EXPECT_EQ(NombreGenresNotation(octet), 8); // all eight bits count
    EXPECT_EQ(LibelleGenreRencontre(GR_Aucun), u"");
    EXPECT_EQ(LibelleGenreRencontre(GR_Responsable), u"Élèves/Responsables");
    EXPECT_EQ(LibelleGenreRencontre(GR_Session), u"Sessions rencontre");
}
