/*
 * Classifies, rescales, compares and decodes marks that are either finite numbers or codes carried
 * by a not-a-number. Arithmetic touches only finite marks, so codes pass through it intact.
 * Comparison first maps the zero-counted codes to 0, while NotesEgales compares the marks as they
 * stand. The two decoders of stored marks look for a special value before they split the number
 * into whole part and hundredths.
 */
#include "school/types/Note.h"

#include "core/comparaisons/OrdreDoubles.h"

#include <cmath>

namespace {

// Keeps the low 51 bits, dropping the sign, the exponent and the quiet bit: NoteAbsent and
// NoteAbsentZero both give 17.
uint64_t Charge(TypeNote ANote) { return std::bit_cast<uint64_t>(ANote) & 0x0007FFFFFFFFFFFFu; }

// The special values of the stored forms, from 65517.
TypeNote NoteSpecialeStockee(uint32_t AValeur, bool &ATrouvee) {
    ATrouvee = true;
    switch (AValeur) {
    case 65517: return NoteNonRenduZero;
    case 65518: return NoteAbsentZero;
    case 65529: return NoteNonRendu;
    case 65530: return NoteInapte;
    case 65531: return NoteNonNote;
    case 65532: return NoteDispense;
    case 65533: return NoteAbsent;
    case 65534:
    case 65535: return NoteVide;
    // The flag is needed because NoteVide is also the result of 65534 and 65535.
    default: ATrouvee = false; return NoteVide;
    }
}

} // namespace

bool EstNoteNumerique(TypeNote ANote) { return std::isfinite(ANote); }

bool EstNoteSpeciale(TypeNote ANote) {
    if (!std::isnan(ANote)) return false;
    const uint64_t c = Charge(ANote);
    // The lower limit leaves out NoteVide, payload 0, and NoteMasquee, payload 1.
    return c >= 16 && c <= 31;
}

bool EstNoteValide(TypeNote ANote) { return EstNoteNumerique(ANote) || EstNoteSpeciale(ANote); }

TypeNote NotePourComparaison(TypeNote ANote) {
    // A clear sign bit is what separates NoteAbsentZero, which becomes 0, from NoteAbsent, which
    // stays a code.
    return EstNoteSpeciale(ANote) && !std::signbit(ANote) ? 0.0 : ANote;
}

bool NotesEgales(TypeNote A, TypeNote B) { return ComparerDoublesOrdreTotal(A, B) == 0; }

TypeNote DiviserNote(TypeNote ANote, TypeNote ADiviseur) {
    return EstNoteNumerique(ANote) ? ANote / ADiviseur : ANote;
}

TypeNote MultiplierNote(TypeNote ANote, TypeNote AFacteur) {
    return EstNoteNumerique(ANote) ? ANote * AFacteur : ANote;
}

TypeNote ChangerBaremeNote(TypeNote ANote, TypeNote ABaremeSource, TypeNote ABaremeCible) {
    // Equal scales skip the division and multiplication, which could round the mark. Otherwise 15
    // out of 20 becomes 0.75, then 7.5 out of 10.
    if (NotesEgales(ABaremeSource, ABaremeCible)) return ANote;
    return MultiplierNote(DiviserNote(ANote, ABaremeSource), ABaremeCible);
}

bool ComparerNotes(TypeNote A, TypeNote B, int32_t &AResultat) {
    // NoteAbsentZero and 0.0 therefore compare as equal here, though NotesEgales tells them apart.
    AResultat = ComparerDoublesOrdreTotal(NotePourComparaison(A), NotePourComparaison(B));
    return AResultat != 0;
}

bool NoteInferieure(TypeNote A, TypeNote B, bool ADefaut) {
    // The zero-counted codes are not numeric either, so they give ADefaut rather than being
    // compared as 0.
    return EstNoteNumerique(A) && EstNoteNumerique(B) ? A < B : ADefaut;
}

bool NoteSuperieure(TypeNote A, TypeNote B, bool ADefaut) {
    return EstNoteNumerique(A) && EstNoteNumerique(B) ? A > B : ADefaut;
}

TypeNote NoteDepuisMot(uint16_t AValeur) {
    bool speciale;
    const TypeNote n = NoteSpecialeStockee(AValeur, speciale);
    if (speciale) return n;
    const uint32_t centiemes = AValeur & 0xFF, haut = AValeur >> 8;
    // The unlisted values 65519 to 65528 end up here too, as their low bytes run from 239 to 248.
    if (centiemes >= 100) return NoteVide;
    // 0x0C32 has 12 in the high byte and 50 in the low one, giving 12.5; 0x8C32 has the sign bit
    // set as well and gives -12.5.
    const double valeur = double((haut & 0x7F) * 100 + centiemes) / 100;
    return haut & 0x80 ? -valeur : valeur;
}

TypeNote NoteDepuisCardinal(uint32_t AValeur) {
    bool speciale;
    const TypeNote n = NoteSpecialeStockee(AValeur, speciale);
    if (speciale) return n;
    const uint32_t centiemes = AValeur & 0xFF;
    if (centiemes >= 100) return NoteVide;
    return (double(AValeur >> 8) * 100 + centiemes) / 100;
}

int32_t TCompareTypeNote::Compare(TypeNote A, TypeNote B) {
    int32_t r;
    ComparerNotes(A, B, r);
    return r;
}
