/*
 * Checks three constraints that spread or group courses over the weeks, by evaluating one course
 * not yet placed against courses already placed. Each test builds its school inside Construire,
 * opens the calculation, installs a single constraint with CreerJeu, runs Evaluer and then reads
 * Valeurs by week and place. Two of the constraints give bonuses, read as values; the third
 * refuses weeks, read as places no longer possible together with their diagnostic. Installing one
 * constraint at a time lets each value or refusal be put down to it.
 */
#include "calc/contraintes/ContraintesRepartition.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/classes/RelationPartiesDeClasse.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesRessource.h"

using namespace Qt::StringLiterals;

namespace {

// Six places a day in sequences of two.
struct RepartitionEssai : TJeuUniqueEssai {
    static constexpr TypeGenreRessource GClasse = TypeGenreRessource::Classe;
    static constexpr TypeGenreRessource GPartie = TypeGenreRessource::PartieDivision;

    // Table tests call this again after NouvelleBase, because the weeks and the grid are settings
    // of the base and each case needs them on its own one.
    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetPlacesParSequence(2);
        Base->ParametresGrille->SetSequencesParJour(3);
    }
    // Placed courses of the class: AToutes places on weeks 1 and 2, ASemaine2 more on week 2.
    void Charger(uint32_t AClasse, uint32_t AToutes, uint32_t ASemaine2) {
        // Shared by both loops through the lambda, so the week-2 courses start where the others
        // end and no two courses of the class overlap. With 20 and 4, the first loop fills places
        // 0 to 19 and the second 20 to 23.
        uint32_t place = 0;
        auto poser = [&](uint32_t ADuree, TypeDomaine ASemaines) {
            Lier(CoursPlace(ADuree, place, ASemaines), GClasse, AClasse);
            place += ADuree;
        };
        // Cuts the load into courses of at most two places: 23 gives eleven of two and one of one.
        // Taking the minimum also stops the unsigned n from wrapping below zero on an odd load.
        for (uint32_t n = AToutes; n; n -= std::min(n, 2u)) poser(std::min(n, 2u), Semaines(1, 2));
        for (uint32_t n = ASemaine2; n; n -= std::min(n, 2u))
            poser(std::min(n, 2u), Semaines(2, 2));
    }
    int32_t Valeur(uint32_t ACycle, int32_t APlace) const {
        return Valeurs->GetValeur(ACycle, APlace);
    }
};

} // namespace

// The lighter week of the class gets min(six, the difference) x 2 / 2 at every place, the
// heavier nothing; a father adds up what its children's classes give; only the best place is
// concerned.
TEST_F(RepartitionEssai, RepartitionCycle) {
    const struct {
        const char *Cas;
        bool Pere;
        TypeModeEvaluationCours Mode;
        // Class a holds 20 places on week 1 and 24 on week 2, so week 1 gets min(6, 4) x 2 / 2 =
        // 4. Class b holds 23 and 24, which gives 1, and the father over both gets 4 + 1 = 5.
        int32_t Semaine1, Semaine2;
    } cas[] = {
        {"one class, 20 and 24 places", false, meEvaluerCoursMeilleurePlace, 4, 0},
        {"a father over two classes", true, meEvaluerCoursMeilleurePlace, 5, 0},
        {"places possible only", false, meEvaluerCoursPlacesPossibles, 0, 0},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Cas);
        NouvelleBase();
        SetUp();
        uint32_t evalue = 0;
        Construire([&] {
            const uint32_t a = Classe(u"6A"_s), b = Classe(u"6B"_s);
            Charger(a, 20, 4);
            Charger(b, 23, 1);
            if (k.Pere) {
                // The father's teacher teaches both children, each of one class.
                evalue = Pere(1, Semaines(1, 2));
                const uint32_t prof = Prof(u"Martin"_s);
                Lier(evalue, TypeGenreRessource::Professeur, prof);
                // The classes are linked to the children only, never to the father, so the
                // father's value of 5 can come only through them.
                for (const uint32_t classe : {a, b}) {
                    const uint32_t fils = Fils(evalue, TypeGenrePeriode::SemaineAB, 0, 1);
                    Lier(fils, TypeGenreRessource::Professeur, prof);
                    Lier(fils, GClasse, classe);
                }
            } else {
                evalue = Cours(1, Semaines(1, 2));
                Lier(evalue, GClasse, a);
            }
        });
        OuvrirCalcul();
        CreerJeu(ncContrainteDeRessource,
                 std::make_unique<TContrainteRepartitionCycle>(*Base, TypeDiagnostics{DiagAucun}));
        Evaluer(evalue, Semaines(1, 2), k.Mode);
        // First, middle and last place of the cycle: the bonus depends on the week alone, even at
        // place 17, where the class already has a course.
        for (int32_t p : {0, 17, int32_t(PlacesParCycle()) - 1}) {
            EXPECT_EQ(Valeur(1, p), k.Semaine1) << p;
            EXPECT_EQ(Valeur(2, p), k.Semaine2) << p;
        }
    }
}

