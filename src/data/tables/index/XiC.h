#pragma once

#include "data/tables/coeur/IndexCreation.h"
#include "data/tables/index/Xi.h"

// A local table whose descendant's constructor declares the sort orders (any number, with
// CreerIndex) and the sort and computed fields. Its default walk index is the creation
// order (ascending numbers); an order given as nil stands for it.
template <class T> class TXiC : public TXi<T> {
    TAV_CLASSE_XI(TXiC, TXi<T>)

public:
    explicit TXiC(const QString &ANomClasse) : TXi<T>(ANomClasse), FIndexCreation(*this) {}

    const TIndexCreation &IndexCreation() const { return FIndexCreation; }
    // The number at ARang (from 1) of AOrdre, its record copied into ARecord; out of
    // range, 0 and the cleared record.
    uint32_t ArticleDeRang(const TIndexComparaison_ *AOrdre, int32_t ARang, T &ARecord) const {
        const uint32_t n =
            AOrdre ? AOrdre->NumeroDeRang(ARang) : FIndexCreation.NumeroDeRang(ARang);
        if (const T *r = this->Get(n)) {
            ARecord = *r;
            return n;
        }
        this->ViderArticle(&ARecord);
        return 0;
    }

private:
    TIndexCreation FIndexCreation;
};
