#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/IndexComparaison.h"
#include "school/viescolaire/CategorieMessage.h"

#include <cstdint>

// The templates of one recipient genre and category whose products meet AMasque, in the
// order of AIndex, an index led by the recipient genre and the category. A template used by
// no product is never answered.
template <class T>
TCardinalDynArray ModelesDeGenreEtCategorie(const TIndexComparaison<T> &AIndex, int32_t AGenre,
                                            int32_t ACategorie,
                                            const TypeProduitsMessage &AMasque) {
    T cle{};
    cle.GenreDestinataire_ = AGenre;
    cle.Categorie_ = ACategorie;
    TCardinalDynArray resultat;
    for (const uint32_t n : AIndex.NumerosDeCle(&cle, 2)) {
        const T *r = static_cast<const T *>(AIndex.Table().Contenu(n));
        if (!(r->ProduitsUtilisateurs * AMasque).EstVide()) resultat.append(n);
    }
    return resultat;
}
