#pragma once

#include "core/serialisation/InfoType.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

// The header of one row of a table; the record follows it in the same block.
// Numero is 0 only for an empty slot and for the table's blank article.
struct TArticleXi_ {
    uint32_t Numero = 0;
    // Counts the rows the slot has held, so that a walk tells its row from a later one
    // given the same number.
    uint32_t Generation = 0;
};

// One row: the header, then the record.
template <class T> struct TArticle {
    TArticleXi_ Entete;
    T Contenu;
};

// What a table needs to handle a record without knowing its type: its size, where it
// sits in a row, and the routines that construct, clear, copy and release it. A record
// that holds no text or dynamic array (not managed) is copied and cleared as a block.
struct TDescriptionEnregistrement {
    const TInfoType *Info = nullptr;
    bool Gere = false;
    int32_t Taille = 0;
    // A row: header plus record, rounded to the row alignment.
    int32_t TailleArticle = 0;
    int32_t OffsetContenu = 0;
    int32_t Alignement = 0;
    // Constructs the cleared record in raw memory.
    void (*Construire)(void *ARecord) = nullptr;
    // Releases texts and arrays; the memory stays.
    void (*Detruire)(void *ARecord) = nullptr;
    // Releases texts and arrays, then zeroes every byte.
    void (*Vider)(void *ARecord) = nullptr;
    void (*Copier)(void *ADestination, const void *ASource) = nullptr;

    // A constructed, cleared record in memory of the row alignment; released with Liberer.
    void *Allouer() const {
        void *r = ::operator new(size_t(Taille), std::align_val_t(Alignement));
        Construire(r);
        return r;
    }
    // Nothing for nil.
    void Liberer(void *ARecord) const {
        if (!ARecord) return;
        Detruire(ARecord);
        ::operator delete(ARecord, std::align_val_t(Alignement));
    }
};

namespace DetailArticle {
template <class T> void Construire(void *p) {
    std::memset(p, 0, sizeof(T));
    new (p) T{};
}
template <class T> void Detruire(void *p) { static_cast<T *>(p)->~T(); }
template <class T> void Vider(void *p) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memset(p, 0, sizeof(T));
    } else {
        static_cast<T *>(p)->~T();
        Construire<T>(p);
    }
}
template <class T> void Copier(void *d, const void *s) {
    if constexpr (std::is_trivially_copyable_v<T>)
        std::memcpy(d, s, sizeof(T));
    else if (d != s)
        *static_cast<T *>(d) = *static_cast<const T *>(s);
}
} // namespace DetailArticle

// The descriptor of the rows of record type T, built once.
template <AvecInfoType T> const TDescriptionEnregistrement *DescriptionEnregistrement() {
    static_assert(std::is_standard_layout_v<TArticle<T>>,
                  "un article doit avoir une disposition standard");
    static const TDescriptionEnregistrement d{
        InfoType<T>(),
        !std::is_trivially_copyable_v<T>,
        int32_t(sizeof(T)),
        int32_t(sizeof(TArticle<T>)),
        int32_t(offsetof(TArticle<T>, Contenu)),
        int32_t(alignof(TArticle<T>)),
        &DetailArticle::Construire<T>,
        &DetailArticle::Detruire<T>,
        &DetailArticle::Vider<T>,
        &DetailArticle::Copier<T>,
    };
    return &d;
}
