#pragma once

#include "school/etablissement/Coefficient.h"
#include "school/types/Note.h"

#include <cstdint>

// One mark with what an average needs to know about it.
struct TypeNoteEx {
    TypeNote Note = NoteVide;      // on its own scale, or an annotation
    TypeNote Bareme = 0;           // the maximum mark
    TypeNote BaremeReferent = 0;   // the scale it is weighed on with RamenerSurBaremeRef
    TypeNote NoteSurUn = NoteVide; // Note / Bareme for a number, else Note itself
    TypeCoefficient Coefficient = 0;
    bool FacultatifBonus = false; // only the points above half its scale count
    bool FacultatifNote = false;  // counts only when it raises the average
    bool SiSuperieureA10 = false; // counts only above half its scale
    bool RamenerSurBaremeRef = false;
    bool AIgnorer = false; // takes no part in weighted computations
    uint32_t Numero = 0;   // the row the mark comes from
};
