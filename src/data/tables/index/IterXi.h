#pragma once

#include "core/conteneurs/Iter.h"
#include "data/tables/coeur/Article.h"
#include "data/tables/coeur/IndexCreation.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/ParcoursIndex.h"

#include <cstdint>
#include <memory>

// A row of a table as a lazy sequence yields it: its number and its record, read in place
// (valid while the row is not changed).
template <class T> struct TArticleIter {
    uint32_t Numero = 0;
    const T *Article = nullptr;
};

// The rows of a table of records T as lazy sequences; restarting walks again from the start.
template <class T> struct TIterXi {
    // In the order of the sorted index, from the key record on, while the first ANombre key
    // fields equal the key's (0: all of them).
    static TIter<TArticleIter<T>> Get(const TIndexComparaison_ &AIndex, const T &ACle,
                                      int32_t ANombre) {
        auto etat = std::make_shared<TEtat>();
        etat->Cle = ACle;
        const TIndexComparaison_ *index = &AIndex;
        etat->Parcours.InitSurCle(AIndex, &etat->Cle, ANombre);
        return TIter<TArticleIter<T>>(
            [etat, index, ANombre](TArticleIter<T> &A) {
                if (etat->Fini || !etat->Parcours.Suivant()) {
                    etat->Fini = true;
                    return false;
                }
                const T *r =
                    &reinterpret_cast<const TArticle<T> *>(etat->Parcours.Article)->Contenu;
                if (index->Comparer(&etat->Cle, r, ANombre) != 0) {
                    etat->Fini = true;
                    return false;
                }
                A = {etat->Parcours.Numero, r};
                return true;
            },
            [etat, index, ANombre] {
                etat->Fini = false;
                etat->Parcours = TParcoursIndex();
                etat->Parcours.InitSurCle(*index, &etat->Cle, ANombre);
            });
    }

    // Every row in table (creation) order.
    static TIter<TArticleIter<T>> Tous(const TCustomXi &ATable) {
        auto parcours = std::make_shared<TParcoursIndex>();
        const TCustomXi *table = &ATable;
        parcours->Init(TIndexCreation(ATable));
        return TIter<TArticleIter<T>>(
            [parcours](TArticleIter<T> &A) {
                if (!parcours->Suivant()) return false;
                A = {parcours->Numero,
                     &reinterpret_cast<const TArticle<T> *>(parcours->Article)->Contenu};
                return true;
            },
            [parcours, table] {
                *parcours = TParcoursIndex();
                parcours->Init(TIndexCreation(*table));
            });
    }

private:
    struct TEtat {
        T Cle{};
        TParcoursIndex Parcours;
        bool Fini = false;
    };
};
