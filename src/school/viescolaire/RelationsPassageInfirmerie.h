#pragma once

// What the act and symptom links of an infirmary visit share: rows by (visit, item) on their
// unique index, and by item on the second one.

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/tables/TableEcole.h"

template <class T, auto Item>
uint32_t NumeroDeRelationPassage(const TIndexComparaison<T> &AIndexPassage, uint32_t APassage,
                                 uint32_t AItem) {
    T cle{};
    cle.NumeroPassageInfirmerie = APassage;
    cle.*Item = AItem;
    return AIndexPassage.NumeroDeCle(&cle);
}

template <class T>
TCardinalDynArray NumerosDeRelationsDePassage(const TIndexComparaison<T> &AIndexPassage,
                                              uint32_t APassage) {
    return NumerosDeChamp(AIndexPassage, &T::NumeroPassageInfirmerie, APassage, 1);
}
