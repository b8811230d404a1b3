#include "services/substituts/AssociationCardinalSet.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TypeEnsemble256 Ensemble(std::initializer_list<uint32_t> AMembres) {
    TypeEnsemble256 e;
    for (const uint32_t m : AMembres) Inclure(e, m);
    return e;
}

} // namespace

// An absent key reads as the empty set; setting the default removes; values unite.
TEST(AssociationCardinalSet, LectureEcritureEtUnion) {
    const TPtr<TAssociationCardinalSet> a = Creer<TAssociationCardinalSet>();
    EXPECT_TRUE(a->GetValeur(4).EstVide());
    a->SetValeur(4, TypeEnsemble256());
    EXPECT_FALSE(a->ExisteCle(4));
    EXPECT_EQ(a->AjouterValeurs(4, Ensemble({1})), Ensemble({1}));
    EXPECT_EQ(a->AjouterValeurs(4, Ensemble({3})), Ensemble({1, 3}));
    EXPECT_EQ(a->GetValeur(4), Ensemble({1, 3}));
    a->SetValeur(4, TypeEnsemble256());
    EXPECT_FALSE(a->ExisteCle(4));
    // The freed entry serves the next key.
    a->SetValeur(9, Ensemble({255}));
    EXPECT_EQ(a->GetValeur(9), Ensemble({255}));
    EXPECT_EQ(a->NombreCles(), 1);
}

// Keys come back in unsigned order, whatever the order they went in.
TEST(AssociationCardinalSet, ParcoursParCle) {
    const TPtr<TAssociationCardinalSet> a = Creer<TAssociationCardinalSet>();
    for (const uint32_t k : {7u, 2u, 5u, 0xFFFFFFF0u}) a->SetValeur(k, Ensemble({k % 7}));
    QList<uint32_t> cles;
    uint32_t k = 0;
    TypeEnsemble256 v;
    for (bool ok = a->PremierParCle(k, v); ok; ok = a->SuivantParCle(k, v)) {
        cles.append(k);
        EXPECT_EQ(v, Ensemble({k % 7}));
    }
    EXPECT_EQ(cles, (QList<uint32_t>{2, 5, 7, 0xFFFFFFF0u}));
    const TPtr<TAssociationCardinalSet> vide = Creer<TAssociationCardinalSet>();
    EXPECT_FALSE(vide->PremierParCle(k, v));
}

// From member 0 upward, the set holding the first differing member is the smaller; the value
// walk gives each distinct value once, in that order.
TEST(AssociationCardinalSet, OrdreDesEnsembles) {
    struct TCas {
        TypeEnsemble256 A, B;
        int32_t Signe;
    };
    const TCas cas[] = {
        {Ensemble({0}), Ensemble({1}), -1},      {Ensemble({0, 5}), Ensemble({0, 6}), -1},
        {Ensemble({1}), Ensemble({0}), 1},       {Ensemble({3, 200}), Ensemble({3, 200}), 0},
        {Ensemble({64}), Ensemble({65}), -1},    {Ensemble({}), Ensemble({255}), 1},
        {Ensemble({0, 255}), Ensemble({0}), -1},
    };
    for (const TCas &c : cas) {
        const int32_t r = TOrdreEnsemble256::Comparer(c.A, c.B);
        EXPECT_EQ((r > 0) - (r < 0), c.Signe);
    }
    const TPtr<TAssociationCardinalSet_BASE> a =
        Creer<TAssociationCardinalSet_BASE>(TypeEnsemble256(), true, false, true);
    a->SetValeur(1, Ensemble({1}));
    a->SetValeur(2, Ensemble({0}));
    a->SetValeur(3, Ensemble({1}));
    QList<TypeEnsemble256> valeurs;
    TypeEnsemble256 v;
    for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v)) valeurs.append(v);
    EXPECT_EQ(valeurs, (QList<TypeEnsemble256>{Ensemble({0}), Ensemble({1})}));
}
