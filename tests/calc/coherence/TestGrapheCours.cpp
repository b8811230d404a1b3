/*
 * Checks which courses become nodes of the course graph, which resources and weeks join two of
 * them, and which fortnight a course belongs to. Each test writes courses to a small school base
 * through Construire or CoursAvec, then builds a graph from it and looks nodes up by course
 * number. The graph computes its neighbourhoods on demand, so one test rebuilds the edges one by
 * one from the base as a reference and compares both graphs, first pair by pair and then through
 * the groups TCliqueCoursGenerator draws from them.
 */
#include "calc/coherence/GrapheCours.h"

#include "calc/coherence/CliqueCours.h"

#include "calc/coherence/EcoleGrapheEssai.h"
#include "school/classes/Salle.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <unordered_map>

namespace {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;

struct TGrapheCoursEssai : TEcoleGrapheEssai {
    // Builds a new graph from the base at each call, so courses added since the last one are seen.
    // Node positions belong to one graph and must not be carried over to the next.
    std::unique_ptr<TGrapheCours> Graphe() { return TGrapheCoursFactory(*Base, Annee).GetGraphe(); }
    static std::set<uint32_t> Noeuds(const TGrapheCours &AGraphe) {
        std::set<uint32_t> r;
        for (int32_t i = 0; i < AGraphe.NombreNoeuds(); ++i)
            r.insert(AGraphe.GetNoeud(i).FNumeroCours);
        return r;
    }
    // The resources carried by the edge between the two courses; none when not adjacent.
    static std::vector<TypeRessourceExDomaine> Arete(const TGrapheCours &AGraphe, uint32_t A,
                                                     uint32_t B) {
        // The graph is asked by node position, not by course number, hence the search for both
        // positions first. A course that is not a node gives the same empty result as two nodes
        // without an edge.
        int32_t na = -1, nb = -1;
        for (int32_t i = 0; i < AGraphe.NombreNoeuds(); ++i) {
            if (AGraphe.GetNoeud(i).FNumeroCours == A) na = i;
            if (AGraphe.GetNoeud(i).FNumeroCours == B) nb = i;
        }
        std::vector<TypeRessourceExDomaine> r;
        if (na < 0 || nb < 0) return r;
        for (const auto &item : AGraphe.RessourcesPartagees(na, nb)) r.push_back(item);
        return r;
    }
};

} // namespace

TEST_F(TGrapheCoursEssai, SeulsLesCoursNormauxNonPeresDuDomaineSontDesNoeuds) {
    const uint32_t p = Prof();
    const uint32_t simple = CoursAvec(1, {{G::Professeur, p}});
    uint32_t pere = 0, fils = 0, conseil = 0, horsDomaine = 0;
    Construire([&] {
        pere = Pere(2, DomainePlein);
        // The child stands in the graph in place of its father, which is why fils is expected
        // below and pere is not.
        fils = Fils(pere, P::SemaineAB, 0, 2);
        // A class council: its status is not normal teaching, so it gets no node although it
        // covers the full domain.
        conseil =
            CreerCours(*Base, DomainePlein, [](TypeCours &c) { c.StatutCours = ConseilDeClasse; });
        // Takes place in weeks 20 to 30 only, outside the domain the graph is built for.
        horsDomaine = Cours(1, Semaines(20, 30));
    });
    EXPECT_EQ(Noeuds(*Graphe()), (std::set<uint32_t>{simple, fils}));
    (void)conseil;
    (void)horsDomaine;
}

