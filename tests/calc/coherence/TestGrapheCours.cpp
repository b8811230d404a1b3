#include "calc/coherence/GrapheCours.h"

#include "calc/coherence/EcoleGrapheEssai.h"
#include "school/classes/Salle.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;

struct TGrapheCoursEssai : TEcoleGrapheEssai {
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
        int32_t na = -1, nb = -1;
        for (int32_t i = 0; i < AGraphe.NombreNoeuds(); ++i) {
            if (AGraphe.GetNoeud(i).FNumeroCours == A) na = i;
            if (AGraphe.GetNoeud(i).FNumeroCours == B) nb = i;
        }
        std::vector<TypeRessourceExDomaine> r;
        if (na < 0 || nb < 0) return r;
        if (const TAreteCours *a = AGraphe.TryGetArete(na, nb))
            for (const auto &item : a->FRessourcesExDomaine) r.push_back(item);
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
        fils = Fils(pere, P::SemaineAB, 0, 2);
        conseil =
            CreerCours(*Base, DomainePlein, [](TypeCours &c) { c.StatutCours = ConseilDeClasse; });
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
        sansLignes = TEcoleCalculEssai::Prof(QStringLiteral("Sans"));
        multiple =
            Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("Grp"), 3, 30, 0, false, {}, 0});
    });
    AvecLignes(GA_Salle, multiple);
    const TypeDomaine debut = Semaines(1, 5), fin = Semaines(6, 10);
    struct Cas {
        const char *nom;
        std::initializer_list<std::pair<G, uint32_t>> ressources1, ressources2;
        TypeDomaine domaine1, domaine2;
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
        r.Periode = P::SemaineA;
        Base->XiCours->Modifier(pereA, r);
        filsDeA = Fils(pereA, P::SemaineAB, 0, 2);
        pereAB = Pere(2, DomainePlein);
        filsDeAB = Fils(pereAB, P::SemaineB, 0, 2);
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
        TypeCours l = Base->XiCours->GetExistant(luiMeme);
        l.NumeroCoursPere = luiMeme;
        Base->XiCours->Modifier(luiMeme, l);
    });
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
