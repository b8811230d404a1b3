/*
 * Exercises the associations from cardinals or strings to cardinals, objects or domains, with one
 * or several values per key. Iterations hand the current key or value back to the call that finds
 * the next one, and come out in sorted order whatever the order of insertion. An association may
 * also keep an index of its values and may own its objects; the release of test objects is
 * recorded in a global multiset, which must be cleared before each scenario.
 */
#include "core/conteneurs/AssociationCardinalCardinal.h"
#include "core/conteneurs/AssociationCardinalDomaine.h"
#include "core/conteneurs/AssociationCardinalObjet.h"
#include "core/conteneurs/AssociationStringCardinal.h"
#include "core/conteneurs/AssociationStringObject.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
using V = std::vector<uint32_t>;

// Collects the keys in iteration order. The key variable must not change between calls, because
// CleSuivante uses it to know which associations to skip.
V Cles(TAssociationCardinalCardinal_BASE &A) {
    V r;
    uint32_t c;
    for (bool ok = A.PremiereCle(c); ok; ok = A.CleSuivante(c)) r.push_back(c);
    return r;
}

// Records its own release, so that a double release shows in the count (and in ASan).
std::multiset<int> GLiberes;
class TObjetCompte : public TObjetInterfacable {
public:
    explicit TObjetCompte(int ANumero) : TObjetInterfacable(false), FNumero(ANumero) {}
    void Destroy() override {
        // The number is recorded before the base method runs, since the object may not outlive
        // that call.
        GLiberes.insert(FNumero);
        TObjetInterfacable::Destroy();
    }

private:
    int FNumero;
};
// Not freed by its last reference: the association (or the test) frees it.
TObjetInterfacable *Nouveau(int ANumero) { return Creer<TObjetCompte>(ANumero).get(); }

TypeDomaine D(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }
} // namespace

TEST(Associations, DefautEtRemplacement) {
    // 7 is the value given for absent keys; no value index is kept here.
    auto a = Creer<TAssociationCardinalCardinal>(7u, false);
    EXPECT_EQ(a->GetValeur(3), 7u);
    // Storing the default under an absent key creates nothing.
    a->SetValeur(3, 7);
    EXPECT_EQ(a->Count(), 0);
    a->SetValeur(3, 1);
    a->SetValeur(1, 9);
    a->SetValeur(3, 2);
    EXPECT_EQ(a->GetValeur(3), 2u);
    EXPECT_TRUE(a->ExisteCle(1));
    EXPECT_TRUE(a->ExisteAssociation(3, 2));
    EXPECT_FALSE(a->ExisteAssociation(3, 1));
    a->SetValeur(1, 7); // storing the default removes the key
    EXPECT_FALSE(a->ExisteCle(1));
    EXPECT_EQ(Cles(*a), (V{3}));

    // The last freed slot is reused first; slots used only grow until Vider.
    a->SetValeur(10, 1);
    a->SetValeur(11, 1);
    // Three slots by now: 3 has the first, 10 took the one freed by key 1, and 11 added the third.
    // Removing 10 then 11 leaves two free, which 12 and 13 fill without growth.
    const int32_t emplacements = a->NombreEmplacements();
    a->SupprimerCle(10);
    a->SupprimerCle(11);
    a->SetValeur(12, 5);
    a->SetValeur(13, 5);
    EXPECT_EQ(a->NombreEmplacements(), emplacements);
    EXPECT_EQ(a->CleDIndice(0), 3u);
    EXPECT_EQ(Cles(*a), (V{3, 12, 13}));
    a->Vider();
    EXPECT_EQ(a->NombreEmplacements(), 0);
    uint32_t c, v;
    EXPECT_FALSE(a->PremiereCle(c));
    EXPECT_FALSE(a->PremiereAssociation(c, v));
    EXPECT_EQ(a->NombreCles(), 0);
}