TEST_F(TGrapheCoursEssai, AretesSelonLesRessourcesPartagees) {
    const uint32_t p = Prof(), c = Classe();
    uint32_t sansLignes = 0, multiple = 0, partie = 0;
    Construire([&] {
        partie = Partie(c, QStringLiteral("G1"));
        // The qualified call skips the fixture's own Prof, so this teacher gets no availability
        // rows. Two courses that share it are not joined.
        sansLignes = TEcoleCalculEssai::Prof(QStringLiteral("Sans"));
        multiple =
            Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("Grp"), 3, 30, 0, false, {}, 0});
    });
    // Gives the room its rows, so that the missing edge in its case comes from its several
    // occurrences and not from missing availabilities.
    AvecLignes(GA_Salle, multiple);
    const TypeDomaine debut = Semaines(1, 5), fin = Semaines(6, 10);
    struct Cas {
        const char *nom;
        std::initializer_list<std::pair<G, uint32_t>> ressources1, ressources2;
        TypeDomaine domaine1, domaine2;
        // Compared as an ordered list, so the teacher must come before the class. The weeks are
        // those the two courses have in common: 1 to 6 and 5 to 10 leave 5 to 6, and 1 to 5 with 6
        // to 10 leave none and so no edge.
        std::vector<TypeRessourceExDomaine> attendu;
    };
    const Cas cas[] = {
        {"prof et classe",
         {{G::Professeur, p}, {G::Classe, c}},
         {{G::Professeur, p}, {G::Classe, c}},
         DomainePlein,
         DomainePlein,
         {{RessourceEx(ProfesseurEx, p), Annee}, {RessourceEx(ClasseEx, c), Annee}}},
        {"semaines communes seulement",
         {{G::Professeur, p}},
         {{G::Professeur, p}},
         Semaines(1, 6),
         Semaines(5, 10),
         {{RessourceEx(ProfesseurEx, p), Semaines(5, 6)}}},
        {"semaines disjointes", {{G::Professeur, p}}, {{G::Professeur, p}}, debut, fin, {}},
        {"ressource sans disponibilites",
         {{G::Professeur, sansLignes}},
         {{G::Professeur, sansLignes}},
         DomainePlein,
         DomainePlein,
         {}},
        // A class part is judged on its class's rows.
        {"partie de classe",
         {{G::PartieDivision, partie}},
         {{G::PartieDivision, partie}},
         DomainePlein,
         DomainePlein,
         {{RessourceEx(PartieEx, partie), Annee}}},
        {"salle de plusieurs occurrences",
         {{G::Salle, multiple}},
         {{G::Salle, multiple}},
         DomainePlein,
         DomainePlein,
         {}},
    };
    // Each case has courses of its own: the earlier ones stay, joined to no new one.
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        // Both courses are created before the graph is built, because Graphe reads the base as it
        // stands at the call.
        const uint32_t a = CoursAvec(1, k.ressources1, k.domaine1);
        const uint32_t b = CoursAvec(1, k.ressources2, k.domaine2);
        EXPECT_EQ(Arete(*Graphe(), a, b), k.attendu);
    }
}

TEST_F(TGrapheCoursEssai, PeriodeDesCours) {
    uint32_t pereA = 0, filsDeA = 0, pereAB = 0, filsDeAB = 0, premiere = 0, seconde = 0, deux = 0,
             luiMeme = 0;
    Construire([&] {
        pereA = Pere(2, DomainePlein);
        TypeCours r = Base->XiCours->GetExistant(pereA);
        // The father's week A narrows the child's SemaineAB to week A. With the other pair it is
        // the child's own week B that decides.
        r.Periode = P::SemaineA;
        Base->XiCours->Modifier(pereA, r);
        filsDeA = Fils(pereA, P::SemaineAB, 0, 2);
        pereAB = Pere(2, DomainePlein);
        filsDeAB = Fils(pereAB, P::SemaineB, 0, 2);
        // A fortnight course whose week may be chosen: a choice limited to S1 amounts to week A
        // and one limited to S2 to week B, while both together leave SemaineQ.
        auto quinzaine = [&](TypeChoixSemaine AChoix) {
            return CreerCours(*Base, DomainePlein, [&](TypeCours &c) {
                c.Periode = P::SemaineQ;
                c.ChoixSemaine = AChoix;
            });
        };
        premiere = quinzaine({S1});
        seconde = quinzaine({S2});
        deux = quinzaine({S1, S2});
        // A damaged base: a child whose father is itself.
        luiMeme = CreerCours(*Base, DomainePlein, [](TypeCours &c) {
            c.Parente = CoursFils;
            c.Periode = P::SemaineQ;
            c.ChoixSemaine = {S2};
        });
        // The number is known only once the course exists, so the link to itself needs a second
        // write.
        TypeCours l = Base->XiCours->GetExistant(luiMeme);
        l.NumeroCoursPere = luiMeme;
        Base->XiCours->Modifier(luiMeme, l);
    });
    // The self-fathered course has to end with its own choice, S2, and so week B, instead of
    // climbing from father to father without end. An unknown course number gives SemaineQ.
    const std::pair<uint32_t, P> cas[] = {
        {filsDeA, P::SemaineA}, {filsDeAB, P::SemaineB}, {premiere, P::SemaineA},
        {seconde, P::SemaineB}, {deux, P::SemaineQ},     {luiMeme, P::SemaineB},
        {999999, P::SemaineQ},
    };
    for (const auto &[cours, attendu] : cas)
        EXPECT_EQ(PeriodeCours(*Base, cours), attendu) << cours;
    // The damaged course is still a node of the graph, and the build ends.
    EXPECT_TRUE(Noeuds(*Graphe()).count(luiMeme));
}

