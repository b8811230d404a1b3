/*
 * Implements a list of marks whose copies share one array until a write. Append and SetItem make
 * sure the array is private before they store, and FCount, not the array's length, says how many
 * items are live.
 */
#include "school/notation/ListeNoteEx.h"

#include "core/socle/Exceptions.h"

TypeListeNoteEx::TIterateurFwd TypeListeNoteEx::GetEnumerator() const {
    return TIterateurFwd(FItems, FCount);
}

void TypeListeNoteEx::RendrePrive() {
    if (!FItems)
        FItems = std::make_shared<TypeTableauNoteEx>();
    else if (FItems.use_count() > 1)
        FItems = std::make_shared<TypeTableauNoteEx>(*FItems);
}

void TypeListeNoteEx::Append(const TypeNoteEx &AItem) {
    // A full list moves to a new array, private from the start, so RendrePrive is needed only when
    // there is room. Capacities go 8, 12, 18, 27.
    if (Capacite() == FCount) {
        const int32_t capacite = FCount < 8 ? 8 : FCount + FCount / 2;
        auto items = std::make_shared<TypeTableauNoteEx>(size_t(capacite));
        if (FItems) std::copy(FItems->begin(), FItems->begin() + FCount, items->begin());
        FItems = std::move(items);
    } else
        RendrePrive();
    (*FItems)[size_t(FCount)] = AItem;
    ++FCount;
}

void TypeListeNoteEx::Assign(const TypeListeNoteEx &ASource) {
    FCount = ASource.FCount;
    FItems = ASource.FItems ? std::make_shared<TypeTableauNoteEx>(*ASource.FItems) : nullptr;
}

void TypeListeNoteEx::Vider() {
    FCount = 0;
    FItems.reset();
}

int32_t TypeListeNoteEx::IndexVerifie(int32_t AIndex) const {
    // With 5 items, -1 becomes 4, while -6 becomes -1 and is refused.
    const int64_t i = AIndex < 0 ? int64_t(AIndex) + FCount : AIndex;
    if (i < 0 || i >= FCount) LeverErreurEtendue();
    return int32_t(i);
}

TypeNoteEx TypeListeNoteEx::GetItem(int32_t AIndex) const {
    const int32_t i = IndexVerifie(AIndex);
    return (*FItems)[size_t(i)];
}

void TypeListeNoteEx::SetItem(int32_t AIndex, const TypeNoteEx &AItem) {
    // Checked first, so a bad index raises before any array is copied.
    const int32_t i = IndexVerifie(AIndex);
    RendrePrive();
    (*FItems)[size_t(i)] = AItem;
}
