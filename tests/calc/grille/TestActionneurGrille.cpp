/*
 * Checks the default behaviour of the base grid controller, then how an object-to-object
 * association stores, finds and frees its entries. Ownership is observed through a counter that
 * TValeurEssai raises when destroyed, and the same sequence runs with ordered and unordered keys.
 * The last test uses values the association does not own, to follow lookup by value, slot reuse
 * and repeated keys.
 */
#include "calc/grille/ActionneurGrille.h"
#include "calc/grille/AssociationObjetObjet.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Keeps the message number and the last parameter; the middle one is dropped, so no test can check
// it here.
class TCibleEssai : public TObjetInterfacable, public ICibleMessagesGrille {
    TAV_INTERFACES(TCibleEssai, TObjetInterfacable, ICibleMessagesGrille)
public:
    TCibleEssai() : TObjetInterfacable(true) {}
    void PosterMessage(uint32_t AMessage, uintptr_t, intptr_t ALParam) override {
        Messages.append({AMessage, ALParam});
    }
    QList<QPair<uint32_t, intptr_t>> Messages;
};

// Counts its destructions: the association frees what it owns with Free.
class TValeurEssai : public TObjetInterfacable {
public:
    // The counter is held by reference and must outlive each value, which is why the tests declare
    // it first.
    explicit TValeurEssai(int32_t &ALiberations)
        : TObjetInterfacable(false), FLiberations(ALiberations) {}
    void Destroy() override {
        // Counted before the base call, while the member reference can surely still be read.
        ++FLiberations;
        TObjetInterfacable::Destroy();
    }

private:
    int32_t &FLiberations;
};

} // namespace

TEST(ActionneurGrille, ControleurDeBase) {
    TActionneurGrille a(nullptr);
    a.PosterMessage(1070, 0, 1); // no target: nothing
    const TPtr<TCibleEssai> cible = Creer<TCibleEssai>();
    a.SetCibleMessage(TPtr<ICibleMessagesGrille>(cible.get()));
    a.PosterMessage(1070, 0, 5);
    // A single entry also shows that the message posted without a target was not kept for later
    // delivery.
    EXPECT_EQ(cible->Messages, (QList<QPair<uint32_t, intptr_t>>{{1070, 5}}));

    int32_t curseur = 3;
    // Starts at a non-zero value so that the reset to 0 is visible.
    int32_t seuil = 7;
    QString bulle;
    EXPECT_EQ(a.DemandeSelectionZone({}, TypeCelluleMaster(), nullptr, curseur, seuil, bulle),
              cZoneInactive);
    EXPECT_EQ(seuil, 0);
    TypeCelluleMaster c1;
    TypeCelluleMaster c2;
    EXPECT_EQ(a.SelectionZone(true, c1, c2, {}), cMajAucune);
}

TEST(AssociationObjetObjet, ValeursPossedeesEtPartagees) {
    int32_t liberations = 0;
    // Plain pointers for use as keys; gardes keeps the objects alive for the whole test.
    std::array<TObjetInterfacable *, 4> cles{};
    std::vector<TPtr<TObjetInterfacable>> gardes;
    for (auto &c : cles) {
        gardes.push_back(Creer<TObjetInterfacable>(true));
        c = gardes.back().get();
    }
    auto valeur = [&] { return Creer<TValeurEssai>(liberations).get(); };

    for (const bool ordonnees : {true, false}) {
        liberations = 0;
        TAssociationObjetObjet *a = Creer<TAssociationObjetObjet>(true, ordonnees).get();
        a->Associer(cles[0], nullptr); // absent key: nothing
        EXPECT_EQ(a->Count(), 0);

        TValeurEssai *partagee = valeur();
        a->Associer(cles[0], partagee);
        a->Associer(cles[1], partagee);
        // Associating null removes the key. The value survives while key 1 holds it and is freed
        // when that last key goes, so the counter moves from 0 to 1.
        a->Associer(cles[0], nullptr);
        EXPECT_EQ(liberations, 0) << ordonnees; // still held by key 1
        a->Associer(cles[1], nullptr);
        EXPECT_EQ(liberations, 1) << ordonnees;

        // A value replaced is freed, unless another key holds it.
        TValeurEssai *v1 = valeur();
        TValeurEssai *v2 = valeur();
        a->Associer(cles[2], v1);
        a->Associer(cles[3], v1);
        // v1 is still held by key 3, so the counter stays at 1 until that key also moves to v2.
        a->Associer(cles[2], v2);
        EXPECT_EQ(liberations, 1) << ordonnees;
        a->Associer(cles[3], v2);
        EXPECT_EQ(liberations, 2) << ordonnees;
        EXPECT_EQ(a->Valeur(cles[3]), v2);

        // Vider frees a value shared by three keys once.
        a->Associer(cles[0], v2);
        // v2 sits under keys 0, 2 and 3, yet the counter rises only from 2 to 3.
        a->Vider();
        EXPECT_EQ(liberations, 3) << ordonnees;
        EXPECT_EQ(a->Count(), 0);
        a->Free();
    }
}

