#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <bit>
#include <cstdint>

// A mark: a finite number, or a special mark held in the sign and payload (the low bits
// of the fraction) of a quiet not-a-number. The whole 64-bit pattern tells them apart.
using TypeNote = double;

namespace DetailNote {
constexpr TypeNote NaN(bool ANegatif, uint64_t ACharge) {
    return std::bit_cast<double>((ANegatif ? 0xFFF8000000000000u : 0x7FF8000000000000u) | ACharge);
}
} // namespace DetailNote

inline constexpr TypeNote NoteVide = DetailNote::NaN(true, 0); // no mark entered
inline constexpr TypeNote NoteMasquee = DetailNote::NaN(true, 1);
inline constexpr TypeNote NoteNonRendu = DetailNote::NaN(true, 16);
inline constexpr TypeNote NoteAbsent = DetailNote::NaN(true, 17);
inline constexpr TypeNote NoteInapte = DetailNote::NaN(true, 18);
inline constexpr TypeNote NoteDispense = DetailNote::NaN(true, 19);
inline constexpr TypeNote NoteNonNote = DetailNote::NaN(true, 20);
// Counted as zero.
inline constexpr TypeNote NoteNonRenduZero = DetailNote::NaN(false, 16);
inline constexpr TypeNote NoteAbsentZero = DetailNote::NaN(false, 17);

bool EstNoteNumerique(TypeNote ANote);
// A not-a-number with a payload of 16 to 31, of either sign.
bool EstNoteSpeciale(TypeNote ANote);
// Numeric or special: an empty or hidden mark and the infinities are not valid.
bool EstNoteValide(TypeNote ANote);
// The zero-counted codes (special, sign clear) become 0.0; anything else is unchanged.
TypeNote NotePourComparaison(TypeNote ANote);
// Equal in the total order of doubles.
bool NotesEgales(TypeNote A, TypeNote B);
// A special mark is left as it is.
TypeNote DiviserNote(TypeNote ANote, TypeNote ADiviseur);
TypeNote MultiplierNote(TypeNote ANote, TypeNote AFacteur);
TypeNote ChangerBaremeNote(TypeNote ANote, TypeNote ABaremeSource, TypeNote ABaremeCible);
// The total order of doubles on NotePourComparaison of both: special marks (the larger
// code first), the empty and hidden marks, minus infinity, the numbers with the
// zero-counted codes as 0, plus infinity. True when not 0.
bool ComparerNotes(TypeNote A, TypeNote B, int32_t &AResultat);
// A < B (A > B) when both are numeric, else ADefaut.
bool NoteInferieure(TypeNote A, TypeNote B, bool ADefaut);
bool NoteSuperieure(TypeNote A, TypeNote B, bool ADefaut);
// The marks stored on 16 bits by older tables: sign and whole part in the high byte,
// hundredths in the low byte, 65517 to 65535 the special marks.
TypeNote NoteDepuisMot(uint16_t AValeur);
// On 32 bits: the whole part, unsigned, above the hundredths byte.
TypeNote NoteDepuisCardinal(uint32_t AValeur);

// The comparer of marks of sorted collections.
class TCompareTypeNote : public TClasseNonInstanciable {
public:
    static int32_t Compare(TypeNote A, TypeNote B);
};

// The order of marks in the sorted containers.
struct TOrdreNote {
    static int32_t Comparer(TypeNote A, TypeNote B) { return TCompareTypeNote::Compare(A, B); }
    static bool Egal(TypeNote A, TypeNote B) { return Comparer(A, B) == 0; }
};