TEST(Associations, IndexDesValeurs) {
    auto a = Creer<TAssociationCardinalCardinal>(0u, true);
    a->SetValeur(5, 20);
    a->SetValeur(1, 30);
    a->SetValeur(3, 20);
    a->SetValeur(9, 10);
    uint32_t cle, valeur;
    // Both 5 and 3 hold 20; the smallest key is given, although 5 was stored first.
    EXPECT_TRUE(a->CleDeValeur(20, cle));
    EXPECT_EQ(cle, 3u);
    V valeurs;
    for (bool ok = a->PremiereValeur(valeur); ok; ok = a->ValeurSuivante(valeur))
        valeurs.push_back(valeur);
    EXPECT_EQ(valeurs, (V{10, 20, 30}));
    V clesDe20;
    for (bool ok = a->PremiereCleDeValeur(20, cle); ok; ok = a->CleSuivanteDeValeur(20, cle))
        clesDe20.push_back(cle);
    EXPECT_EQ(clesDe20, (V{3, 5}));
    a->SetValeur(3, 40); // the value index follows the change
    V paires;
    // Each pair is packed as key * 100 + value, so 9 with 10 gives 910. The order is by value, and
    // key 3 now comes last with 40.
    for (bool ok = a->PremiereAssociationParValeur(cle, valeur); ok;
         ok = a->AssociationSuivanteParValeur(cle, valeur))
        paires.push_back(cle * 100 + valeur);
    EXPECT_EQ(paires, (V{910, 520, 130, 340}));

    auto b = Creer<TAssociationCardinalCardinal>(0u, true);
    b->Assign(*a);
    EXPECT_EQ(b->GetValeur(3), 40u);
    // The copy must also fill the value index, or this search by value would fail.
    EXPECT_TRUE(b->CleDeValeur(10, cle));
    EXPECT_EQ(cle, 9u);
}

TEST(Associations, PlusieursValeursParCle) {
    auto m = Creer<TMultiAssociationCardinalCardinal>(0u, false);
    m->SetAssociation(5, 7, true);
    m->SetAssociation(5, 7, true);
    m->SetAssociation(5, 3, true);
    m->SetAssociation(2, 1, true);
    m->SetAssociation(8, 1, true);
    // The pair (5, 7) was added twice but counts once, which leaves (2, 1), (5, 3), (5, 7) and (8,
    // 1).
    EXPECT_EQ(m->Count(), 4);
    EXPECT_EQ(m->NombreCles(), 3);
    // With several values under a key, GetValeur gives the smallest.
    EXPECT_EQ(m->GetValeur(5), 3u);
    uint32_t v;
    V deCinq;
    for (bool ok = m->PremiereValeurDeCle(5, v); ok; ok = m->ValeurSuivanteDeCle(5, v))
        deCinq.push_back(v);
    EXPECT_EQ(deCinq, (V{3, 7}));
    EXPECT_EQ(Cles(*m), (V{2, 5, 8}));

    // CleSuivante skips only the associations of the key it is given.
    uint32_t c;
    ASSERT_TRUE(m->PremiereCle(c));
    ASSERT_TRUE(m->CleSuivante(c)); // 5, at its first association
    c = 99;
    ASSERT_TRUE(m->CleSuivante(c));
    EXPECT_EQ(c, 5u); // the second association of 5

    m->SetAssociation(5, 3, false);
    EXPECT_EQ(m->GetValeur(5), 7u);
    m->SetAssociation(5, 0, false); // the default removes every value of the key
    EXPECT_FALSE(m->ExisteCle(5));
    // The result is the number of associations removed, so a second call gives 0.
    EXPECT_EQ(m->SupprimerCle(2), 1);
    EXPECT_EQ(m->SupprimerCle(2), 0);
}

TEST(Associations, SuppressionsDiffereesPendantUnParcours) {
    auto m = Creer<TMultiAssociationCardinalCardinal>(0u, false);
    // Odd keys get 2 and even keys get 1. With the extra (4, 9) there are seven associations,
    // three of which have the value 1.
    for (uint32_t k = 1; k <= 6; ++k) m->SetAssociation(k, k % 2 + 1, true);
    m->SetAssociation(4, 9, true);
    uint32_t c, v;
    int32_t vus = 0;
    for (bool ok = m->PremiereAssociation(c, v); ok; ok = m->AssociationSuivante(c, v)) {
        ++vus;
        // Noting the pair instead of removing it keeps the iteration valid; Count stays at 7 until
        // the removals are applied.
        if (v == 1) m->MemoriserSuppression(c, v);
    }
    m->MemoriserSuppression(4, 0); // every association of 4
    EXPECT_EQ(vus, 7);
    EXPECT_EQ(m->Count(), 7);
    // Removed are (2, 1), (4, 1), (4, 9) and (6, 1). The pair (4, 1) was noted twice, by itself
    // and through key 4, but counts once.
    EXPECT_EQ(m->AppliquerSuppressions(), 4);
    EXPECT_EQ(Cles(*m), (V{1, 3, 5}));
    m->MemoriserSuppression(1, 2);
    m->OublierSuppressions();
    EXPECT_EQ(m->AppliquerSuppressions(), 0);
}

