#include "data/tables/index/ListeBlocs.h"

#include "data/tables/index/AleatoireEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using TAleatoireListe = TAleatoireEssai;

// Every read of the list against a plain vector holding the same numbers in the same order:
// ranks read forwards, backwards and at random, and the rank of every number.
void Comparer(const TListeBlocs &AListe, const std::vector<uint32_t> &AModele, uint32_t ABase,
              uint32_t AMax) {
    ASSERT_EQ(AListe.Taille(), AModele.size());
    for (size_t r = 0; r < AModele.size(); ++r) ASSERT_EQ(AListe.A(r), AModele[r]) << r;
    for (size_t r = AModele.size(); r-- > 0;) ASSERT_EQ(AListe.A(r), AModele[r]) << r;
    for (size_t r = 0; r < AModele.size(); r += 97) ASSERT_EQ(AListe.A(r), AModele[r]) << r;
    std::vector<uint32_t> copie;
    AListe.Copier(copie);
    ASSERT_EQ(copie, AModele);
    for (uint32_t n = ABase + 1; n <= ABase + AMax; ++n) {
        const auto it = std::find(AModele.begin(), AModele.end(), n);
        const size_t attendu =
            it == AModele.end() ? TListeBlocs::npos : size_t(it - AModele.begin());
        ASSERT_EQ(AListe.RangDe(n), attendu) << n;
        ASSERT_EQ(AListe.Contient(n), it != AModele.end()) << n;
    }
}

} // namespace

// Insertions at the front, the back and at random, removals that empty blocks and merge
// them, a refill and an emptying, over enough numbers for many blocks.
TEST(ListeBlocs, SuitUnVecteurAuFilDesInsertionsEtRetraits) {
    struct CasListe {
        uint32_t Graine;
        uint32_t Base;
        uint32_t Max;
        int32_t Pas;
        // Per 10 steps: how many insert (the others remove).
        uint32_t Insertions;
    };
    const CasListe cas[] = {
        {1, 0, 3000, 4000, 8},
        {2, 10000, 3000, 6000, 5},
        {3, 0, 40, 400, 5},
        {4, 0, 3000, 5000, 3},
    };
    for (const CasListe &c : cas) {
        SCOPED_TRACE(c.Graine);
        TAleatoireListe alea{c.Graine};
        TListeBlocs liste(c.Base);
        std::vector<uint32_t> modele;
        for (int32_t k = 0; k < c.Pas; ++k) {
            const uint32_t n = c.Base + 1 + alea.Suivant(c.Max);
            const bool present = std::find(modele.begin(), modele.end(), n) != modele.end();
            if (!present && alea.Suivant(10) < c.Insertions) {
                // Front, back or anywhere.
                const uint32_t ou = alea.Suivant(4);
                const size_t r = ou == 0   ? 0
                                 : ou == 1 ? modele.size()
                                           : alea.Suivant(uint32_t(modele.size()) + 1);
                liste.Inserer(r, n);
                modele.insert(modele.begin() + std::ptrdiff_t(r), n);
            } else {
                liste.Retirer(n);
                std::erase(modele, n);
            }
            if (k % 1000 == 999) Comparer(liste, modele, c.Base, c.Max);
        }
        Comparer(liste, modele, c.Base, c.Max);
        // A refill in a new order, then insertions and removals over it.
        std::reverse(modele.begin(), modele.end());
        liste.Remplir(modele);
        Comparer(liste, modele, c.Base, c.Max);
        for (size_t k = 0; k < modele.size(); k += 3) liste.Retirer(modele[k]);
        for (size_t k = 0; k < modele.size(); k += 3) modele[k] = 0;
        std::erase(modele, 0u);
        Comparer(liste, modele, c.Base, c.Max);
        liste.Vider();
        Comparer(liste, {}, c.Base, c.Max);
        liste.Inserer(0, c.Base + 1);
        Comparer(liste, {c.Base + 1}, c.Base, c.Max);
    }
}

// A list with keys keeps each number's key beside it through inserts anywhere, appends past
// full blocks, removals that merge blocks and a refill; the key search finds what a search
// over the plain vector finds.
TEST(ListeBlocs, AvecCles_LesClesSuiventLeursNumeros) {
    // Keys that are not in number order, with repeats, some past 64 bits.
    const auto cle = [](uint32_t ANumero) {
        return (TListeBlocs::TCle(ANumero % 7) << 70) | TListeBlocs::TCle(ANumero % 13);
    };
    TAleatoireListe alea{5};
    TListeBlocs liste(100, true);
    std::vector<uint32_t> modele;
    const auto verifier = [&] {
        Comparer(liste, modele, 100, 4000);
        for (size_t r = 0; r < modele.size(); ++r) ASSERT_EQ(liste.CleA(r), cle(modele[r])) << r;
        if (!modele.empty()) {
            EXPECT_EQ(liste.Dernier(), modele.back());
            EXPECT_EQ(liste.DerniereCle(), cle(modele.back()));
        }
    };
    // In order of (key, number), as an index keeps them: appends first, then anywhere.
    const auto avant = [&](uint32_t A, uint32_t B) {
        return cle(A) < cle(B) || (cle(A) == cle(B) && A < B);
    };
    for (uint32_t n = 101; n <= 1100; ++n) {
        const auto ou = std::partition_point(modele.begin(), modele.end(),
                                             [&](uint32_t m) { return avant(m, n); });
        const TListeBlocs::TCle k = cle(n);
        const size_t r = liste.PremierNonAvantCle(
            [&](TListeBlocs::TCle c, uint32_t m) { return c < k || (c == k && m < n); });
        ASSERT_EQ(r, size_t(ou - modele.begin())) << n;
        liste.Inserer(r, n, k);
        modele.insert(ou, n);
    }
    verifier();
    for (int32_t k = 0; k < 3000; ++k) {
        const uint32_t n = 101 + alea.Suivant(4000);
        if (std::find(modele.begin(), modele.end(), n) == modele.end() && alea.Suivant(2)) {
            const auto ou = std::partition_point(modele.begin(), modele.end(),
                                                 [&](uint32_t m) { return avant(m, n); });
            liste.Inserer(size_t(ou - modele.begin()), n, cle(n));
            modele.insert(ou, n);
        } else {
            liste.Retirer(n);
            std::erase(modele, n);
        }
    }
    verifier();
    std::vector<uint32_t> numeros;
    std::vector<TListeBlocs::TCle> cles;
    liste.Copier(numeros, cles);
    EXPECT_EQ(numeros, modele);
    liste.Remplir(numeros, cles);
    verifier();
    // Appends one at a time past the refilled (half-full) blocks.
    liste.Vider();
    modele.clear();
    for (uint32_t n = 101; n <= 700; ++n) {
        liste.Inserer(liste.Taille(), n, cle(n));
        modele.push_back(n);
    }
    verifier();
}
