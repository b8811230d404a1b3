#pragma once

#include "data/tables/coeur/IndexCreation.h"
#include "data/tables/index/IndexComparaison.h"

#include <optional>

// A walk of an index (sorted, or the creation order): a value type, O(1) a step once the
// pending rows are merged. It runs to the end of the index and does not stop when the key
// changes; callers test the key. Over a sorted index it follows ranks; when the index has
// changed since the last step, it goes on after its row where that row now stands when rows
// were created or deleted meanwhile, from the rank the row held when only the row itself
// moved (so that a walk that moves the rows it visits ends), and from that rank too when
// the row has left the index (the row after it, unless rows before it changed in the same
// step).
struct TParcoursIndex {
    const TIndexComparaison_ *Index = nullptr;
    const TCustomXi *Table = nullptr;
    // The rank of the current row (0 before the first).
    int32_t Rang = 0;
    uint32_t Numero = 0;
    TArticleXi_ *Article = nullptr;

    // Before rank 1.
    void Init(const TIndexComparaison_ &AIndex);
    void Init(const TIndexCreation &AIndex);
    // Before the first entry whose first ANombre fields are not below the key's; whether
    // that entry has the key.
    bool InitSurCle(const TIndexComparaison_ &AIndex, const void *ACle, int32_t ANombre = 0);
    // To the next row: false at the end. Inside a block of an unchanged index a step reads
    // the next number in place and the row; the rest goes through the ranks.
    bool Suivant() {
        if (FSuite != FFinSuite && Index->Version() == FVersion) {
            if (TArticleXi_ *a = Table->GetArticle(*FSuite)) {
                Numero = *FSuite++;
                ++Rang;
                Article = a;
                FGeneration = a->Generation;
                return true;
            }
        }
        return SuivantParRang();
    }
    // Suivant, and the row's record copied into ARecord.
    bool LireSuivant(void *ARecord);

private:
    bool SuivantParRang();
    // Over a sorted index: the rank to go on from when the index changed since the last step.
    int32_t RangDeReprise() const;

    std::optional<TCustomXi::TIterateur> FCourant;
    // The entries after the current row in its block, while the index keeps FVersion.
    const uint32_t *FSuite = nullptr;
    const uint32_t *FFinSuite = nullptr;
    // The current row's generation, and the index's version and count after the last step.
    uint32_t FGeneration = 0;
    uint32_t FVersion = 0;
    int32_t FNombre = 0;
};
using TypeXiSearch_ = TParcoursIndex;

// for (auto &it = ...; it.MoveNext();) over every row (creation order) or one index;
// FArticle is the current row, the blank article at the end.
template <class T> struct TypeIter {
    TParcoursIndex FSearch;
    TArticle<T> *FArticle = nullptr;

    // ATable: a table of records T, whatever its core.
    explicit TypeIter(const TCustomXi &ATable) : FTable(&ATable) {
        FSearch.Init(TIndexCreation(ATable));
    }
    TypeIter(const TCustomXi &ATable, const TIndexComparaison_ &AIndex) : FTable(&ATable) {
        FSearch.Init(AIndex);
    }
    TypeIter &GetEnumerator() { return *this; }
    bool MoveNext() {
        const bool ok = FSearch.Suivant();
        FArticle = reinterpret_cast<TArticle<T> *>(
            FTable->GetArticle(ok ? FSearch.Numero : 0, TypeModeAcces::maVide));
        return ok;
    }
    const TArticle<T> *Current() const { return FArticle; }

private:
    const TCustomXi *FTable;
};
