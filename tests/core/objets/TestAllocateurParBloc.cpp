/*
 * Exercises a block allocator at two levels: raw items handed out by TAllocateurParBloc, then
 * objects built and destroyed in place by TAllocateurRawObjects from a type description. The
 * addresses returned by Allouer reveal the block layout, the reuse order and the alignment, while
 * a destructor that records a number reveals which objects were finalised. The offset given by
 * DecalagePointeurRetour is what AllocateurDe needs to go from an object back to its allocator.
 */
#include "core/objets/AllocateurParBloc.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>

TEST(AllocateurParBloc, BlocsCroissantsEtDernierLibereReutilise) {
    // The 12 bytes asked for are rounded up to 16, so the addresses below advance by 16. The first
    // block holds 10 items (indices 0 to 9) and the second 16 (indices 10 to 25).
    TAllocateurParBloc a(12, 10);
    EXPECT_EQ(a.TailleElement(), 16u);
    std::vector<std::byte *> elements;
    for (int i = 0; i < 27; ++i) elements.push_back(static_cast<std::byte *>(a.Allouer()));
    // Items of one block are contiguous; the 11th and the 27th each open a new block.
    auto contigus = [&](int ADebut, int AFin) {
        for (int i = ADebut + 1; i < AFin; ++i)
            if (elements[i] != elements[i - 1] + 16) return false;
        return true;
    };
    EXPECT_TRUE(contigus(0, 10));
    EXPECT_TRUE(contigus(10, 26));
    EXPECT_NE(elements[10], elements[9] + 16);
    EXPECT_NE(elements[26], elements[25] + 16);
    EXPECT_EQ(a.NombreVivants(), 27u);

    // Freed items come back last in, first out: 3 then 20 are returned, so 20 is handed out before
    // 3, and the live count goes 27, 25, 27.
    a.Liberer(elements[3]);
    a.Liberer(elements[20]);
    EXPECT_EQ(a.Allouer(), elements[20]);
    EXPECT_EQ(a.Allouer(), elements[3]);
    EXPECT_EQ(a.NombreVivants(), 27u);

    a.Clear();
    EXPECT_EQ(a.NombreVivants(), 0u);
    // After Clear the blocks start again at the first size.
    std::byte *premier = static_cast<std::byte *>(a.Allouer());
    for (int i = 1; i < 10; ++i) EXPECT_EQ(a.Allouer(), premier + 16 * i);
}

namespace {
// A multiset keeps repeats, so an object finalised twice would show up as a duplicate number.
std::multiset<int> GDetruits;
struct TEnregistrementEssai {
    int Numero = 0;
    QString Nom;
    ~TEnregistrementEssai() { GDetruits.insert(Numero); }
};
} // namespace

TEST(AllocateurParBloc, ClearFinaliseChaqueObjetVivantUneFois) {
    GDetruits.clear();
    {
        TAllocateurRawObjects a(TDescriptionObjetBrut::De<TEnregistrementEssai>(), 2, false);
        // The last argument is false, yet a back-pointer is present because this type has a
        // destructor to run; the plain TSimple in the next test gets none.
        EXPECT_NE(a.DecalagePointeurRetour(), 0u);
        std::vector<TEnregistrementEssai *> objets;
        for (int i = 1; i <= 5; ++i) {
            auto *o = static_cast<TEnregistrementEssai *>(a.AllouerObjet());
            EXPECT_EQ(o->Numero, 0);
            EXPECT_TRUE(o->Nom.isEmpty());
            o->Numero = i;
            o->Nom = QStringLiteral("article %1").arg(i);
            objets.push_back(o);
        }
        a.DetruireObjet(objets[1]);
        a.DetruireObjet(objets[3]);
        EXPECT_EQ(GDetruits, (std::multiset<int>{2, 4}));
        // Numbers start at 1, so objets[1] and objets[3] were 2 and 4. Clear must finalise the
        // remaining 1, 3 and 5 and skip the two items already destroyed.
        a.Clear();
        EXPECT_EQ(GDetruits, (std::multiset<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(a.NombreVivants(), 0u);
    }
    // The allocator's own destructor has run by now; after Clear it must find nothing left to
    // finalise.
    EXPECT_EQ(GDetruits.size(), 5u);
}

TEST(AllocateurParBloc, SansFinalisationPasDePointeurRetour) {
    struct TSimple {
        int A, B;
    };
    TAllocateurRawObjects a(TDescriptionObjetBrut::De<TSimple>(), 4, false);
    EXPECT_EQ(a.DecalagePointeurRetour(), 0u);
    EXPECT_EQ(a.TailleElement(), 16u);
    // Passing true forces the back-pointer. The two ints fill 8 bytes, so the pointer sits at
    // offset 8 and 8 + 8 still fits the 16-byte item.
    TAllocateurRawObjects parFree(TDescriptionObjetBrut::De<TSimple>(), 4, true);
    EXPECT_EQ(parFree.DecalagePointeurRetour(), 8u);
    EXPECT_EQ(parFree.TailleElement(), 16u);
    void *p = parFree.AllouerObjet();
    EXPECT_EQ(TAllocateurParBloc::AllocateurDe(p, 8), &parFree);
    parFree.DetruireObjet(p);
    // The item's memory still belongs to parFree, so the look-up can be made on a destroyed
    // object; its answer is null, which tells it from a live one.
    EXPECT_EQ(TAllocateurParBloc::AllocateurDe(p, 8), nullptr);
    EXPECT_EQ(parFree.NombreVivants(), 0u);
}

TEST(AllocateurParBloc, ChaqueElementALePlusGrandAlignement) {
    constexpr std::size_t alignement = alignof(std::max_align_t);
    const auto aligne = [&](const void *AElement) {
        return reinterpret_cast<std::uintptr_t>(AElement) % alignement == 0;
    };
    // The sizes fall below, on and above 16, so that both exact and rounded-up item sizes are
    // covered.
    for (const uint32_t taille : {1u, 8u, 12u, 16u, 17u, 24u, 40u}) {
        TAllocateurParBloc a(taille, 3);
        EXPECT_GE(a.TailleElement(), taille);
        EXPECT_EQ(a.TailleElement() % alignement, 0u) << taille;
        // Past the first blocks, and again once an item has been returned.
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(aligne(a.Allouer())) << taille << " " << i;
        void *p = a.Allouer();
        a.Liberer(p);
        EXPECT_TRUE(aligne(a.Allouer()));
    }
    // With the back-pointer after the object.
    struct TAvecNom {
        QString Nom;
        int64_t Numero = 0;
    };
    TAllocateurRawObjects objets(TDescriptionObjetBrut::De<TAvecNom>(), 3, false);
    EXPECT_GE(objets.DecalagePointeurRetour(), sizeof(TAvecNom));
    EXPECT_EQ(objets.TailleElement() % alignement, 0u);
    for (int i = 0; i < 10; ++i) {
        void *o = objets.AllouerObjet();
        EXPECT_TRUE(aligne(o)) << i;
        EXPECT_EQ(TAllocateurParBloc::AllocateurDe(o, objets.DecalagePointeurRetour()), &objets);
    }
}
