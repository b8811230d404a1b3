/*
 * Checks an association from a number to a set of numbers in which the empty set means no entry.
 * The first test follows the keys through insertion, removal, reuse of a freed entry and emptying;
 * the second checks which sets are handed to the deletion hook, with and without the ordering of
 * values. Contents are read through the association's own first and next calls, so the order of
 * the walk is tested together with the contents.
 */
#include "services/conteneurs/AssociationCardinalEnsembleCardinal.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using E = TypeEnsembleCardinal;

// Returns the pairs in the order of the walk; k and v are read only after a call has answered
// true, so an empty association gives an empty list.
QList<std::pair<uint32_t, E>> Couples(TAssociationCardinalEnsembleCardinal_BASE &A) {
    QList<std::pair<uint32_t, E>> r;
    uint32_t k;
    E v;
    for (bool ok = A.PremierCouple(k, v); ok; ok = A.CoupleSuivant(k, v)) r.append({k, v});
    return r;
}

// Records what the hook is handed.
class TAssociationCrochet : public TAssociationCardinalEnsembleCardinal_BASE {
public:
    explicit TAssociationCrochet(bool AOrdreValeurs)
        : TAssociationCardinalEnsembleCardinal_BASE(E(), true, true, AOrdreValeurs) {}
    void SurSuppressionValeur(const E &AValeur) override { Recus.append(AValeur); }
    QList<E> Recus;
};

} // namespace

TEST(AssociationCardinalEnsembleCardinal, EnsembleVideAbsenceEtReutilisation) {
    const auto a = Creer<TAssociationCardinalEnsembleCardinal>();
    uint32_t k = 7;
    E v{1};
    EXPECT_FALSE(a->PremierCouple(k, v));
    EXPECT_TRUE(a->Defaut().IsEmpty());
    EXPECT_TRUE(a->RemplacementEnPlace());

    // As a signed 32-bit number this key would be negative and come before 5; the walk expected
    // below has it last.
    a->SetValeur(4000000000u, {3, 1}); // unsigned key order
    a->SetValeur(5, {2});
    // Setting the empty set on an absent key adds nothing, hence a count of 2 after three calls.
    a->SetValeur(9, {});
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(Couples(*a), (QList<std::pair<uint32_t, E>>{{5, {2}}, {4000000000u, {1, 3}}}));

    // An equal set changes nothing; the empty set removes the key.
    a->SetValeur(5, {2});
    EXPECT_EQ(a->Count(), 2);
    a->SetValeur(5, {});
    EXPECT_EQ(a->Count(), 1);
    EXPECT_FALSE(a->ExisteCle(5));
    EXPECT_TRUE(a->GetValeur(5).IsEmpty());
    EXPECT_EQ(Couples(*a), (QList<std::pair<uint32_t, E>>{{4000000000u, {1, 3}}}));

    // The freed entry is taken again.
    a->SetValeur(6, {8, 9});
    // Key 6 sits in the entry key 5 gave up; without reuse there would be three entries for two
    // keys.
    EXPECT_EQ(a->NombreEmplacements(), 2);
    a->SetValeur(6, {8});
    EXPECT_EQ(a->GetValeur(6), (E{8}));

    a->Vider();
    EXPECT_EQ(a->Count(), 0);
    EXPECT_FALSE(a->PremierCouple(k, v));
    EXPECT_FALSE(a->CoupleSuivant(k, v));
}

TEST(AssociationCardinalEnsembleCardinal, CrochetEtOrdreDesValeurs) {
    for (const bool ordre : {false, true}) {
        SCOPED_TRACE(ordre);
        const auto a = Creer<TAssociationCrochet>(ordre);
        a->SetValeur(1, {5});
        a->SetValeur(2, {5});
        a->SetValeur(3, {4, 6});
        a->SetValeur(1, {}); // {5} still held by key 2 with the value order
        EXPECT_EQ(a->Recus, ordre ? QList<E>{} : QList<E>{{5}});
        // Forgets the calls made so far, so that the last check counts those of Vider alone.
        a->Recus.clear();
        if (ordre) {
            QList<E> valeurs;
            E v;
            for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v)) valeurs.append(v);
            EXPECT_EQ(valeurs, (QList<E>{{5}, {4, 6}})); // fewer elements first
        }
        // At the emptying, keys 2, 3 and 4 hold {5}, {4, 6} and {4, 6}: three entries but two
        // distinct values.
        a->SetValeur(4, {4, 6});
        a->Vider();
        // Each distinct value once with the value order, each entry's without.
        EXPECT_EQ(a->Recus.size(), ordre ? 2 : 3);
    }
}
