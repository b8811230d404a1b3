#pragma once

#include "school/notation/ListeNoteEx.h"

#include <cstdint>

// The marks of one average, with three counts kept until the next change: the counted marks
// (not set aside, an ordinary number) split into bonus marks, otherwise optional marks,
// otherwise ordinary ones.
class TypeTableauDeNotes {
public:
    // A copy of the source's list, counts to recompute.
    static TypeTableauDeNotes Create(const TypeTableauDeNotes &ASource);

    const TypeListeNoteEx &Liste() const { return FListe; }
    void InvaliderCaches() { FCachesInvalides = true; }
    void AjouterNoteEx(const TypeNoteEx &AItem);
    // A changed item; the counts are recomputed.
    void ModifierNoteEx(int32_t AIndex, const TypeNoteEx &AItem);
    // Empty, counts valid.
    void Vider();

    int32_t NombreNotes() const;
    int32_t NombreNotesFacultativesBonus() const;
    int32_t NombreNotesFacultativesNotes() const;
    // No counted mark but bonus marks, or none at all.
    bool QueDesNotesBonus() const;

private:
    void Recompter() const;

    mutable int32_t FCacheNombreNotes = 0;
    mutable int32_t FCacheNombreNotesFacultativesBonus = 0;
    mutable int32_t FCacheNombreNotesFacultativesNotes = 0;
    mutable bool FCachesInvalides = false;
    TypeListeNoteEx FListe;
};
