#include "services/annee/UtilitaireAnneeScolaire.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TypeDomaine Cycles(std::initializer_list<int32_t> ASemaines) {
    return TypeDomaine::FromArray(ASemaines);
}

TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

} // namespace

// An old year of 36 weeks; each case moves one domain into the new year.
TEST(UtilitaireAnneeScolaire, DecalageDesDomaines) {
    struct TCas {
        const char *Nom;
        int32_t Decalage, NouveauDernier; // in old weeks
        TypeDomaine Avant;
        bool Etendre, GarderPlein;
        bool Reussi;
        TypeDomaine Apres;
    };
    const TCas cas[] = {
        {"une semaine plus tard", 1, 37, Cycles({2, 5, 36}), false, false, true,
         Cycles({1, 4, 35})},
        {"la semaine 1 seule se perd", 1, 37, Cycles({1}), true, true, false, TypeDomaine()},
        {"deux semaines plus tôt, étendu", -2, 34, Cycles({1, 3}), true, false, true,
         Cycles({1, 2, 3, 5})},
        {"deux semaines plus tôt, sans extension", -2, 34, Cycles({1, 3}), false, false, true,
         Cycles({3, 5})},
        {"une annulation en semaine 3 va en 5", -2, 34, Cycles({3}), true, false, true,
         Cycles({5})},
        {"le domaine plein ne bouge pas", 3, 40, DomainePlein, true, true, true, DomainePlein},
        {"toute l'ancienne année devient la nouvelle", 1, 36, Intervalle(1, 36), false, false, true,
         Intervalle(1, 35)},
        {"toute l'ancienne année, gardée pleine", 1, 36, Intervalle(1, 36), false, true, true,
         DomainePlein},
        {"jusqu'à la fin de l'ancienne année, étendu", 0, 37, Intervalle(30, 36), true, false, true,
         Intervalle(30, 37)},
        {"au-delà de la nouvelle fin", 0, 30, Cycles({31, 33}), true, true, false, TypeDomaine()},
        {"coupé à la nouvelle fin", 0, 35, Cycles({34, 36}), false, false, true, Cycles({34})},
        {"résultat couvrant la nouvelle année, gardé plein", 2, 36, Intervalle(3, 36), false, true,
         true, DomainePlein},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        const TUtilitaireAnneeScolaire decaleur(true, 36, c.Decalage, c.NouveauDernier);
        TypeDomaine d = c.Avant;
        EXPECT_EQ(decaleur.DecalerDomaineSiPossible(d, c.Etendre, c.GarderPlein), c.Reussi);
        EXPECT_EQ(d, c.Apres) << d.ToString().toStdString();
    }
}

TEST(UtilitaireAnneeScolaire, InactifLaisseToutEnPlace) {
    const TUtilitaireAnneeScolaire decaleur(false, 36, 5, 30);
    TypeDomaine d = Cycles({1, 2});
    EXPECT_TRUE(decaleur.DecalerDomaineSiPossible(d, true, true));
    EXPECT_EQ(d, Cycles({1, 2}));
}
