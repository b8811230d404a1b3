/*
 * Checks how TDeltaEval judges moved courses by setting the new statistics of the resources they
 * touch against two recorded sets. Preparer builds the timetable, recomputes the engine's
 * statistics and records them in Courante and Initiale; Deplacer then changes a row, and the
 * evaluator measures the rows as they now stand. The order matters: recorded after the move, the
 * references would show no difference. The last two tests need no timetable and cover the pairing
 * of genres and the arithmetic of TypeDelta.
 */
#include "calc/optimisation/DeltaEval.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/optimisation/MoteurStatistiques.h"

#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

// A teacher and one part of a class share two one-hour courses on day 0 of every week; the
// morning is places 0 to 3. Gaps weigh 1 for both genres, no squaring.
struct TEssaiDeltaEval : TEcoleCalculEssai {
    uint32_t Professeur = 0, Classe = 0, Partie = 0, Cours1 = 0, Cours2 = 0, Salle = 0;
    const TypeDomaine Annees = Semaines(1, 4);
    TMoteurStatistiques *Moteur = nullptr;
    TAssociationRessourceStats Courante, Initiale;

    // The first course stays at place 0, so APlace2 alone sets the gap: 3 leaves places 1 and 2
    // empty, 2 leaves place 1, and 1 leaves nothing.
    void Preparer(uint32_t APlace2) {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(6);
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Classe = TEcoleCalculEssai::Classe(u"6A"_s);
            Partie = TEcoleCalculEssai::Partie(Classe, u"G1"_s);
            Salle = TEcoleCalculEssai::Salle(u"S1"_s);
            Cours1 = CoursPlace(1, 0, Annees);
            Cours2 = CoursPlace(1, APlace2, Annees);
            // The class gets no direct link: it is reached through its part, which the class
            // checks below rely on.
            for (uint32_t c : {Cours1, Cours2}) {
                Lier(c, G::Professeur, Professeur);
                Lier(c, G::PartieDivision, Partie);
            }
        });
        InitialiserMoteurStatistiques(*Base, false);
        OuvrirCalcul();
        Moteur = MoteurStatistiques(*Base);
        TypeParametresOptimisation p;
        p[G::Professeur].CoefTrous = 1;
        p[G::Professeur].IgnorerEquite = true;
        p[G::Classe].CoefTrous = 1;
        p[G::Classe].IgnorerEquite = true;
        Moteur->SetParametres(p);
        // The totals come after SetParametres, because setting parameters marks earlier statistics
        // as out of date.
        Moteur->RecalculerStatsGlobales(Annees);
        Courante.Assign(Moteur->Statistiques());
        Initiale.Assign(Moteur->Statistiques());
    }
    // Rewrites the row and leaves Courante and Initiale alone, so they go on describing the
    // timetable before the move.
    void Deplacer(uint32_t ACours, uint32_t APlace) {
        Construire([&] {
            TypeCours c = Base->XiCours->GetExistant(ACours);
            c.Place = APlace;
            Base->XiCours->Modifier(ACours, c);
        });
    }
    // Scores the record held in AStats with the engine's own formula, so that before and after are
    // measured alike.
    double Evaluation(const TAssociationRessourceStats &AStats, G AGenre, uint32_t ANumero) {
        return Moteur->_Evaluer_Reel(AGenre, ANumero, AStats.GetStats(AGenre, ANumero));
    }
};

struct CasDeplacement {
    const char *nom;
    uint32_t avant, apres;
    bool autoriserSeuils, ameliore;
};
// An improvement has to be strict: the unchanged timetable expects false. Allowing the thresholds
// to be exceeded does not turn a worse timetable into a better one either.
const CasDeplacement casDeplacements[] = {
    {"the gap closed", 3, 1, false, true},
    {"the gap shortened", 3, 2, false, true},
    {"a gap opened", 1, 3, true, false},
    {"a gap opened past the tolerance", 1, 3, false, false},
    {"nothing changed", 3, 3, false, false},
};

TEST_F(TEssaiDeltaEval, VerdictDUnDeplacement) {
    for (const CasDeplacement &c : casDeplacements) {
        SCOPED_TRACE(c.nom);
        // A fresh base per case keeps the courses and moved rows of one case out of the next.
        Base = CreerBaseEcoleEssai();
        Preparer(c.avant);
        Deplacer(Cours2, c.apres);
        TDeltaEval e(*Moteur, 0, G::Professeur, G::Classe, &Courante, &Initiale);
        e.AutoriserDepassementSeuils = c.autoriserSeuils;
        const uint32_t deplaces[] = {Cours2};
        e.SetCoursDeplaces(deplaces);
        EXPECT_EQ(e.CalculerAmelioration(Annees), c.ameliore);
    }
}

