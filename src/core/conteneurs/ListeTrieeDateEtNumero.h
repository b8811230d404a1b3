#pragma once

#include <QList>

#include <cstdint>

struct TypeDateEtNumero {
    double LaDate = 0.0; // TDateTime: days since 1899-12-30
    uint32_t LeNumero = 0;
};

// Dated numbers that sort themselves by date, forwards or backwards in time. The numbers
// do not take part: two pairs of the same date compare equal, and their order after a
// sort is not defined.
class TListeTrieeDateEtNumero {
public:
    explicit TListeTrieeDateEtNumero(bool AParOrdreChronologique)
        : FParOrdreChronologique(AParOrdreChronologique) {}

    // -1, 0 or 1 under the list's direction, read at each comparison.
    int32_t Comparer(const TypeDateEtNumero &A, const TypeDateEtNumero &B) const;

    bool ParOrdreChronologique() const { return FParOrdreChronologique; }
    void SetParOrdreChronologique(bool AValeur) { FParOrdreChronologique = AValeur; }

    int32_t Add(const TypeDateEtNumero &AValeur);
    void Insert(int32_t AIndex, const TypeDateEtNumero &AValeur);
    void Delete(int32_t AIndex);
    void Clear() { FItems.clear(); }
    int32_t Count() const { return int32_t(FItems.size()); }
    // Outside the list, ERangeError.
    const TypeDateEtNumero &Items(int32_t AIndex) const;
    void SetItems(int32_t AIndex, const TypeDateEtNumero &AValeur);
    // Not stable.
    void Sort();
    // Bisection over a sorted list: true with the position of an equal date, else false
    // with the insertion position.
    bool BinarySearch(const TypeDateEtNumero &AValeur, int32_t &AIndex) const;

    QList<TypeDateEtNumero>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TypeDateEtNumero>::const_iterator end() const { return FItems.cend(); }

private:
    void Verifier(int32_t AIndex) const;

    QList<TypeDateEtNumero> FItems;
    bool FParOrdreChronologique;
};