namespace {

// The same nodes joined by explicit edges, each resource's courses paired as the graph was
// once built: the reference the implicit neighbourhoods must answer like.
std::unique_ptr<TGrapheCours> AvecAretes(TBaseViVur &ABase, const TGrapheCours &AImplicite,
                                         TypeDomaine ADomaine) {
    auto graphe = std::make_unique<TGrapheCours>();
    std::unordered_map<uint32_t, int32_t> positions;
    TypeEnsembleRessourceEx toutes;
    for (int32_t n = 0; n < AImplicite.NombreNoeuds(); ++n) {
        // Nodes are copied in the order of the implicit graph, so that a position means the same
        // course in both graphs. The map leads from course number to position.
        positions[AImplicite.GetNoeud(n).FNumeroCours] =
            graphe->AjouterNoeud(std::make_unique<TNoeudCours>(AImplicite.GetNoeud(n)));
        // Gathers the resources of all nodes in a set, so each resource is paired once however
        // many courses hold it.
        for (const TypeRessourceExDomaine &r : AImplicite.GetNoeud(n).FRessourcesExDomaine)
            toutes.Add(r.RessourceEx);
    }
    TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    for (const TypeRessourceEx &r : toutes) {
        const TypeGenreRessource genre = GenreRessourceDeGenreEx(r.Genre);
        std::vector<std::pair<int32_t, TypeDomaine>> cours;
        // The relation can return courses that are not nodes; the lookup in positions drops them.
        for (const uint32_t c : relations.CoursDeRessource(genre, r.Numero, {EnseignementNormal},
                                                           ADomaine, {CoursPere}, false))
            if (const auto p = positions.find(c); p != positions.end())
                cours.emplace_back(
                    p->second, relations.DomaineDeRessourceDansCours(genre, r.Numero, c, ADomaine));
        for (size_t i = 0; i < cours.size(); ++i)
            for (size_t j = i + 1; j < cours.size(); ++j) {
                // The weeks in which both courses hold the resource. A resource held in separate
                // weeks must give no edge at all, hence the test for an empty result.
                const TypeDomaine d = cours[i].second * cours[j].second;
                if (d.EstVide()) continue;
                // One edge serves a pair of courses: if they share a teacher and a class, the
                // second resource found is added to the edge made for the first.
                TAreteCours *a = graphe->TryGetArete(cours[i].first, cours[j].first);
                if (!a) {
                    auto nouvelle = std::make_unique<TAreteCours>(cours[i].first, cours[j].first);
                    // Taken before the move, since nouvelle is null afterwards while the edge
                    // lives on in the graph.
                    a = nouvelle.get();
                    graphe->AjouterArete(std::move(nouvelle));
                }
                a->AjouterRessourceExDomaine({r, d});
            }
    }
    return graphe;
}

// Each group with its courses sorted (the walks may take them in other orders), then the cut
// count.
struct TGroupesEssai {
    std::vector<std::pair<TypeEnsembleRessourceEx, std::vector<uint32_t>>> Groupes;
    int32_t Coupes = 0;
    friend bool operator==(const TGroupesEssai &, const TGroupesEssai &) = default;
};

// Runs a generator to its end and keeps the result in a comparable form. The order of the groups
// is kept and compared; only the courses within a group are sorted.
TGroupesEssai Groupes(const TGrapheCours &AGraphe, TypeDomaine ADomaine, TypeSetPeriode APeriodes) {
    TCliqueCoursGenerator gen(AGraphe, ADomaine, APeriodes);
    TGroupesEssai r;
    TCliqueCours c;
    while (gen.GenererSuivante(c)) {
        std::sort(c.FNumerosCours.begin(), c.FNumerosCours.end());
        r.Groupes.emplace_back(c.FRessourcesEx, c.FNumerosCours);
    }
    // Read after the loop, when the enumeration is over and the count is final.
    r.Coupes = gen.Enumerateur().NombreEnsemblesCoupes();
    return r;
}

} // namespace