TEST(AssociationObjetObjet, OrdreDesValeursEtSlots) {
    int32_t liberations = 0;
    std::vector<TPtr<TObjetInterfacable>> objets;
    for (int i = 0; i < 5; ++i) objets.push_back(Creer<TObjetInterfacable>(true));
    auto o = [&](int I) { return objets[size_t(I)].get(); };
    TAssociationObjetObjet *a = Creer<TAssociationObjetObjet>(false, true).get();
    a->Associer(o(0), o(3));
    a->Associer(o(1), o(4));
    a->Associer(o(2), o(3));
    TObjetInterfacable *cle = nullptr;
    // o(4) has one key, so the answer is certain; o(3) has two at this point.
    EXPECT_TRUE(a->TrouverCle(o(4), cle));
    EXPECT_EQ(cle, o(1));
    EXPECT_FALSE(a->TrouverCle(o(0), cle));

    QList<TObjetInterfacable *> distinctes;
    TObjetInterfacable *v = nullptr;
    // v is both result and cursor: ValeurSuivante continues from the value it receives. Three
    // entries give two values because o(3) is stored twice.
    for (bool encore = a->PremiereValeur(v); encore; encore = a->ValeurSuivante(v))
        distinctes.append(v);
    EXPECT_EQ(distinctes.size(), 2);
    EXPECT_TRUE(distinctes.contains(o(3)) && distinctes.contains(o(4)));

    // Removal and reuse: the freed slot is taken again.
    a->Associer(o(1), nullptr);
    // Two entries remain but three slots stay in use; the next new key fills the gap instead of
    // adding a fourth.
    EXPECT_EQ(a->SlotsUtilises(), 3);
    a->Associer(o(4), o(0));
    EXPECT_EQ(a->SlotsUtilises(), 3);
    EXPECT_TRUE(a->TrouverCle(o(0), cle));
    EXPECT_EQ(cle, o(4));
    // A changed value moves in the value order.
    a->Associer(o(0), o(1));
    // With o(0) now leading to o(1), o(2) is the only key left for o(3).
    EXPECT_TRUE(a->TrouverCle(o(3), cle));
    EXPECT_EQ(cle, o(2));
    EXPECT_EQ(a->Valeur(o(0)), o(1));
    EXPECT_EQ(a->Count(), 3);
    a->Free();
    EXPECT_EQ(liberations, 0);

    // Repeated keys: one entry per pair.
    TAssociationObjetObjet_BASE *r =
        Creer<TAssociationObjetObjet_BASE>(nullptr, false, false, true).get();
    r->Associer(o(0), o(1));
    r->Associer(o(0), o(2));
    // An identical pair adds nothing, so the count stays at 2.
    r->Associer(o(0), o(2));
    EXPECT_EQ(r->Count(), 2);
    // Null removes just one of the two entries of a repeated key.
    r->Associer(o(0), nullptr);
    EXPECT_EQ(r->Count(), 1);
    r->Free();
}
