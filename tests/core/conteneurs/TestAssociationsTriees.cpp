/*
 * Checks the associations from cardinals to strings or 64-bit integers, and from 64-bit integers
 * to objects. A key is stored only while its value differs from the default given at construction,
 * so writing the default is a removal. Pairs come out in key order and, where a value index was
 * requested, keys can also be found from values. Owned objects are traced through a global
 * multiset that records each release and is cleared before each scenario.
 */
#include "core/conteneurs/AssociationCardinalInt64.h"
#include "core/conteneurs/AssociationCardinalString.h"
#include "core/conteneurs/AssociationInt64Objet.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// K and V appear only in the return type, so they cannot be deduced and each call must spell them
// out.
template <class A, class K, class V> std::vector<std::pair<K, V>> Paires(A &AAssociation) {
    std::vector<std::pair<K, V>> r;
    K k;
    V v;
    for (bool ok = AAssociation.PremiereAssociation(k, v); ok;
         ok = AAssociation.AssociationSuivante(k, v))
        r.emplace_back(k, v);
    return r;
}

std::multiset<int> GLiberesTries;
class TObjetTrace : public TObjetInterfacable {
public:
    // With false, dropping the last reference does not free the object, so every recorded release
    // comes from an explicit one.
    explicit TObjetTrace(int ANumero) : TObjetInterfacable(false), FNumero(ANumero) {}
    void Destroy() override {
        GLiberesTries.insert(FNumero);
        TObjetInterfacable::Destroy();
    }

private:
    int FNumero;
};
TObjetInterfacable *Objet(int ANumero) { return Creer<TObjetTrace>(ANumero).get(); }

} // namespace

TEST(AssociationsTriees, VideEtValeurParDefaut) {
    // The default is a visible text here, so an absent key cannot be mistaken for an empty string.
    TPtr<TAssociationCardinalString> s = Creer<TAssociationCardinalString>(u"?"_s, true);
    uint32_t k = 0;
    EXPECT_EQ(s->GetValeur(3), u"?"_s);
    EXPECT_EQ(s->NombreClefs(), 0);
    EXPECT_FALSE(s->PremiereClef(k));
    s->SetValeur(3, u"?"_s); // the default value for an absent key: nothing stored
    EXPECT_EQ(s->Count(), 0);
    s->SetValeur(3, u"a"_s);
    EXPECT_TRUE(s->ContientClef(3));
    s->SetValeur(3, u"?"_s); // and for a present key: removed
    EXPECT_FALSE(s->ContientClef(3));

    TPtr<TAssociationCardinalInt64> i = Creer<TAssociationCardinalInt64>(-1, false);
    EXPECT_EQ(i->GetValeur(0), -1);
    i->SetValeur(0xFFFFFFFFu, int64_t(1) << 40);
    // 0 is a stored value like any other here, the default being -1.
    i->SetValeur(1, 0);
    EXPECT_EQ(i->GetValeur(0xFFFFFFFFu), int64_t(1) << 40);
    // Cardinal keys in unsigned order.
    EXPECT_EQ((Paires<TAssociationCardinalInt64, uint32_t, int64_t>(*i)),
              (std::vector<std::pair<uint32_t, int64_t>>{{1, 0}, {0xFFFFFFFFu, int64_t(1) << 40}}));
    uint32_t cle = 7;
    // Without a value index the search fails and leaves the output key as it was.
    EXPECT_FALSE(i->ClefDeValeur(0, cle)); // no value order
    EXPECT_EQ(cle, 7u);
}

TEST(AssociationsTriees, OrdresEtValeursPartagees) {
    TPtr<TAssociationCardinalString> s = Creer<TAssociationCardinalString>(QString(), true);
    s->SetValeur(5, u"b"_s);
    s->SetValeur(3, u"a"_s);
    s->SetValeur(9, u"c"_s);
    EXPECT_EQ((Paires<TAssociationCardinalString, uint32_t, QString>(*s)),
              (std::vector<std::pair<uint32_t, QString>>{{3, u"a"_s}, {5, u"b"_s}, {9, u"c"_s}}));
    s->SetValeur(12, u"B"_s);
    s->SetValeur(4, u"b"_s);
    uint32_t k = 0;
    ASSERT_TRUE(s->ClefDeValeur(u"b"_s, k));
    // Keys 4 and 5 share "b"; the smallest is given, although 4 was added last.
    EXPECT_EQ(k, 4u);
    std::vector<uint32_t> cles;
    for (bool ok = s->PremiereClefDeValeur(u"b"_s, k); ok; ok = s->ClefSuivanteDeValeur(u"b"_s, k))
        cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<uint32_t>{4, 5}));
    // Distinct values, case-sensitive code-unit order ("B" before "a").
    QStringList valeurs;
    QString v;
    for (bool ok = s->PremiereValeur(v); ok; ok = s->ValeurSuivante(v)) valeurs.append(v);
    EXPECT_EQ(valeurs, (QStringList{u"B"_s, u"a"_s, u"b"_s, u"c"_s}));

    // Freed slots are reused last freed first; the key order is unaffected.
    s->SetValeur(3, QString());
    s->SetValeur(9, QString());
    const int32_t emplacements = s->NombreEmplacements();
    // Keys 1 and 20 take the freed slots, yet come out first and last: iteration follows the keys,
    // not the slots.
    s->SetValeur(1, u"z"_s);
    s->SetValeur(20, u"y"_s);
    EXPECT_EQ(s->NombreEmplacements(), emplacements);
    EXPECT_EQ((Paires<TAssociationCardinalString, uint32_t, QString>(*s)).front().first, 1u);
    EXPECT_EQ((Paires<TAssociationCardinalString, uint32_t, QString>(*s)).back().first, 20u);
}

TEST(AssociationsTriees, ObjetsPossedes) {
    struct Cas {
        const char *nom;
        bool indexValeurs;
    };
    // Releases must not depend on whether the association keeps a value index.
    for (const Cas c : {Cas{"sans ordre des valeurs", false}, Cas{"avec", true}}) {
        SCOPED_TRACE(c.nom);
        GLiberesTries.clear();
        {
            TPtr<TAssociationInt64Objet> a = Creer<TAssociationInt64Objet>(true, c.indexValeurs);
            TObjetInterfacable *partage = Objet(1);
            a->SetValeur(-5, partage);
            a->SetValeur(int64_t(1) << 50, partage);
            a->SetValeur(3, Objet(2));
            EXPECT_EQ(a->GetValeur(-5), partage);
            EXPECT_EQ(a->GetValeur(4), nullptr);
            int64_t k = 0;
            ASSERT_TRUE(a->PremiereClef(k));
            EXPECT_EQ(k, -5);         // signed order
            a->SetValeur(3, nullptr); // removal frees the object
            EXPECT_EQ(GLiberesTries, (std::multiset<int>{2}));
            a->Vider();
            EXPECT_EQ(GLiberesTries, (std::multiset<int>{1, 2})); // once, though held twice
            // Stored after Vider, to show that the emptied association is still usable and that
            // its destruction releases what it then holds.
            a->SetValeur(8, Objet(3));
        } // destruction frees what is left
        EXPECT_EQ(GLiberesTries, (std::multiset<int>{1, 2, 3}));
    }
    GLiberesTries.clear();
    TObjetInterfacable *libre = Objet(4);
    {
        // Without ownership, destroying the association must leave the object alive, and the test
        // frees it afterwards.
        TPtr<TAssociationInt64Objet> a = Creer<TAssociationInt64Objet>(false, false);
        a->SetValeur(1, libre);
    }
    EXPECT_TRUE(GLiberesTries.empty());
    libre->Free();
}
