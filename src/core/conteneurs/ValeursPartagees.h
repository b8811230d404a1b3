#pragma once

#include "core/conteneurs/DetailConteneurs.h"
#include "core/socle/Exceptions.h"

#include <QList>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>

namespace DetailConteneurs {

// What the value sets and lists share: a count and a storage array shared between copies
// of the record and copied before the first write into a shared one. The storage's length
// is the capacity; its first FCount elements are the content.
template <class T, class O> class TValeursPartagees {
public:
    using TElement = T;
    using TOrdre = O;
    using TIterateurFwd = DetailConteneurs::TIterateurFwd<T>;
    using TIterateurRev = DetailConteneurs::TIterateurRev<T>;

    bool IsEmpty() const { return FCount == 0; }
    int32_t Count() const { return FCount; }
    // The storage's length.
    int32_t Capacite() const { return int32_t(FItems.size()); }

    // A negative position counts from the end; outside, ERangeError.
    const T &GetItem(int32_t APos) const { return Lecture()[PositionVerifiee(APos)]; }
    const T &operator[](int32_t APos) const { return GetItem(APos); }

    // A private copy trimmed to the count.
    QList<T> Items() const { return QList<T>(Lecture(), Lecture() + FCount); }
    // The storage itself, trimmed to the count and shared: the caller only reads it.
    QList<T> _ItemsByRef() {
        if (FItems.size() != FCount) FItems.resize(FCount);
        return FItems;
    }

    // Same count and equal elements position by position.
    bool IsEqual(std::span<const T> AListe) const {
        if (int32_t(AListe.size()) != FCount) return false;
        for (int32_t i = 0; i < FCount; ++i)
            if (!O::Egal(Lecture()[i], AListe[size_t(i)])) return false;
        return true;
    }
    bool IsEqual(std::initializer_list<T> AListe) const {
        return IsEqual(std::span<const T>(AListe.begin(), AListe.size()));
    }

    // Walks over the content of the moment, whatever happens to the record afterwards.
    TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
    TIterateurRev Rev() const { return TIterateurRev(FItems, FCount); }
    TIterateurFwd begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

protected:
    const T *Lecture() const { return FItems.constData(); }
    std::span<const T> Contenu() const { return std::span<const T>(Lecture(), size_t(FCount)); }

    int32_t PositionVerifiee(int32_t APos) const {
        APos = Position(APos, FCount);
        if (APos < 0 || APos >= FCount) LeverErreurEtendue();
        return APos;
    }

    // Count 0, storage kept; elements holding references or strings are released.
    void Vider() {
        OublierDepuis(FItems, 0, FCount);
        FCount = 0;
    }

    int32_t FCount = 0;
    QList<T> FItems;
};

} // namespace DetailConteneurs