TEST_F(TEssaiDeltaEval, ClasseMoyenneeAvecSesParties) {
    Preparer(3);
    Deplacer(Cours2, 1);
    TDeltaEval e(*Moteur, Professeur, G::Professeur, G::Classe, &Courante, &Initiale);
    // Both courses touch the teacher once, and the class through its part only.
    const uint32_t deplaces[] = {Cours1, Cours2, Cours2};
    e.SetCoursDeplaces(deplaces);
    // Cours2 is listed twice and both courses share their resources, yet a single teacher is
    // expected: resources are collected without duplicates.
    EXPECT_EQ(e.RessourcesModifiees()[size_t(G::Professeur)].Count(), 1);
    EXPECT_EQ(e.RessourcesModifiees()[size_t(G::Classe)].Count(), 1);
    ASSERT_TRUE(e.CalculerAmelioration(Annees));

    const TAssociationRessourceStats &n = e.GetAssocModifs();
    // Score after the move minus score before it, so a gain is negative.
    const double prof =
        Evaluation(n, G::Professeur, Professeur) - Evaluation(Courante, G::Professeur, Professeur);
    const double classe =
        Evaluation(n, G::Classe, Classe) - Evaluation(Courante, G::Classe, Classe);
    const double partie =
        Evaluation(n, G::PartieDivision, Partie) - Evaluation(Courante, G::PartieDivision, Partie);
    EXPECT_LT(prof, 0);
    EXPECT_DOUBLE_EQ(e.GetDelta(G::Professeur).DeltaCourant, prof);
    // The class counts twice and its part once: differences of -6 and -3 would give (-12 - 3) / 3
    // = -5.
    EXPECT_DOUBLE_EQ(e.GetDelta(G::Classe).DeltaCourant, (2 * classe + partie) / 3);

    // A second verdict without Init adds the deltas again.
    ASSERT_TRUE(e.CalculerAmelioration(Annees));
    EXPECT_DOUBLE_EQ(e.GetDelta(G::Professeur).DeltaCourant, 2 * prof);
}

TEST_F(TEssaiDeltaEval, SansRessourceEvalueeRienNeSAmeliore) {
    Preparer(3);
    uint32_t cours = 0;
    Construire([&] {
        cours = CoursPlace(1, 2, Annees);
        // A room is neither of the two genres evaluated, so moving this course leaves nothing to
        // compare: the verdict is false, as with no moved course at all, and both deltas stay at
        // zero.
        Lier(cours, G::Salle, Salle);
    });
    TDeltaEval e(*Moteur, 0, G::Professeur, G::Classe, &Courante, &Initiale);
    EXPECT_FALSE(e.CalculerAmelioration(Annees));
    const uint32_t deplaces[] = {cours};
    e.SetCoursDeplaces(deplaces);
    EXPECT_FALSE(e.CalculerAmelioration(Annees));
    EXPECT_EQ(e.GetDelta(G::Professeur), TypeDelta{});
    EXPECT_EQ(e.GetDelta(G::Classe), TypeDelta{});
}

TEST(DeltaEval, AppariementDesGenres) {
    // Teacher and class pair with each other. Any other genre, here the room, falls back on the
    // class when written first and on the teacher when written second.
    const struct {
        bool premier;
        G ecrit, autre;
    } cas[] = {
        {true, G::Professeur, G::Classe},  {true, G::Classe, G::Professeur},
        {true, G::Salle, G::Classe},       {false, G::Professeur, G::Classe},
        {false, G::Classe, G::Professeur}, {false, G::Salle, G::Professeur},
    };
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    InitialiserMoteurStatistiques(*base, false);
    // No statistics are needed here, since the loop calls nothing but the genre accessors.
    TDeltaEval e(*MoteurStatistiques(*base), 0, G::Professeur, G::Professeur, nullptr, nullptr);
    for (const auto &c : cas) {
        if (c.premier) {
            e.SetGenre1(c.ecrit);
            EXPECT_EQ(e.Genre2(), c.autre);
        } else {
            e.SetGenre2(c.ecrit);
            EXPECT_EQ(e.Genre1(), c.autre);
        }
    }
}

TEST(DeltaEval, SommesDeDeltas) {
    TypeDelta d{1, 2, 3};
    // Each term is doubled and then divided by 4: 1 becomes 2, then 0.5.
    d.Add(TypeDelta{1, 2, 3});
    d.Divide(4);
    EXPECT_EQ(d, (TypeDelta{0.5, 1, 1.5}));
    d.Init();
    EXPECT_EQ(d, TypeDelta{});
}

} // namespace