TEST(Associations, ObjetsPossedesLiberesUneFois) {
    // Ownership must behave the same with and without the value index.
    for (bool indexValeurs : {false, true}) {
        GLiberes.clear();
        auto a = Creer<TAssociationCardinalObjet>(true, indexValeurs);
        TObjetInterfacable *partage = Nouveau(1), *seul = Nouveau(2), *remplace = Nouveau(3);
        a->SetValeur(10, partage);
        a->SetValeur(11, partage);
        a->SetValeur(12, seul);
        a->SetValeur(13, remplace);
        EXPECT_EQ(a->GetValeur(99), nullptr);
        // Storing null removes key 10, but key 11 still holds the object.
        a->SetValeur(10, nullptr); // one of two keys goes: not released
        EXPECT_TRUE(GLiberes.empty());
        a->SupprimerCle(12);
        EXPECT_EQ(GLiberes, (std::multiset<int>{2}));
        a->SetValeur(13, partage); // a replaced object is not released
        EXPECT_EQ(GLiberes.count(3), 0u);
        a->Vider(); // the shared object once, under its two remaining keys
        EXPECT_EQ(GLiberes, (std::multiset<int>{1, 2}));
        // The association gave this object up when it was replaced, so freeing it falls to the
        // test.
        remplace->Free();
    }

    GLiberes.clear();
    {
        auto m = Creer<TMultiAssociationCardinalObjet>(true, false);
        TObjetInterfacable *o = Nouveau(4);
        m->SetAssociation(1, o, true);
        m->SetAssociation(2, o, true);
        m->SetAssociation(2, Nouveau(5), true);
        m->SupprimerCle(1);
        EXPECT_TRUE(GLiberes.empty());
        EXPECT_TRUE(m->ExtraireAssociation(2, o)); // out without release
        EXPECT_TRUE(GLiberes.empty());
        // Extraction returned the ownership, so the test frees object 4 itself; the end of the
        // scope then releases only object 5.
        o->Free();
    } // the destruction empties the association
    EXPECT_EQ(GLiberes, (std::multiset<int>{4, 5}));
}

TEST(Associations, CleesTextes) {
    auto s = Creer<TAssociationStringCardinal>(0u, false);
    s->SetValeur(QStringLiteral("b"), 2);
    s->SetValeur(QStringLiteral("B"), 3);
    s->SetValeur(QStringLiteral("ab"), 1);
    s->SetValeur(QStringLiteral("a"), 4);
    QString c;
    QStringList ordre;
    for (bool ok = s->PremiereCle(c); ok; ok = s->CleSuivante(c)) ordre << c;
    // Keys are case-sensitive and ordered by code unit, which puts "B" before "a".
    EXPECT_EQ(ordre, (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("ab"),
                                  QStringLiteral("b")}));
    EXPECT_EQ(s->GetValeur(QStringLiteral("x")), 0u);

    GLiberes.clear();
    auto o = Creer<TAssociationStringObject>(true, false);
    TObjetInterfacable *x = Nouveau(6);
    o->SetValeur(QStringLiteral("x"), x);
    EXPECT_TRUE(o->ExtraireAssociation(QStringLiteral("x"), x));
    // The first extraction removed the key, so the second finds nothing and reports false.
    EXPECT_FALSE(o->ExtraireAssociation(QStringLiteral("x"), x));
    EXPECT_TRUE(GLiberes.empty());
    x->Free();
}

TEST(Associations, Domaines) {
    auto a = Creer<TAssociationCardinalDomaine>();
    EXPECT_EQ(a->AjouterCycle(4, 3), D({3}));
    // 70 is not taken into the domain, which comes back unchanged.
    EXPECT_EQ(a->AjouterCycle(4, 70), D({3}));
    EXPECT_EQ(a->AjouterDomaine(2, D({1, 2})), D({1, 2}));
    EXPECT_EQ(a->AjouterDomaine(4, D({5})), D({3, 5}));
    // The cycle 9 was not there and is ignored. Once the domain is empty the key itself goes, as
    // the next line checks.
    EXPECT_EQ(a->RetirerDomaine(2, D({1, 2, 9})), TypeDomaine());
    EXPECT_FALSE(a->ExisteCle(2));
    a->AjouterDomaine(1, D({8}));
    EXPECT_EQ(a->Associations(), (TypeCardinalDomaineDynArray{{1, D({8})}, {4, D({3, 5})}}));
    EXPECT_EQ(a->GetValeur(99), TypeDomaine());
    uint32_t c;
    TypeDomaine d;
    ASSERT_TRUE(a->PremiereAssociation(c, d));
    EXPECT_EQ(c, 1u);
}