// A placed course of a part of the same class sharing no pupil gives half the grouping
// option at each of its places; a linked part, an optional relation or a course not placed
// give nothing.
TEST_F(RepartitionEssai, RegroupementCoursDePartie) {
    uint32_t evalue = 0, p1 = 0, p3 = 0;
    Construire([&] {
        const uint32_t classe = Classe(u"6A"_s);
        p1 = Partie(classe, u"G1"_s);
        const uint32_t p2 = Partie(classe, u"G2"_s);
        p3 = Partie(classe, u"G3"_s);
        // Links p1 with p3 only. G2 is left without a relation to p1, which makes its courses the
        // ones that can earn the bonus.
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, p1, p3, false});
        evalue = Cours(1, Semaines(1, 4));
        Lier(evalue, GPartie, p1);
        // The one course that must give the bonus: it covers places 3 and 4, on weeks 1 and 2
        // only. The courses added below each miss one condition and sit at places of their own, 7,
        // 9 and 11, so a wrong bonus shows which condition was ignored.
        Lier(CoursPlace(2, 3, Semaines(1, 2)), GPartie, p2);
        Lier(CoursPlace(1, 7, Semaines(1, 4)), GPartie, p3);
        // Lier returns the number of the relation, not of the course, which is what allows the
        // link to be made optional afterwards.
        const uint32_t facultatif = Lier(CoursPlace(1, 9, Semaines(1, 4)), GPartie, p2);
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(facultatif);
        r.RessourceObligatoire = false;
        Base->XiRelationCoursRessource->Modifier(facultatif, r);
        Lier(CreerCours(*Base, Semaines(1, 4),
                        [](TypeCours &c) {
                            c.Duree = 1;
                            // A place alone does not make the course placed: Etat is not set to
                            // Pose here, unlike in the fortnight test below.
                            c.Place = 11;
                        }),
             GPartie, p2);
    });
    OuvrirCalcul();
    // Precondition of the zero expected at place 7: were p1 and p3 not seen as linked, that check
    // would be testing something else, so the test stops here.
    ASSERT_TRUE(Base->RequetesRessource->SontRessourcesLiees(TypeDateEffet(), GPartie, p1, p3));
    // Half the option in integer division, which truncates towards zero: 10 gives 5, and -5 gives
    // -2, not -3.
    for (const auto &[option, bonus] : {std::pair{10, 5}, std::pair{-5, -2}}) {
        SCOPED_TRACE(option);
        Base->ParametresCalculateur->SetOptionsCalcul(TypeGenreOption::Regroupement, option);
        CreerJeu(ncContrainteDeRessource, std::make_unique<TContrainteRegroupementCoursDePartie>(
                                              *Base, TypeDiagnostics{DiagAucun}));
        Evaluer(evalue, Semaines(1, 4), meEvaluerCoursMeilleurePlace);
        for (int32_t p : {3, 4}) {
            EXPECT_EQ(Valeur(1, p), bonus) << p;
            // Week 3 is outside the weeks of the G2 course, so the bonus follows the weeks of the
            // placed course and not those of the evaluated one.
            EXPECT_EQ(Valeur(3, p), 0) << p;
        }
        // Places 2 and 5 border the two-place course and show that the bonus does not spill over;
        // the others hold the courses that give nothing.
        for (int32_t p : {2, 5, 7, 9, 11}) EXPECT_EQ(Valeur(1, p), 0) << p;
    }
    // The option is still -5 from the last turn of the loop, so a bonus wrongly given in this mode
    // would show as -2.
    Evaluer(evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles);
    EXPECT_EQ(Valeur(1, 3), 0);
}

