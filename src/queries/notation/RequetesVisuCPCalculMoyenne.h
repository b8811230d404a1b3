#pragma once

#include "data/base/RequetesXi.h"
#include "school/types/Note.h"

#include <QString>

#include <cstdint>

class TRequetesCalculMoyenne;

// Marks as texts and back: the special marks by their exact bit pattern, ordinary marks with
// as many decimals as the grading precision asks.
class TRequetesVisuCPCalculMoyenne : public TRequetesXi {
    TAV_CLASSE(TRequetesVisuCPCalculMoyenne, TRequetesXi)
public:
    explicit TRequetesVisuCPCalculMoyenne(TRequetesCalculMoyenne &AMoyennes)
        : FMoyennes(AMoyennes) {}

    // The smallest integer not below the decimal logarithm of the grading precision: 1 gives
    // 0, 2 to 10 give 1, 11 to 100 give 2.
    int32_t NbDecimales() const;
    // "0." and one "0" (fixed) or "#" per decimal; a leading zero adds one "0" in front.
    QString FormatNote(bool ADecimalesFixes, bool AZeroDevant) const;
    // A special mark's text (two letters in the IDNB form), an ordinary mark with fixed
    // decimals; "" for no mark and for any other NaN or infinity.
    QString StrNote(TypeNote ANote, bool AZeroDevant, bool AFormeIDNB) const;
    QString StrValeur(double AValeur, bool ADecimalesFixes) const;
    // A special mark's text, without regard to case, or a decimal number in the user's
    // format rounded to the grading precision; "" gives no mark. Anything else (junk, a
    // NaN or an infinity written out) raises EConvertError.
    TypeNote NoteDeChaine(const QString &ATexte) const;
    // The mark of a special mark's letter, without regard to case; no mark otherwise.
    static TypeNote NoteDeCaractere(QChar ACaractere);
    // The seven letters: absent, dispensed, not marked, unfit, not handed in, and the two
    // counted as zero.
    static QString ChaineCaracteresNotes();
    // ADefaut for an empty text, a text that is no number, or a number outside 1..100; else
    // the number rounded to the grading precision.
    double ValeurBorneeDeChaine(const QString &ATexte, double ADefaut) const;

protected:
    TRequetesCalculMoyenne &FMoyennes;

private:
    // The decimals follow the precision: kept with the precision they were computed for.
    mutable int32_t FPrecision = 0;
    mutable int32_t FDecimales = 0;
};
