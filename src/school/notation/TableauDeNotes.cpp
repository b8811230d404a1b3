/*
 * Holds the marks of one average and counts them by kind only when a count is asked for. Changes
 * to the list raise a shared flag; the three count readers go through Recompter, which walks the
 * list once, refreshes all three counts and lowers the flag.
 */
#include "school/notation/TableauDeNotes.h"

TypeTableauDeNotes TypeTableauDeNotes::Create(const TypeTableauDeNotes &ASource) {
    TypeTableauDeNotes r;
    r.FListe.Assign(ASource.FListe);
    // The new object starts with zero counts marked valid, so without this the copied marks would
    // be counted as none.
    r.FCachesInvalides = true;
    return r;
}

void TypeTableauDeNotes::AjouterNoteEx(const TypeNoteEx &AItem) {
    FListe.Append(AItem);
    FCachesInvalides = true;
}

void TypeTableauDeNotes::ModifierNoteEx(int32_t AIndex, const TypeNoteEx &AItem) {
    FListe.SetItem(AIndex, AItem);
    FCachesInvalides = true;
}

void TypeTableauDeNotes::Vider() {
    FListe.Vider();
    // Zero is the right count for an empty list, so the flag can be lowered without a recount.
    FCacheNombreNotes = FCacheNombreNotesFacultativesBonus = FCacheNombreNotesFacultativesNotes = 0;
    FCachesInvalides = false;
}

void TypeTableauDeNotes::Recompter() const {
    if (!FCachesInvalides) return;
    int32_t notes = 0, bonus = 0, facultatives = 0;
    const TypeNoteEx *items = FListe.Donnees();
    for (int32_t i = 0; i < FListe.Count(); ++i) {
        const TypeNoteEx &n = items[i];
        if (n.AIgnorer || !EstNoteNumerique(n.Note)) continue;
        // The order of the tests matters: a mark flagged both bonus and optional counts once, as
        // bonus.
        if (n.FacultatifBonus)
            ++bonus;
        else if (n.FacultatifNote)
            ++facultatives;
        else
            ++notes;
    }
    FCacheNombreNotes = notes;
    FCacheNombreNotesFacultativesBonus = bonus;
    FCacheNombreNotesFacultativesNotes = facultatives;
    FCachesInvalides = false;
}

int32_t TypeTableauDeNotes::NombreNotes() const {
    Recompter();
    return FCacheNombreNotes;
}

int32_t TypeTableauDeNotes::NombreNotesFacultativesBonus() const {
    Recompter();
    return FCacheNombreNotesFacultativesBonus;
}

int32_t TypeTableauDeNotes::NombreNotesFacultativesNotes() const {
    Recompter();
    return FCacheNombreNotesFacultativesNotes;
}

bool TypeTableauDeNotes::QueDesNotesBonus() const {
    return NombreNotes() == 0 && NombreNotesFacultativesNotes() == 0;
}
