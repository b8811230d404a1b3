#include "calc/coherence/CliqueCours.h"

#include "school/types/SemainesEssai.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using P = TypeGenrePeriode;

const TypeDomaine DomaineClique = Semaines(1, 4);
const TypeSetPeriode Toutes{P::SemaineA, P::SemaineB, P::SemaineAB, P::SemaineQ};

TypeRessourceEx Prof(uint32_t N) { return RessourceEx(ProfesseurEx, N); }
TypeRessourceEx Cla(uint32_t N) { return RessourceEx(ClasseEx, N); }

TypeEnsembleRessourceEx Ens(std::initializer_list<TypeRessourceEx> A) {
    return TypeEnsembleRessourceEx::Create(A);
}

// A graph built by hand: courses 1..n, and edges carrying resources over given weeks.
struct TGrapheEssai {
    TGrapheCours Graphe;
    explicit TGrapheEssai(int32_t ANombre) {
        for (int32_t i = 0; i < ANombre; ++i) {
            auto n = std::make_unique<TNoeudCours>();
            n->FNumeroCours = uint32_t(i + 1);
            Graphe.AjouterNoeud(std::move(n));
        }
    }
    // Courses A and B (from 1) share the resources over ADomaine; each node carries them too.
    void Arete(int32_t A, int32_t B, std::initializer_list<TypeRessourceEx> AR,
               TypeDomaine ADomaine = DomaineClique) {
        auto a = std::make_unique<TAreteCours>(A - 1, B - 1);
        for (const TypeRessourceEx &r : AR) {
            a->AjouterRessourceExDomaine({r, ADomaine});
            Graphe.GetNoeud(A - 1).FRessourcesExDomaine.Add({r, ADomaine});
            Graphe.GetNoeud(B - 1).FRessourcesExDomaine.Add({r, ADomaine});
        }
        Graphe.AjouterArete(std::move(a));
    }
};

std::vector<TypeEnsembleRessourceEx> Tous(TEnumerateurSousEnsembleRessourcesEx &AEnum) {
    std::vector<TypeEnsembleRessourceEx> r;
    while (AEnum.MoveNext()) r.push_back(AEnum.GetCurrent());
    return r;
}

} // namespace

TEST(CliqueCours, SansAreteAucunEnsemble) {
    TGrapheEssai g(3);
    TCliqueCoursGenerator gen(g.Graphe, DomaineClique, Toutes);
    TCliqueCours c;
    EXPECT_FALSE(gen.GenererSuivante(c));
    EXPECT_TRUE(c.FNumerosCours.empty());
}

TEST(CliqueCours, EnsemblesInitiauxSansLesInclusEtSousEnsemblesDansLOrdre) {
    TGrapheEssai g(3);
    g.Arete(1, 2, {Prof(1)});
    g.Arete(2, 3, {Prof(1), Cla(1)});
    // Shared over part of the weeks only: not an initial set.
    g.Arete(1, 3, {Cla(7)}, Semaines(1, 2));
    TCliqueCoursGenerator gen(g.Graphe, DomaineClique, Toutes);
    EXPECT_EQ(gen.GetListeSousEnsembleRessourceEx(DomaineClique, 1, 8),
              (std::vector<TypeEnsembleRessourceEx>{Ens({Prof(1), Cla(1)})}));
    // The resource shared over part of the weeks carries a group over those weeks only.
    std::vector<uint32_t> numeros;
    std::vector<P> periodes;
    EXPECT_FALSE(gen.ConstruireClique(Ens({Cla(7)}), DomaineClique, numeros, periodes));
    EXPECT_TRUE(gen.ConstruireClique(Ens({Cla(7)}), Semaines(1, 2), numeros, periodes));
    EXPECT_EQ(numeros, (std::vector<uint32_t>{1, 3}));
    std::vector<std::pair<TypeEnsembleRessourceEx, std::vector<uint32_t>>> groupes;
    TCliqueCours c;
    while (gen.GenererSuivante(c)) groupes.emplace_back(c.FRessourcesEx, c.FNumerosCours);
    // {P}: courses 1, 2, 3 are not pairwise joined by P (1-3 is not), so the greedy group
    // from 1 takes 2 only; {C}: 2 and 3.
    EXPECT_EQ(groupes, (std::vector<std::pair<TypeEnsembleRessourceEx, std::vector<uint32_t>>>{
                           {Ens({Prof(1)}), {1, 2}},
                           {Ens({Cla(1)}), {2, 3}},
                           {Ens({Prof(1), Cla(1)}), {2, 3}},
                       }));
}

