/*
 * Checks the order of referentials, alone and extended with a level, first by direct comparison
 * and then by walking the sorted sets that rely on it.
 */
#include "school/notation/GenreReferentiel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Copies a set in the order it is walked, so that one comparison of vectors checks both content
// and order.
template <class T> std::vector<T> EnVecteur(const TypeEnsemble<T> &AEnsemble) {
    std::vector<T> r;
    for (const T &e : AEnsemble) r.push_back(e);
    return r;
}

// The earlier kind has the larger number, 9 against 1, so sorting by number would reverse the
// pair.
const TypeReferentiel Pilier9 = TypeReferentiel::Create(GR_PilierDeCompetence, 9);
const TypeReferentiel Meta1 = TypeReferentiel::Create(GR_Metamatiere, 1);

// Kind first, whatever the numbers; then the number.
TEST(Referentiels, OrdreParGenreDAbord) {
    EXPECT_TRUE(Pilier9 < Meta1);
    EXPECT_FALSE(Meta1 < Pilier9);
    EXPECT_EQ(TCompareTypeReferentiel::Compare(Pilier9, Meta1), -1);
    EXPECT_EQ(TCompareTypeReferentiel::Compare(Meta1, Pilier9), 1);
    EXPECT_EQ(TCompareTypeReferentiel::Compare(Meta1, TypeReferentiel::Create(GR_Metamatiere, 1)),
              0);
    EXPECT_TRUE(TypeReferentiel::Create(GR_Metamatiere, 1) <
                TypeReferentiel::Create(GR_Metamatiere, 2));

    TypeEnsembleReferentiel e;
    EXPECT_TRUE(e.Add(Meta1));
    EXPECT_TRUE(e.Add(Pilier9));
    EXPECT_TRUE(e.Add(TypeReferentiel::Create(GR_PilierDeCompetence, 2)));
    // Built anew, yet equal to Meta1 in kind and number: the set compares values.
    EXPECT_FALSE(e.Add(TypeReferentiel::Create(GR_Metamatiere, 1)));
    const std::vector<TypeReferentiel> attendu{TypeReferentiel::Create(GR_PilierDeCompetence, 2),
                                               Pilier9, Meta1};
    EXPECT_EQ(EnVecteur(e), attendu);
}

// The level first, whatever the referentials; at one level, the referential's order.
TEST(Referentiels, EtendusParPalierDAbord) {
    // haut has the earlier kind but the higher level, so it would come before bas if the level did
    // not go first.
    const auto haut = TypeReferentielEtendu::Create(3, Pilier9);
    const auto bas = TypeReferentielEtendu::Create(2, GR_Metamatiere, 8);
    // At level 2 the kind decides before the number: pillar 40 precedes metamatiere 8.
    const auto basPilier = TypeReferentielEtendu::Create(2, GR_PilierDeCompetence, 40);
    EXPECT_TRUE(bas < haut);
    EXPECT_TRUE(basPilier < bas);
    EXPECT_EQ(TCompareTypeReferentielEtendu::Compare(haut, bas), 1);
    EXPECT_EQ(TCompareTypeReferentielEtendu::Compare(
                  bas, TypeReferentielEtendu::Create(2, GR_Metamatiere, 8)),
              0);
    EXPECT_FALSE(TypeReferentielEtendu::Create(2, Pilier9) ==
                 TypeReferentielEtendu::Create(3, Pilier9));

    TypeEnsembleReferentielEtendu e;
    e.Add(haut);
    e.Add(bas);
    e.Add(basPilier);
    // Create accepts a ready referential or its kind and number. Both forms give equal values, so
    // this one is a duplicate of haut.
    EXPECT_FALSE(e.Add(TypeReferentielEtendu::Create(3, GR_PilierDeCompetence, 9)));
    const std::vector<TypeReferentielEtendu> attendu{basPilier, bas, haut};
    EXPECT_EQ(EnVecteur(e), attendu);
}
} // namespace
