#pragma once

#include "data/tables/CustomXi.h"

// The default order of a table: its live rows by ascending article number (slot order).
// Ranks count from 1.
class TIndexCreation {
public:
    explicit TIndexCreation(const TCustomXi &ATable) : FTable(ATable) {}

    int32_t Nombre() const { return FTable.NombreArticles(); }
    int32_t RangDeNumero(uint32_t ANumero) const { return FTable.RangDeNumero(ANumero); }
    // 0 outside 1..Nombre().
    uint32_t NumeroDeRang(int32_t ARang) const;
    TCardinalDynArray Numeros() const { return FTable.TousLesNumeros(); }
    const TCustomXi &Table() const { return FTable; }

private:
    const TCustomXi &FTable;
};

// MoveNext / Current over the live numbers in ascending order.
class TEnumerateurNumerosXi {
public:
    explicit TEnumerateurNumerosXi(const TCustomXi &ATable)
        : FCourant(ATable.begin()), FFin(ATable.end()) {}
    bool MoveNext() {
        if (FDebut)
            FDebut = false;
        else if (!(FCourant == FFin))
            ++FCourant;
        return !(FCourant == FFin);
    }
    uint32_t Current() const { return *FCourant; }

private:
    TCustomXi::TIterateur FCourant;
    TCustomXi::TIterateur FFin;
    bool FDebut = true;
};

inline TEnumerateurNumerosXi GetEnumerateurNumeros(const TCustomXi &ATable) {
    return TEnumerateurNumerosXi(ATable);
}