// A fortnightly course stays out of the fortnight that already holds more places of its
// subject for the class, unless that fortnight is its own; equal loads, a course of every
// week or the option off forbid nothing.
TEST_F(RepartitionEssai, RepartitionQuinzaineMemeMatiere) {
    using P = TypeGenrePeriode;
    // Weeks 1 and 3 form fortnight A, 2 and 4 fortnight B. With one place in A and two in B, B is
    // the heavier, so weeks 2 and 4 are refused; with two in each, neither is.
    const struct {
        const char *Cas;
        P Periode;
        uint32_t PlacesA, PlacesB;
        bool Option;
        TypeDomaine Interdites;
    } cas[] = {
        {"two places in week A", P::SemaineQ, 2, 0, true, Semaines(1, 1) + Semaines(3, 3)},
        {"heavier week B", P::SemaineQ, 1, 2, true, Semaines(2, 2) + Semaines(4, 4)},
        {"equal loads", P::SemaineQ, 2, 2, true, {}},
        {"its own week A", P::SemaineA, 2, 0, true, {}},
        {"a course of every week", P::SemaineAB, 2, 0, true, {}},
        {"option off", P::SemaineQ, 2, 0, false, {}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Cas);
        NouvelleBase();
        SetUp();
        Base->ParametresCalculateur->SetOptionsCalculQuinzaines(
            k.Option ? TypeOptionsCalculQuinzaines{oqRepartirQuinzaineMemeMatiere}
                     : TypeOptionsCalculQuinzaines{});
        uint32_t evalue = 0;
        Construire([&] {
            const uint32_t classe = Classe(u"6A"_s), m = Matiere(u"MATH"_s),
                           autre = Matiere(u"FR"_s);
            evalue = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
                c.Duree = 1;
                c.NumeroMatiere = m;
                c.Periode = k.Periode;
            });
            Lier(evalue, GClasse, classe);
            auto cousin = [&](uint32_t ADuree, uint32_t APlace, P APeriode, uint32_t AMatiere) {
                // A load of zero means no course at all, which is how a case leaves one fortnight
                // empty.
                if (ADuree == 0) return;
                const TypeDomaine semaines = APeriode == P::SemaineA
                                                 ? Semaines(1, 1) + Semaines(3, 3)
                                                 : Semaines(2, 2) + Semaines(4, 4);
                Lier(CreerCours(*Base, semaines,
                                [&](TypeCours &c) {
                                    c.Duree = ADuree;
                                    c.Place = APlace;
                                    c.DomaineCours = semaines;
                                    // Needed for the course to count as placed, along with its
                                    // place and its weeks.
                                    c.Etat = Pose;
                                    c.Periode = APeriode;
                                    c.NumeroMatiere = AMatiere;
                                }),
                     GClasse, classe);
            };
            // The loads start at places 6, 12 and 20, away from place 0, where the result is read,
            // so a refusal there comes from the load and not from an overlap. The three places of
            // the other subject lie in fortnight B: if they counted, the first case would compare
            // 2 with 3 and refuse B instead of A.
            cousin(k.PlacesA, 6, P::SemaineA, m);
            cousin(k.PlacesB, 12, P::SemaineB, m);
            // Another subject weighs nothing.
            cousin(3, 20, P::SemaineB, autre);
        });
        OuvrirCalcul();
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteRepartitionQuinzaineMemeMatiere>(
                                           *Base, TypeDiagnostics{DiagRepartitionQuinzaine}));
        Evaluer(evalue, Semaines(1, 4));
        // Goes week by week, so that the weeks left open are checked as well as the refused ones,
        // and the diagnostic must appear on exactly the refused weeks.
        for (uint32_t c = 1; c <= 4; ++c) {
            EXPECT_EQ(Valeurs->Possible(c, 0), !k.Interdites.Contient(c)) << c;
            EXPECT_EQ(DiagnosticEn(0, Semaines(c, c), DiagRepartitionQuinzaine),
                      k.Interdites.Contient(c))
                << c;
        }
    }
}
