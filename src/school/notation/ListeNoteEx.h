#pragma once

#include "school/notation/NoteEx.h"

#include <cstdint>
#include <memory>
#include <vector>

// The array of a list: its length is the list's capacity.
using TypeTableauNoteEx = std::vector<TypeNoteEx>;

// A list of marks with value semantics: a copy shares the array, and any write first makes
// the array private to the list that writes while another list still holds it, so copies
// cost nothing until one of them changes.
class TypeListeNoteEx {
public:
    // Walks the items present when it was made; it holds the array, so a later write to the
    // list leaves the walk as it was.
    class TIterateurFwd {
    public:
        // Whether an item is left; does not move.
        bool MoveNext() const { return FIndexCourant != FLimIndex; }
        // The current item, then one step on.
        const TypeNoteEx &GetCurrent() { return (*FItems)[size_t(FIndexCourant++)]; }

    private:
        friend class TypeListeNoteEx;
        TIterateurFwd(std::shared_ptr<const TypeTableauNoteEx> AItems, int32_t ALimite)
            : FItems(std::move(AItems)), FLimIndex(ALimite) {}
        std::shared_ptr<const TypeTableauNoteEx> FItems;
        int32_t FLimIndex;
        int32_t FIndexCourant = 0;
    };

    int32_t Count() const { return FCount; }
    TIterateurFwd GetEnumerator() const;

    // Grows to 8 items, then by half of the count.
    void Append(const TypeNoteEx &AItem);
    // The source's count with a private copy of its array.
    void Assign(const TypeListeNoteEx &ASource);
    void Vider();

    // A negative index counts from the end; outside the list, ERangeError.
    TypeNoteEx GetItem(int32_t AIndex) const;
    void SetItem(int32_t AIndex, const TypeNoteEx &AItem);

    // The live items, for reading only: valid until the next write.
    const TypeNoteEx *Donnees() const { return FItems ? FItems->data() : nullptr; }
    int32_t Capacite() const { return FItems ? int32_t(FItems->size()) : 0; }

private:
    int32_t IndexVerifie(int32_t AIndex) const;
    void RendrePrive();

    int32_t FCount = 0;
    std::shared_ptr<TypeTableauNoteEx> FItems;
};
