#include "calc/resolution/ResolutionEssai.h"

#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/resolution/EvaluationCours.h"
#include "calc/resolution/EvaluationsEnCache.h"
#include "school/parametres/ParametresCalculateur.h"

struct TEvaluationCoursEssai : TResolutionEssai {
    TypeEvaluationCours Evaluer(uint32_t ACours) {
        TValeursPlacesAssouplies v(*Base);
        TypeEvaluationCours e;
        EvaluerCours(e, *Base, TypeDateEffet(), ACours, meEvaluerCoursSolutionEchec, v, nullptr,
                     nullptr, {}, Annee, false, cModeAutomatique);
        return e;
    }
};

// The best of two places of equal value is the nearer the start of its day, then the
// earlier; a single possible place takes the rule of fewer than two places, scaled by the
// aesthetic option, plus ten times the places counted.
TEST_F(TEvaluationCoursEssai, MeilleurePlaceEtNonUrgence) {
    struct Cas {
        std::initializer_list<uint32_t> Ouvertes;
        int32_t Esthetique;
        uint32_t Meilleure;
        int32_t NbPlaces;
        int32_t NonUrgence;
    };
    const Cas cas[] = {
        {{3, 6}, 1, 6, 2, 0},
        {{2, 7}, 1, 2, 2, 0},
        {{4}, 1, 4, 1, -10 * (2 * 31 + 2) + 10},
        {{4}, 0, 4, 1, 10},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Meilleure);
        uint32_t cours = 0;
        Construire([&] {
            const uint32_t p = Prof(QStringLiteral("Martin"));
            const uint32_t k = Classe(QStringLiteral("6A"));
            cours = CoursDe({{GProf, p}, {GClasse, k}});
            Ouvertes(cours, c.Ouvertes);
        });
        Ouvrir();
        Base->ParametresCalculateur->SetOptionsCalcul(TypeGenreOption::Esthetique, c.Esthetique);
        const TypeEvaluationCours e = Evaluer(cours);
        EXPECT_EQ(e.MeilleurePlace, c.Meilleure);
        EXPECT_EQ(e.MeilleureSemaine, TypeGenrePeriode::SemaineAB);
        EXPECT_EQ(e.NbPlacesPossibles, c.NbPlaces);
        if (c.NbPlaces == 1) {
            EXPECT_EQ(e.NonUrgence, c.NonUrgence);
        }
        EXPECT_FALSE(e.CoursAReplacer);
        // The name the calculation windows use answers the same.
        TypeEvaluationCours u;
        EvaluerUrgenceCours(u, *Base, TypeDateEffet(), cours, nullptr, Annee, cModeAutomatique);
        EXPECT_EQ(u.NonUrgence, e.NonUrgence);
        EXPECT_EQ(u.MeilleurePlace, e.MeilleurePlace);
        FermerContraintesCoursDeBase(*Base);
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
}

// A fortnightly course scans both weeks: a place possible in each counts twice. A course
// placed where a better place exists is to be placed again; an imposed one never is.
TEST_F(TEvaluationCoursEssai, QuinzaineEtCoursAReplacer) {
    uint32_t quinzaine = 0, pose = 0, impose = 0;
    Construire([&] {
        quinzaine = Cours(1, Annee);
        TypeCours q = Base->XiCours->GetExistant(quinzaine);
        q.Periode = TypeGenrePeriode::SemaineA;
        Base->XiCours->Modifier(quinzaine, q);
        for (TypeEtatCours etat : {Pose, Impose}) {
            const uint32_t c = CoursDe({});
            TypeCours r = Base->XiCours->GetExistant(c);
            r.Etat = etat;
            r.Place = 3;
            r.DomaineCours = Annee;
            Base->XiCours->Modifier(c, r);
            Ouvertes(c, {0, 3});
            (etat == Pose ? pose : impose) = c;
        }
    });
    Ouvrir();
    EXPECT_EQ(Evaluer(quinzaine).NbPlacesPossibles, 20);
    const TypeEvaluationCours p = Evaluer(pose);
    EXPECT_TRUE(p.CoursAReplacer);
    EXPECT_EQ(p.MeilleurePlace, 0u);
    EXPECT_FALSE(Evaluer(impose).CoursAReplacer);
}

// The counts stay cached until an invalidation removes the course, by itself, by one of
// its resources or around a course sharing one; a course of another status counts nothing.
TEST_F(TEvaluationCoursEssai, CompteursEnCache) {
    uint32_t cours = 0, voisin = 0, prof = 0;
    Construire([&] {
        prof = Prof(QStringLiteral("Martin"));
        cours = CoursDe({{GProf, prof}});
        voisin = CoursDe({{GProf, prof}});
        Ouvertes(cours, {0, 1, 7});
    });
    Ouvrir();
    ViderEvaluationsEnCache();
    int32_t places = 0, jours = 0;
    PlacesEtJoursPossiblesCours(*Base, TypeDateEffet(), cours, Annee, places, jours);
    EXPECT_EQ(std::pair(places, jours), std::pair(3, 2));
    struct Cas {
        uint32_t Fermee;
        std::function<void()> Oublier;
        int32_t Places;
    };
    const Cas cas[] = {
        {7, [] {}, 3},
        {9, [&] { OublierEvaluationCours(cours); }, 2},
        {1, [&] { OublierEvaluationsRessource(*Base, GProf, prof, Annee); }, 1},
        {0, [&] { OublierEvaluationsAutourCours(*Base, voisin, Annee); }, 0},
    };
    for (const Cas &c : cas) {
        Construire([&] { Indisponible(GA_Cours, cours, c.Fermee, c.Fermee); });
        c.Oublier();
        EXPECT_EQ(NombrePlacesPossiblesEnCache(*Base, TypeDateEffet(), cours, Annee), c.Places);
    }
    Construire([&] {
        TypeCours r = Base->XiCours->GetExistant(cours);
        r.StatutCours = EnseignementRemplacement;
        Base->XiCours->Modifier(cours, r);
    });
    TValeursPlacesAssouplies v(*Base);
    CalculerPlacesEtJoursPossibles(*Base, TypeDateEffet(), Annee, cours, v, cModeManuel, places,
                                   jours);
    EXPECT_EQ(std::pair(places, jours), std::pair(0, 0));
    ViderEvaluationsEnCache();
}
