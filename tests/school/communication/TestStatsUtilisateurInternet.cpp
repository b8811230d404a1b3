/*
 * Covers usage rows identified by space, user and rank, each holding a table of day masks for
 * twelve positions. The first test works on the mask table alone, without a base. The second
 * creates rows in a fresh base, then reads them back by row number and by user.
 */
#include "school/communication/StatsUtilisateurInternet.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/communication/RequetesStatsUtilisateurInternet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TableauFixeDeDomaineJour, PositionsHorsMois) {
    TypeTableauFixeDeDomaineJour t;
    t.SetValeur(0, 0b110);
    t.SetValeur(11, 1u << 31);
    // Comparing with a full copy shows that a write outside 0 to 11 leaves all twelve masks alone,
    // which reading back position 12 would not prove.
    const TypeTableauFixeDeDomaineJour avant = t;
    t.SetValeur(12, 5);
    t.SetValeur(-1, 5);
    EXPECT_EQ(t, avant);
    EXPECT_EQ(t.GetValeur(0), 0b110u);
    EXPECT_EQ(t.GetValeur(11), 1u << 31);
    EXPECT_EQ(t.GetValeur(12), 0u);
    EXPECT_EQ(t.GetValeur(-1), 0u);
}

TEST(StatsUtilisateurInternet, RangsEtEspaces) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiStatsUtilisateurInternet &s = *base->XiStatsUtilisateurInternet;
    const uint32_t eleve = base->CreerEleve(u"Anne"_s);
    const auto ligne = [&](TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t ARang) {
        TypeStatsUtilisateurInternet r{};
        r.Espace = AEspace;
        r.NumeroUtilisateur = AUtilisateur;
        r.RangUtilisateur = ARang;
        r.Connexion.SetValeur(3, 1u << 12);
        return s.Creer(r);
    };
    // Rank 2 is created first, so the list {r1, r2} expected below can only come from sorting by
    // rank.
    const uint32_t r2 = ligne(Espace_Eleve, eleve, 2), r1 = ligne(Espace_Eleve, eleve, 1);
    EXPECT_THROW(ligne(Espace_Eleve, eleve, 1), EExceptionCreationImpossible);
    EXPECT_THROW(ligne(Espace_Eleve, 999, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(ligne(Espace_Eleve, 0, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(base->XiEleve->Supprimer({eleve}), EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(s.Get(r1)->Connexion.GetValeur(3), 1u << 12);

    // The 99 must be gone afterwards: the call replaces the array's content and does not append to
    // it.
    TCardinalDynArray lignes{99};
    s.StatsDeUtilisateur(lignes, Espace_Eleve, eleve);
    EXPECT_EQ(lignes, TCardinalDynArray({r1, r2}));
    s.StatsDeUtilisateur(lignes, Espace_Parent, eleve);
    EXPECT_TRUE(lignes.isEmpty());
    EXPECT_EQ(&base->RequetesStatsUtilisateurInternet->Stats(), &s);
}