TEST_F(TGrapheCoursEssai, VoisinagesImplicitesCommeLesAretes) {
    // A fixed seed, so a failing draw comes back when the same program runs again.
    std::mt19937 tirage(146);
    std::vector<std::pair<G, uint32_t>> ressources;
    // The order matters: six teachers take places 0 to 5, so ressources[6] below is the first
    // class and the part belongs to it. Another number of teachers would need another index.
    for (int i = 0; i < 6; ++i) ressources.emplace_back(G::Professeur, Prof());
    for (int i = 0; i < 4; ++i) ressources.emplace_back(G::Classe, Classe());
    Construire([&] {
        ressources.emplace_back(G::PartieDivision,
                                Partie(ressources[6].second, QStringLiteral("G1")));
        // Without rows: never joins two courses.
        ressources.emplace_back(G::Professeur, TEcoleCalculEssai::Prof(QStringLiteral("Sans")));
    });
    const TypeDomaine domaines[] = {DomainePlein, Semaines(1, 6), Semaines(5, 10), Semaines(2, 3)};
    // SemaineAB stands twice to be drawn about half of the time. Since SemaineB is absent, no
    // course is given that period directly.
    const P periodes[] = {P::SemaineAB, P::SemaineAB, P::SemaineQ, P::SemaineA};
    for (int i = 0; i < 60; ++i) {
        const uint32_t c = CoursAvec(1 + tirage() % 3, {}, DomainePlein, periodes[tirage() % 4]);
        const size_t nombre = 1 + tirage() % 3;
        Construire([&] {
            for (size_t k = 0; k < nombre; ++k) {
                // The same resource can be drawn twice for one course, with the same weeks or with
                // others.
                const auto &[genre, numero] = ressources[tirage() % ressources.size()];
                Lier(c, genre, numero, domaines[tirage() % 4]);
            }
        });
    }
    const auto implicite = Graphe();
    // Without this the test could compare two graphs with stored edges and prove nothing about the
    // implicit ones.
    ASSERT_TRUE(implicite->AretesImplicites());
    const auto explicite = AvecAretes(*Base, *implicite, Annee);
    // Guards against a draw so sparse that nearly every comparison below would be between two
    // empty results.
    ASSERT_GT(explicite->NombreAretes(), 40);
    for (int32_t a = 0; a < implicite->NombreNoeuds(); ++a)
        for (int32_t b = 0; b < implicite->NombreNoeuds(); ++b)
            ASSERT_EQ(implicite->RessourcesPartagees(a, b), explicite->RessourcesPartagees(a, b))
                << a << " " << b;
    const TypeSetPeriode toutes{P::SemaineA, P::SemaineB, P::SemaineAB, P::SemaineQ};
    // The second pass admits weekly courses alone, so the filter on periods is checked as well as
    // the complete walk.
    for (const TypeSetPeriode &prises : {toutes, TypeSetPeriode{P::SemaineAB}}) {
        const TGroupesEssai attendu = Groupes(*explicite, Annee, prises);
        EXPECT_GE(attendu.Groupes.size(), 3u);
        EXPECT_TRUE(Groupes(*implicite, Annee, prises) == attendu);
    }
    // Over part of the weeks, the initial sets and the groups read without the index.
    TCliqueCoursGenerator genI(*implicite, Annee, toutes), genE(*explicite, Annee, toutes);
    const TypeDomaine debut = Semaines(1, 6);
    // The sets come from the explicit graph and are then put to both generators, so a wrong set on
    // the implicit side cannot hide a wrong group.
    const auto ensembles = genE.GetListeSousEnsembleRessourceEx(debut, 1, 8);
    EXPECT_EQ(genI.GetListeSousEnsembleRessourceEx(debut, 1, 8), ensembles);
    for (const TypeEnsembleRessourceEx &e : ensembles) {
        std::vector<uint32_t> ni, ne;
        std::vector<P> pi, pe;
        // Both the returned value and the courses must agree. The walks may list the courses in
        // different orders, so they are sorted before they are compared.
        EXPECT_EQ(genI.ConstruireClique(e, debut, ni, pi), genE.ConstruireClique(e, debut, ne, pe));
        std::sort(ni.begin(), ni.end());
        std::sort(ne.begin(), ne.end());
        EXPECT_EQ(ni, ne);
    }
}

// A course takes its resources over its potential weeks only: one held by the course outside
// them joins it to no other course (the pairs once drawn from each resource's courses did).
TEST_F(TGrapheCoursEssai, RessourceHorsDesSemainesPotentiellesSansVoisin) {
    const uint32_t p = Prof();
    // The teacher is held in weeks 6 to 10 while the course can take place in weeks 1 to 4: no
    // week is left in common. The other course is therefore no neighbour, although it has the same
    // teacher.
    const uint32_t debut =
        CoursAvec(1, {{G::Professeur, p}}, Semaines(6, 10), P::SemaineAB, Semaines(1, 4));
    const uint32_t annee = CoursAvec(1, {{G::Professeur, p}});
    EXPECT_TRUE(Arete(*Graphe(), debut, annee).empty());
}
