#pragma once

#include "core/serialisation/InfoType.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <type_traits>

class TXiClientServeur_;

// The base's tables by genre value: for each enumeration (by its type description) one
// slot per value, from ordinal 0 to the highest, nil where a value has no table. It does
// not own the tables and is never emptied; references by genre resolve through it.
class TAssocParGenreValeurEtTable {
public:
    // The first association of an enumeration makes its all-nil array; associating a
    // value again keeps the last table. An ordinal outside the enumeration is ignored.
    void Associer(const TInfoType *AGenre, int32_t AOrdinal, TXiClientServeur_ *ATable);
    // Nil when the enumeration was never associated, the slot is empty or the ordinal is
    // outside the enumeration.
    TXiClientServeur_ *Table(const TInfoType *AGenre, int32_t AOrdinal) const;
    TXiClientServeur_ *TableDe(const TInfoType *AGenre, int32_t AOrdinal) const {
        return Table(AGenre, AOrdinal);
    }
    // The whole array in value order; empty when the enumeration has no entry.
    QList<TXiClientServeur_ *> TablesDeGenre(const TInfoType *AGenre) const;

    // Typed forms over a described enumeration.
    template <class E> void Associer(E AValeur, TXiClientServeur_ *ATable) {
        Associer(InfoType<E>(), Ordinal(AValeur), ATable);
    }
    template <class E> TXiClientServeur_ *Table(E AValeur) const {
        return Table(InfoType<E>(), Ordinal(AValeur));
    }
    template <class E> TXiClientServeur_ *TableDe(E AValeur) const { return Table(AValeur); }
    // The table of AValeur as its own class; nil when absent or of another class.
    template <class X, class E> X *TableDeClasse(E AValeur) const {
        return dynamic_cast<X *>(Table(AValeur));
    }
    template <class E> QList<TXiClientServeur_ *> TablesDeGenre() const {
        return TablesDeGenre(InfoType<E>());
    }

private:
    template <class E> static int32_t Ordinal(E AValeur) {
        static_assert(std::is_enum_v<E>, "une association par genre se fait sur un type énuméré");
        return int32_t(AValeur);
    }

    QHash<const TInfoType *, QList<TXiClientServeur_ *>> FTables;
};