TEST(CliqueCours, EnsembleDejaTraiteJamaisRedonne) {
    TEnumerateurSousEnsembleRessourcesEx e({Ens({Prof(1), Prof(2)}), Ens({Prof(1), Cla(3)})}, 1);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.GetCurrent(), Ens({Prof(1)}));
    e.AjouterEnsembleGenere(Ens({Prof(1), Cla(3)}));
    EXPECT_EQ(Tous(e), (std::vector<TypeEnsembleRessourceEx>{
                           Ens({Prof(2)}), Ens({Prof(1), Prof(2)}), Ens({Cla(3)})}));
}

TEST(CliqueCours, GroupesGlouton) {
    struct Cas {
        const char *nom;
        int32_t cours;
        std::vector<std::pair<int32_t, int32_t>> aretes;
        std::vector<uint32_t> attendu; // empty: no group
    };
    const Cas cas[] = {
        {"deux cours adjacents", 2, {{1, 2}}, {1, 2}},
        // A-B then A-C carry R, B-C does not: C, pushed last, is examined first.
        {"le dernier voisin d'abord", 3, {{1, 2}, {1, 3}}, {1, 3}},
        {"triangle", 3, {{1, 2}, {1, 3}, {2, 3}}, {1, 3, 2}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        TGrapheEssai g(k.cours);
        for (const auto &[a, b] : k.aretes) g.Arete(a, b, {Prof(1)});
        TCliqueCoursGenerator gen(g.Graphe, DomaineClique, Toutes);
        std::vector<uint32_t> numeros;
        std::vector<P> periodes;
        EXPECT_EQ(gen.ConstruireClique(Ens({Prof(1)}), DomaineClique, numeros, periodes),
                  !k.attendu.empty());
        EXPECT_EQ(numeros, k.attendu);
    }
    // Carried by one course alone: no group.
    TGrapheEssai seul(2);
    seul.Arete(1, 2, {Prof(1)});
    seul.Graphe.GetNoeud(0).FRessourcesExDomaine.Add({Prof(9), DomaineClique});
    TCliqueCoursGenerator gen(seul.Graphe, DomaineClique, Toutes);
    std::vector<uint32_t> numeros;
    std::vector<P> periodes;
    EXPECT_FALSE(gen.ConstruireClique(Ens({Prof(9)}), DomaineClique, numeros, periodes));
    // A course of a week kind not taken is never a member.
    seul.Graphe.GetNoeud(1).FPeriode = P::SemaineB;
    TCliqueCoursGenerator sansB(seul.Graphe, DomaineClique, {P::SemaineAB});
    EXPECT_FALSE(sansB.ConstruireClique(Ens({Prof(1)}), DomaineClique, numeros, periodes));
}

TEST(CliqueCours, GrandEnsembleCoupe) {
    std::vector<TypeRessourceEx> grand;
    for (uint32_t i = 1; i <= 17; ++i) grand.push_back(Prof(i));
    TEnumerateurSousEnsembleRessourcesEx e({TypeEnsembleRessourceEx::Create(grand), Ens({Cla(1)})},
                                           1);
    EXPECT_EQ(e.NombreEnsemblesCoupes(), 1);
    const std::vector<TypeEnsembleRessourceEx> tous = Tous(e);
    // Sizes 1 to 4 of 17 (17 + 136 + 680 + 2380), the whole set, then the next initial set.
    ASSERT_EQ(tous.size(), 3214u + 1u);
    EXPECT_EQ(tous[3212].Count(), 4);
    EXPECT_EQ(tous[3213], TypeEnsembleRessourceEx::Create(grand));
    EXPECT_EQ(tous[3214], Ens({Cla(1)}));
    // A set of 16 is enumerated whole.
    grand.pop_back();
    TEnumerateurSousEnsembleRessourcesEx complet({TypeEnsembleRessourceEx::Create(grand)}, 1);
    EXPECT_EQ(complet.NombreEnsemblesCoupes(), 0);
    EXPECT_EQ(Tous(complet).size(), 65535u);
}
