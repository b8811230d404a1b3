#pragma once

#include "data/tables/coeur/CustomXi.h"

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

// MoveNext / Current over the live numbers in ascending order. The first row is sought at
// the first MoveNext, and each step reads the table as it is then: rows deleted or added
// since the enumerator was made are skipped or visited.
class TEnumerateurNumerosXi {
public:
    explicit TEnumerateurNumerosXi(const TCustomXi &ATable)
        : FTable(&ATable), FCourant(ATable.end()) {}
    bool MoveNext() {
        if (FDebut) {
            FDebut = false;
            FCourant = FTable->begin();
        } else if (!(FCourant == FTable->end())) {
            ++FCourant;
        }
        // Past the slots of a table emptied meanwhile, too.
        return !(FCourant == FTable->end()) && FTable->Existe(*FCourant);
    }
    uint32_t Current() const { return *FCourant; }

private:
    const TCustomXi *FTable;
    TCustomXi::TIterateur FCourant;
    bool FDebut = true;
};

inline TEnumerateurNumerosXi GetEnumerateurNumeros(const TCustomXi &ATable) {
    return TEnumerateurNumerosXi(ATable);
}
