/*
 * Checks the superposition analyser on small schools built for each test: given a course and an
 * emplacement, which obstacles the search reports and which courses it blames. A test creates its
 * rows inside Construire, makes an analyser on the same base, runs a search, then reads the list
 * and the details, which describe the last search made on that analyser. Other tests cover the
 * free functions built around the search, for a hypothetical course, a duration limit or chosen
 * resources. The two last tests draw random schools and use the plain search as the reference for
 * the pass by cycle and for the quick check of possible obstacles.
 */
#include "calc/analyse/AnalyseurSuperposition.h"

#include "calc/analyse/EcoleAnalyseEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/RelationCours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

using G = TypeGenreRessource;
using Obs = TypeObstaclesSuperposition;

// The helpers that make courses create rows in the base, so the tests call them inside Construire;
// A and Analyseur create none and are used outside it. Courses, links and emplacements cover weeks
// 1 to 36 unless a test says otherwise, so by default two courses clash on place and resource
// alone.
struct Superposition : TEcoleAnalyseEssai {
    // The label comes from the count, "S2" for two occurrences, so a school asking twice for the
    // same count would hold two rooms of the same label. The tests use each count at most once per
    // school.
    uint32_t SalleMultiple(int32_t AOccurrences) {
        return Base->XiSalle->Creer(TypeSalle{
            0, QStringLiteral("S%1").arg(AOccurrences), AOccurrences, 30, 0, false, {}, 0});
    }
    // A course of one place at APlace holding the resource; AEtat Pose or Impose.
    uint32_t Occupant(G AGenre, uint32_t ARessource, uint32_t APlace, TypeEtatCours AEtat = Pose) {
        const uint32_t c = CoursPlace(1, APlace, Toutes);
        // CoursPlace is kept for the default state. For another one the row is copied, changed and
        // written back through Modifier, so that the table sees the change; altering the copy
        // alone would have no effect.
        if (AEtat != Pose) {
            TypeCours r = Base->XiCours->GetExistant(c);
            r.Etat = AEtat;
            Base->XiCours->Modifier(c, r);
        }
        Lier(c, AGenre, ARessource);
        return c;
    }
    // A course not placed, of ADuree places, holding the resource.
    uint32_t Etudie(G AGenre, uint32_t ARessource, uint32_t ADuree = 1) {
        // The course gets no place, so it cannot be an obstacle to others; its position comes only
        // from the emplacement handed to the search.
        const uint32_t c = Cours(ADuree, Toutes);
        Lier(c, AGenre, ARessource);
        return c;
    }
    // Places count from 0 and the duration runs forward: A(1, 2) covers places 1 and 2, and A(3)
    // covers place 3 alone. The domain is the whole year, which tests narrow by assigning Domaine
    // or by calling Create themselves.
    TypePlaceEtDuree A(uint32_t APlace, uint32_t ADuree = 1) {
        return TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, Toutes);
    }
    // A father of weeks Q and one of weeks A and B, of two places at APlace() and placed,
    // each with two children of one place given their resources by ALier; the fathers and
    // children made.
    std::vector<uint32_t> PeresQEtAB(const std::function<uint32_t()> &APlace,
                                     const std::function<void(uint32_t)> &ALier) {
        // The result holds six numbers in a fixed order: the father of weeks Q, its two children,
        // then the father of weeks A and B and its two children.
        std::vector<uint32_t> r;
        for (const TypeGenrePeriode periode :
             {TypeGenrePeriode::SemaineQ, TypeGenrePeriode::SemaineAB}) {
            // APlace gives the place of the father. It must leave room for two places in the day,
            // as the duration is fixed at 2.
            const uint32_t pere = CreerCours(*Base, Toutes, [&](TypeCours &c) {
                c.Parente = CoursPere;
                c.Periode = periode;
                c.Duree = 2;
                c.Place = APlace();
                c.DomaineCours = Toutes;
                c.Etat = Pose;
            });
            r.push_back(pere);
            for (uint32_t f = 0; f < 2; ++f) {
                // The offsets 0 and 1 with a duration of 1 make the children fill the two places
                // of their father without overlap. Under the father of weeks Q they keep that
                // period; under the other both are of week A.
                const uint32_t fils = Fils(
                    pere,
                    periode == TypeGenrePeriode::SemaineQ ? periode : TypeGenrePeriode::SemaineA, f,
                    1);
                // The link between father and child is written before ALier runs, so the callback
                // receives a child already attached and may give it any resource.
                Base->XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
                ALier(fils);
                r.push_back(fils);
            }
        }
        return r;
    }
    TAnalyseurSuperposition
    Analyseur(TypeModeAnalyseSuperposition AMode = cAnalyseNormauxTavAnnuel) {
        // The default asks for normal courses on the annual timetable. A test needing another way
        // to treat cancellations builds its analyser directly, since only the mode can be chosen
        // here.
        return TAnalyseurSuperposition(*Base, TypeDateEffet::MakeAnnuel, AMode,
                                       cAnnulationsModeNormal);
    }
};

TEST(StrObstaclesSuperposition, OnlyTheFirstFourKindsAreShownInOrder) {
    // The full set proves both the order and the cut: kinds beyond the four shown add nothing. The
    // last row has two obstacles and still prints "[ ]", so an empty text does not mean that the
    // set is empty.
    const struct {
        Obs Obstacles;
        QString Texte;
    } cas[] = {
        {Obs{}, QStringLiteral("[ ]")},
        {Obs{rasGenantsVerrouillesRouges, rasGenantsSimples},
         QStringLiteral("[ VerrouRouge Simple ]")},
        {Obs::Plein(), QStringLiteral("[ VerrouRouge Clôture Collectif Simple ]")},
        {Obs{rasHorsGrille, rasGenantsFreres}, QStringLiteral("[ ]")},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition(c.Obstacles), c.Texte);
}

// The teacher has a course at place 2 and one locked at place 5, and the studied course lasts two
// places. The emplacements slide along these: 1-2 meets the first, 0-1 and 3-4 meet neither, 4-5
// meets the second.
TEST_F(Superposition, ATeacherAlreadyTeachingIsASimpleObstacleOnlyWhereTheCoursesMeet) {
    uint32_t t = 0, a = 0, b = 0, c = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        a = Occupant(G::Professeur, t, 2);
        b = Occupant(G::Professeur, t, 5, Impose);
        c = Etudie(G::Professeur, t, 2);
    });
    auto an = Analyseur();
    // The set carries the general kind and its subdivision together: a simple obstacle that is a
    // normal course sets both flags, so a comparison with rasGenantsSimples alone would fail.
    EXPECT_EQ(an.ChercherGenants(c, A(1, 2), {}),
              (Obs{rasGenantsSimples, rasGenantsSimplesDontNormaux}));
    EXPECT_EQ(an.GetListeGenantsSimples(), TCardinalDynArray{a});
    // Touching but not overlapping: before and after.
    EXPECT_TRUE(an.ChercherGenants(c, A(0, 2), {}).EstVide());
    EXPECT_TRUE(an.ChercherGenants(c, A(3, 2), {}).EstVide());
    // The list found at places 1-2 is gone after a search without result, which shows that each
    // search starts from an empty list.
    EXPECT_TRUE(an.GetListeGenantsSimples().isEmpty());
    // A course locked in red says so.
    EXPECT_TRUE(an.ChercherGenants(c, A(4, 2), {}).Contient(rasGenantsVerrouillesRouges));
    EXPECT_EQ(an.GetListeGenantsSimples(), TCardinalDynArray{b});
    // GenantsExistent answers for the kinds asked only. At 1-2 there is an obstacle, but not a
    // locked one, so the answer is false there.
    EXPECT_TRUE(an.GenantsExistent(c, A(4, 2), Obs{rasGenantsVerrouillesRouges}));
    EXPECT_FALSE(an.GenantsExistent(c, A(1, 2), Obs{rasGenantsVerrouillesRouges}));

    TypeEnsembleCardinal normaux, substituts, histo, freres;
    // Places 1 to 5 take in both courses. The details sort the simple obstacles into four sets,
    // and the locked course counts as a normal one: the lock does not change its category.
    an.ChercherGenants(c, A(1, 5), {});
    an.GetDetailGenantsSimples(normaux, substituts, histo, freres);
    EXPECT_EQ(normaux.GetItems(), (QList<uint32_t>{a, b}));
    EXPECT_TRUE(substituts.IsEmpty() && histo.IsEmpty() && freres.IsEmpty());
}

TEST_F(Superposition, ACourseIsNeverItsOwnObstacleAndWeeksApartDoNotClash) {
    uint32_t t = 0, placee = 0, autreSemaines = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        placee = Occupant(G::Professeur, t, 3);
        // The course is limited to weeks 20 to 36 in its potential weeks, its placed weeks and its
        // teacher's link, so nothing of it reaches the start of the year.
        autreSemaines = CreerCours(*Base, Semaines(20, 36), [&](TypeCours &r) {
            r.Place = 6;
            r.DomaineCours = Semaines(20, 36);
            r.Etat = Pose;
        });
        Lier(autreSemaines, G::Professeur, t, Semaines(20, 36));
    });
    auto an = Analyseur();
    // Place 3 holds only the studied course itself, hence no obstacle although the teacher is busy
    // there.
    EXPECT_TRUE(an.ChercherGenants(placee, A(3), {}).EstVide());
    const TypePlaceEtDuree debutAnnee =
        TypePlaceEtDuree::Create(6, 1, TypeGenrePeriode::SemaineAB, Semaines(1, 19));
    // Same place as the other course but weeks 1 to 19 against 20 to 36: no week in common. The
    // next search, over the whole year, shares weeks 20 to 36 and does report it.
    EXPECT_TRUE(an.ChercherGenants(placee, debutAnnee, {}).EstVide());
    EXPECT_EQ(an.ChercherGenants(placee, A(6), {}),
              (Obs{rasGenantsSimples, rasGenantsSimplesDontNormaux}));
}

TEST_F(Superposition, AnEmplacementLeavingItsDayOrTheCycleIsOffTheGrid) {
    uint32_t c = 0;
    Construire([&] { c = Etudie(G::Professeur, Prof(QStringLiteral("T"))); });
    const uint32_t ppc = Base->ParametresGrille->GetPlacesParCycle();
    // Crossing the end of a day is refused even when the next place exists: Ppj - 1 with two
    // places would run into the next day. A duration of 0 covers no place and stays on the grid,
    // even from ppc, the first place past the cycle, while one place from there is off it.
    const struct {
        uint32_t Place, Duree;
        bool Hors;
    } cas[] = {
        {0, 1, false},       {Ppj - 2, 2, false}, {Ppj - 1, 2, true}, {ppc - 1, 2, true},
        {ppc - 1, 1, false}, {Ppj, 0, false},     {ppc, 0, false},    {ppc, 1, true},
    };
    auto an = Analyseur();
    for (const auto &k : cas) {
        SCOPED_TRACE(QStringLiteral("%1+%2").arg(k.Place).arg(k.Duree).toStdString());
        EXPECT_EQ(an.ChercherGenants(c, A(k.Place, k.Duree), {}).Contient(rasHorsGrille), k.Hors);
        // Asked for, it ends the search alone.
        if (k.Hors) {
            EXPECT_EQ(an.ChercherGenants(c, A(k.Place, k.Duree), Obs{rasHorsGrille}),
                      Obs{rasHorsGrille});
        }
    }
}

// The base has no such course, and the search raises rather than answering "no obstacle", which a
// caller could take for a free place.
TEST_F(Superposition, TheStudiedCourseMustExist) {
    auto an = Analyseur();
    EXPECT_THROW(an.ChercherGenants(12345, A(0), {}), EExceptionArticleInexistant);
}

// At place 4 the room serves a and c, two uses for two occurrences. Once b is added there are
// three uses for two, and removing either a or b would be enough.
TEST_F(Superposition, ARoomOfTwoOccurrencesIsSharedUntilAThirdCourseComes) {
    uint32_t s = 0, a = 0, b = 0, c = 0;
    Construire([&] {
        s = SalleMultiple(2);
        a = Occupant(G::Salle, s, 4);
        c = Etudie(G::Salle, s);
    });
    auto an = Analyseur();
    EXPECT_TRUE(an.ChercherGenants(c, A(4), {}).EstVide());

    // The analyser made before this change is used again after it and sees the new course, so it
    // does not work from a picture of the tables taken when it was built.
    Construire([&] { b = Occupant(G::Salle, s, 4); });
    // No single culprit: the two others are as guilty as each other.
    EXPECT_EQ(an.ChercherGenants(c, A(4), {}), Obs{rasGenantsCollectifs} + Obs{rasGenantsSimples});
    // The simple flag is set while the list of simple obstacles is empty. Code that acts on the
    // list must not deduce from the flag alone that it holds a course.
    EXPECT_TRUE(an.GetListeGenantsSimples().isEmpty());
    (void)a;
    (void)b;
}

// Same three courses for two occurrences as in the collective case, but the third argument changes
// the outcome: the locked course and the studied one take the two occurrences, which leaves the
// free course as the one too many.
TEST_F(Superposition, WithARoomOfTwoTheCourseOverTheRoomLeftIsBlamed) {
    uint32_t s = 0, verrouille = 0, libre = 0, c = 0;
    Construire([&] {
        s = SalleMultiple(2);
        verrouille = Occupant(G::Salle, s, 4, Impose);
        libre = Occupant(G::Salle, s, 4);
        c = Etudie(G::Salle, s);
    });
    auto an = Analyseur();
    // The locked course is forced in: with the studied one it fills the room.
    const Obs r = an.ChercherGenants(c, A(4), Obs{rasGenantsVerrouillesRouges});
    EXPECT_FALSE(r.Contient(rasGenantsCollectifs));
    EXPECT_TRUE(r.Contient(rasGenantsSimples));
    // The locked course uses the room but is not blamed, so its kind is absent from the answer
    // although it was the kind asked for.
    EXPECT_FALSE(r.Contient(rasGenantsVerrouillesRouges));
    EXPECT_EQ(an.GetListeGenantsSimples(), TCardinalDynArray{libre});
    (void)verrouille;
}

// Two children and the studied course make three uses of a room of two. Two unrelated courses
// would be a collective obstacle, but here both uses go when the father is moved, so there is one
// culprit, and the list names the father, not the children.
TEST_F(Superposition, AFatherCountsItsChildrenInARoomOfSeveralOccurrencesAsOne) {
    uint32_t s = 0, pere = 0, c = 0;
    Construire([&] {
        s = SalleMultiple(2);
        pere = Pere(1, Toutes);
        for (int i = 0; i < 2; ++i)
            Lier(Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1), G::Salle, s);
        // The father was made without a place, so it is placed here by hand, with its weeks. The
        // children then need their own weeks too, set in the loop below.
        TypeCours r = Base->XiCours->GetExistant(pere);
        r.Place = 4;
        r.Etat = Pose;
        r.DomaineCours = Toutes;
        Base->XiCours->Modifier(pere, r);
        for (const uint32_t f : Base->XiCours->CoursFilsDe(pere)) {
            TypeCours k = Base->XiCours->GetExistant(f);
            k.DomaineCours = Toutes;
            Base->XiCours->Modifier(f, k);
        }
        c = Etudie(G::Salle, s);
    });
    auto an = Analyseur();
    EXPECT_TRUE(an.ChercherGenants(c, A(4), {}).Contient(rasGenantsSimples));
    EXPECT_EQ(an.GetListeGenantsSimples(), TCardinalDynArray{pere});
    // The father lasts one place, so at place 5 the children no longer use the room.
    EXPECT_FALSE(an.ChercherGenants(c, A(5), {}).Contient(rasGenantsSimples));
}

// The father itself holds no resource: the clash at place 2 comes from its child, who has the
// teacher of the course already there. This shows that studying a father means studying its
// children.
TEST_F(Superposition, AFatherWithAChildLeftWithoutWeeksHasNoObstacleAtAll) {
    uint32_t t = 0, pere = 0, genant = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        genant = Occupant(G::Professeur, t, 2);
        pere = Pere(1, Toutes);
        Lier(Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1), G::Professeur, t);
    });
    auto an = Analyseur();
    EXPECT_TRUE(an.ChercherGenants(pere, A(2), {}).Contient(rasGenantsSimples));
    EXPECT_EQ(an.GetListeGenantsSimples(), TCardinalDynArray{genant});

    // A second child held on week A only: on the weeks B it has nothing.
    const TypeDomaine a = Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    // QZ1 and QZ2 are used as two separate halves of the year: the second child may only be held
    // on the first, and the emplacement studied next lies on the second.
    const TypeDomaine b = Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    Construire([&] {
        const uint32_t f = Fils(pere, TypeGenrePeriode::SemaineA, 0, 1);
        TypeCours r = Base->XiCours->GetExistant(f);
        r.DomainePotentiel = a;
        Base->XiCours->Modifier(f, r);
    });
    const TypePlaceEtDuree semainesB =
        TypePlaceEtDuree::Create(2, 1, TypeGenrePeriode::SemaineAB, b);
    // The first child would still meet the teacher's course on these weeks, yet the answer is
    // empty, because one child of the father has no week left. Over the whole year both children
    // have weeks, and the obstacle is back.
    EXPECT_TRUE(an.ChercherGenants(pere, semainesB, {}).EstVide());
    EXPECT_TRUE(an.GetListeGenantsSimples().isEmpty());
    EXPECT_TRUE(an.ChercherGenants(pere, A(2), {}).Contient(rasGenantsSimples));
}

TEST_F(Superposition, TheHypotheticalCourseFindsTheObstaclesAndLeavesNothingBehind) {
    uint32_t t = 0, a = 0, b = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        a = Occupant(G::Professeur, t, 2);
        b = Occupant(G::Professeur, t, 3);
    });
    // The row counts are taken before the calls and compared at the end, since the function works
    // with a course that must be gone, with its links, on return.
    const int32_t cours = Base->XiCours->NombreArticles();
    const int32_t relations = Base->XiRelationCoursRessource->NombreArticles();
    // Starts at true so that the false expected below shows that the function writes this output
    // and does not merely leave it.
    bool collectif = true;
    // Places 2 and 3 meet both courses of the teacher. The second call passes b as the course to
    // leave out, and only a remains.
    EXPECT_EQ(GenantsSimplesCoursHypothetique(*Base, TypeDateEffet::MakeAnnuel, G::Professeur, t,
                                              A(2, 2), 0, collectif),
              (TCardinalDynArray{a, b}));
    EXPECT_FALSE(collectif);
    EXPECT_EQ(GenantsSimplesCoursHypothetique(*Base, TypeDateEffet::MakeAnnuel, G::Professeur, t,
                                              A(2, 2), b, collectif),
              TCardinalDynArray{a});
    // Nothing is made for an empty emplacement.
    EXPECT_TRUE(GenantsSimplesCoursHypothetique(*Base, TypeDateEffet::MakeAnnuel, G::Professeur, t,
                                                A(2, 0), 0, collectif)
                    .isEmpty());
    // Place 3 is taken by b, so the teacher cannot also have a copy of a there, while place 5 is
    // free. With 0 for the course there is nothing to copy, and the answer is false even on the
    // busy place.
    EXPECT_TRUE(CoursCopieAvecRessourceEnGenant(*Base, TypeDateEffet::MakeAnnuel, G::Professeur, t,
                                                A(3), a));
    EXPECT_FALSE(CoursCopieAvecRessourceEnGenant(*Base, TypeDateEffet::MakeAnnuel, G::Professeur, t,
                                                 A(5), a));
    EXPECT_FALSE(CoursCopieAvecRessourceEnGenant(*Base, TypeDateEffet::MakeAnnuel, G::Professeur, t,
                                                 A(3), 0));
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
    EXPECT_EQ(Base->XiRelationCoursRessource->NombreArticles(), relations);
}

TEST_F(Superposition, TheHypotheticalCourseIsRolledBackWhenTheServiceRaises) {
    uint32_t t = 0;
    Construire([&] { t = Prof(QStringLiteral("T")); });
    const int32_t cours = Base->XiCours->NombreArticles();
    // The fake raises in the operation named here, so the exception comes in the middle of the
    // hypothetical course's making. It must reach the caller and still leave the number of courses
    // unchanged.
    Faux->LeverDans = QStringLiteral("CreerCoursPlace");
    bool collectif = false;
    EXPECT_ANY_THROW(GenantsSimplesCoursHypothetique(*Base, TypeDateEffet::MakeAnnuel,
                                                     G::Professeur, t, A(2), 0, collectif));
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
}

// The room of three is used by two courses at place 4, which leaves one occurrence.
TEST_F(Superposition, FreeOccurrencesOfAResource) {
    uint32_t s3 = 0, s1 = 0, a = 0, pere = 0;
    Construire([&] {
        s3 = SalleMultiple(3);
        s1 = Salle(QStringLiteral("Seule"));
        a = Occupant(G::Salle, s3, 4);
        Occupant(G::Salle, s3, 4);
        Occupant(G::Salle, s1, 4);
        pere = Pere(1, Toutes);
    });
    auto an = Analyseur();
    EXPECT_EQ(an.GetNbOccurrencesLibres(a, G::Salle, s3, Toutes, false, false), 1);
    // The room with a single occurrence answers 1 although another course holds it at place 4: the
    // answer for such a room is not a subtraction of its uses.
    EXPECT_EQ(an.GetNbOccurrencesLibres(a, G::Salle, s1, Toutes, false, false), 1);
    EXPECT_EQ(an.GetNbOccurrencesLibres(54321, G::Salle, s3, Toutes, false, false), 0);
    // An unknown course gives 0, but a father gives INT_MAX or 0 depending on the first flag. A
    // caller must not add to this result without care, as INT_MAX plus one overflows.
    EXPECT_EQ(an.GetNbOccurrencesLibres(pere, G::Salle, s3, Toutes, false, false), INT_MAX);
    EXPECT_EQ(an.GetNbOccurrencesLibres(pere, G::Salle, s3, Toutes, true, false), 0);
}

// The studied course covers places 3 and 4. One substitute at place 3 replaces it, the other at
// place 4 replaces nobody, and both hold the same teacher, so the replacement link is the only
// thing that tells them apart.
TEST_F(Superposition, SubstitutesCountOnlyWhereTheyDoNotReplaceTheStudiedCourse) {
    uint32_t t = 0, k = 0, remplace = 0, autre = 0;
    const auto substitut = [&](uint32_t APlace) {
        return CreerCours(*Base, Toutes, [&](TypeCours &r) {
            r.StatutCours = EnseignementRemplacement;
            r.Place = APlace;
            r.DomaineCours = Toutes;
            r.Etat = Pose;
        });
    };
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        k = Etudie(G::Professeur, t, 2);
        remplace = substitut(3);
        Lier(remplace, G::Professeur, t);
        SubstituerCours(*Base, k, remplace, Toutes);
        autre = substitut(4);
        Lier(autre, G::Professeur, t);
    });
    // The normal analysis does not look for substitutes.
    EXPECT_TRUE(Analyseur().ChercherGenants(k, A(3, 2), {}).EstVide());

    TAnalyseurSuperposition an(*Base, TypeDateEffet::MakeAnnuel, cAnalyseAvecSubstitutsTavAnnuel,
                               cAnnulationsModeNormal);
    // The substitute that replaces the studied course on all weeks is absent from the answer: the
    // two are not held at the same time. The other is reported with the two flags for substitutes,
    // the second because it is not locked.
    EXPECT_EQ(an.ChercherGenants(k, A(3, 2), {}),
              (Obs{rasGenantsSimples, rasGenantsSimplesDontSubstituts,
                   rasGenantsSimplesDontSubstitutsNonVerrouilles}));
    EXPECT_EQ(an.GetListeGenantsSimples(), TCardinalDynArray{autre});
    // The cancellations of the studied course were asked of the course service, once.
    EXPECT_EQ(Faux->Appels.count(QStringLiteral("DomaineAnnulation %1").arg(k)), 1);
    TypeEnsembleCardinal normaux, substituts, histo, freres;
    an.GetDetailGenantsSimples(normaux, substituts, histo, freres);
    EXPECT_EQ(substituts.GetItems(), QList<uint32_t>{autre});
    EXPECT_TRUE(normaux.IsEmpty());

    // Re-entrant: the studied course's substitutes give up the weeks first, through the
    // substitute service.
    Faux->Appels.clear();
    TAnalyseurSuperposition reentrant(*Base, TypeDateEffet::MakeAnnuel,
                                      cAnalyseAvecSubstitutsTavAnnuel, cAnnulationsModeReentrant);
    reentrant.ChercherGenants(k, A(3, 2), {});
    EXPECT_TRUE(Faux->Appels.contains(
        QStringLiteral("EnleverDomaineSubstitutMemeVerrouille %1").arg(remplace)));
    EXPECT_FALSE(Faux->Appels.contains(QStringLiteral("DomaineAnnulation %1").arg(k)));
}

// The course at place 5 is cancelled on all its weeks. The annual analysis still counts it, since
// it keeps its place in the timetable of the year; the analysis by week does not.
TEST_F(Superposition, ACancelledObstacleIsIgnoredOnTheWeekTimetableOnly) {
    uint32_t t = 0, k = 0, annule = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        k = Etudie(G::Professeur, t);
        annule = Occupant(G::Professeur, t, 5);
        AnnulerCours(*Base, annule, cacManuelle, Toutes);
    });
    const struct {
        TypeModeAnalyseSuperposition Mode;
        bool Genant;
    } cas[] = {{cAnalyseNormauxTavAnnuel, true}, {cAnalyseTavSemaine, false}};
    for (const auto &c : cas) {
        auto an = Analyseur(c.Mode);
        EXPECT_EQ(an.ChercherGenants(k, A(5), {}).Contient(rasGenantsSimples), c.Genant)
            << int(c.Mode);
    }
}

// The two children share a teacher at the same place, which would be a clash between unrelated
// courses.
TEST_F(Superposition, ASiblingOfTheFatherBeingPersonalisedIsABrother) {
    uint32_t t = 0, pere = 0, f1 = 0, f2 = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        pere = Pere(1, Toutes);
        f1 = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
        f2 = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
        for (const uint32_t c : {pere, f1, f2}) {
            TypeCours r = Base->XiCours->GetExistant(c);
            r.DomaineCours = Toutes;
            // Only the father receives a place and a state, while all three receive weeks. The
            // search below still finds the sibling at place 4, so a child is located through its
            // father.
            if (c == pere) {
                r.Place = 4;
                r.Etat = Pose;
            }
            Base->XiCours->Modifier(c, r);
        }
        Lier(f1, G::Professeur, t);
        Lier(f2, G::Professeur, t);
    });
    auto an = Analyseur();
    // The father as a whole: its two children sharing a teacher are its own business.
    EXPECT_TRUE(an.ChercherGenants(f1, A(4), {}).EstVide());

    // This setting stays on the analyser and changes the later searches. With it the siblings are
    // judged one against the other instead of as one block.
    an.PereEnPersonnalisation = pere;
    EXPECT_EQ(an.ChercherGenants(f1, A(4), {}),
              (Obs{rasGenantsSimples, rasGenantsSimplesDontNormaux, rasGenantsFreres}));
    EXPECT_EQ(an.GetListeGenantsSimples(), TCardinalDynArray{f2});
    TypeEnsembleCardinal normaux, substituts, histo, freres;
    // The flags say the sibling is a normal course and a brother, but the details put it among the
    // brothers only. Adding up the detail sets therefore does not count it twice.
    an.GetDetailGenantsSimples(normaux, substituts, histo, freres);
    EXPECT_EQ(freres.GetItems(), QList<uint32_t>{f2});
    EXPECT_TRUE(normaux.IsEmpty());
    // Ignored with its father.
    an.CousinAIgnorer = pere;
    EXPECT_TRUE(an.ChercherGenants(f1, A(4), {}).EstVide());
}

// The course k lasts one place at 2, in the first day, with the teacher's other course at 5. The
// father starts the second day with three places, and its only child takes the second of them.
TEST_F(Superposition, HowFarADurationCanChangeInItsDay) {
    uint32_t t = 0, k = 0, libre = 0, pere = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        k = Occupant(G::Professeur, t, 2);
        Occupant(G::Professeur, t, 5);
        libre = Etudie(G::Professeur, t);
        pere = Pere(3, Toutes);
        Fils(pere, TypeGenrePeriode::SemaineAB, 1, 1);
        TypeCours r = Base->XiCours->GetExistant(pere);
        r.Place = Ppj;
        r.Etat = Pose;
        Base->XiCours->Modifier(pere, r);
    });
    const TypeDateEffet annee = TypeDateEffet::MakeAnnuel;
    // Growing from place 2 meets the course at 5 with a duration of 4.
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, k, Toutes, true, true, false, false), 3);
    // Growing backwards from its end stops at the day's first place.
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, k, Toutes, false, true, false, false), 3);
    // With the second flag off the duration shrinks instead of growing, and a simple course goes
    // down to one place.
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, k, Toutes, true, false, false, false), 1);
    // Without a place, only the length of a day limits the course, and the teacher's other courses
    // do not count. An unknown course gives 0 rather than an exception, unlike ChercherGenants.
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, libre, Toutes, true, true, false, false),
              int32_t(Ppj));
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, 99999, Toutes, true, true, false, false), 0);
    // A father shrinks down to its children's extent, never grows from its start.
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, pere, Toutes, false, false, false, false), 2);
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, pere, Toutes, false, false, false, true), 1);
    EXPECT_EQ(DureeLimiteSansGenant(*Base, annee, pere, Toutes, true, true, false, false), 0);
}

// At place 3 one course takes the teacher and another the class, and the studied course needs
// both. The plain search blames the two, while the filtered one keeps what stands in the way for
// the given resource. An empty list of resources leaves nothing to clash on.
TEST_F(Superposition, ObstaclesCommonToTheGivenResources) {
    uint32_t t = 0, classe = 0, k = 0, parProf = 0, parClasse = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        classe = Classe(QStringLiteral("2A"));
        k = Etudie(G::Professeur, t);
        Lier(k, G::Classe, classe);
        parProf = Occupant(G::Professeur, t, 3);
        parClasse = Occupant(G::Classe, classe, 3);
    });
    const TypeGenreRessourceEtNumero prof{G::Professeur, t};
    auto an = Analyseur();
    an.ChercherGenants(k, A(3), {});
    EXPECT_EQ(an.GetListeGenantsSimples(), (TCardinalDynArray{parProf, parClasse}));
    EXPECT_EQ(
        GenantsCommunsAuxRessources(*Base, k, TypeDateEffet::MakeAnnuel, std::span(&prof, 1), A(3)),
        TCardinalDynArray{parProf});
    EXPECT_TRUE(
        GenantsCommunsAuxRessources(*Base, k, TypeDateEffet::MakeAnnuel, {}, A(3)).isEmpty());
}

// --- the obstacles cycle by cycle in one pass ---

bool AvecGenants(Obs AObstacles) {
    // Keeps the kinds that mean that another course is in the way. An emplacement off the grid is
    // left out, as it is an obstacle without a course, and the random tests compare this answer
    // with sets of courses.
    return AObstacles.Contient(rasGenantsSimples) || AObstacles.Contient(rasGenantsCollectifs) ||
           AObstacles.Contient(rasGenantsFreres) ||
           AObstacles.Contient(rasGenantsAvecResiduIllicite);
}

// The teacher is taken on weeks 3 to 5. The room of two has one other user on weeks 10 and 12 but
// two on week 11, where the studied course would make a third. So x stands on 3 to 5 and only week
// 11 is uncertain.
TEST_F(Superposition, OnePassTellsTheCyclesEachObstacleStandsOn) {
    uint32_t t = 0, k = 0, x = 0, s = 0, y = 0, z = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        k = Etudie(G::Professeur, t);
        x = CoursPlace(1, 5, Semaines(3, 5));
        // Both courses are given the same period explicitly, so the weeks alone decide where they
        // meet.
        for (const uint32_t n : {k, x}) {
            TypeCours r = Base->XiCours->GetExistant(n);
            r.Periode = TypeGenrePeriode::SemaineAB;
            Base->XiCours->Modifier(n, r);
        }
        Lier(x, G::Professeur, t);
        // A room of two taken by two others on weeks 10 and 11: no single culprit there.
        s = SalleMultiple(2);
        Lier(k, G::Salle, s);
        y = CoursPlace(1, 5, Semaines(10, 11));
        Lier(y, G::Salle, s);
        z = CoursPlace(1, 5, Semaines(11, 12));
        Lier(z, G::Salle, s);
    });
    auto an = Analyseur(cAnalyseTavSemaine);
    TAnalyseurSuperposition::TGenantsParCycle parCycle;
    ASSERT_TRUE(an.ChercherGenantsParCycle(k, A(5), parCycle));
    // Only x has an entry: y and z each take one of two occurrences on weeks 10 and 12, which
    // leaves room for the studied course.
    ASSERT_EQ(parCycle.Genants.size(), 1u);
    EXPECT_EQ(parCycle.Genants.at(x), Semaines(3, 5));
    EXPECT_EQ(parCycle.Incertains, Semaines(11, 11));
    EXPECT_EQ(parCycle.GenantsDuCycle(4).GetItems(), QList<uint32_t>{x});
    EXPECT_TRUE(parCycle.GenantsDuCycle(6).IsEmpty());
    // The uncertain cycle is one a search on it alone finds collective.
    TypePlaceEtDuree onze = A(5);
    // Narrowing the domain to one week turns the plain search into a check of a single cycle; the
    // random test below relies on the same device.
    onze.Domaine = Semaines(11, 11);
    EXPECT_TRUE(an.ChercherGenants(k, onze, {}).Contient(rasGenantsCollectifs));

    // No pass for a child laid through its father of weeks A and B on the annual timetable.
    uint32_t pere = 0, fils = 0;
    Construire([&] {
        pere = Pere(1, Toutes);
        fils = Fils(pere, TypeGenrePeriode::SemaineA, 0, 1);
    });
    // A false return means that the caller must search cycle by cycle. The result was filled by
    // the earlier call, and the next line shows that a refusal empties it, so no old obstacle can
    // be read by mistake.
    EXPECT_FALSE(Analyseur().ChercherGenantsParCycle(fils, A(5), parCycle));
    EXPECT_TRUE(parCycle.EstVide());
    (void)y;
    (void)z;
}

// A school drawn at random: teachers, rooms of one and two occurrences, a room group,
// classes with their halves, courses over drawn weeks, history courses, substitutes of
// normal courses on some weeks, cancellations and fathers with children. On both timetables
// and every course, the one pass gives, on each cycle it answers, what a search on that
// cycle alone finds.
TEST_F(Superposition, OnePassAnswersAsASearchOnEachCycleOfADrawnSchool) {
    // The fixed seed makes a failure repeatable on the same build. Each draw moves the generator
    // on, so adding or removing one changes the rest of the school and may shift the counts
    // checked at the end. The argument of tirer must not be 0, as it is used as a modulus.
    std::mt19937 alea(121);
    const auto tirer = [&](uint32_t AMax) { return uint32_t(alea() % AMax); };
    const uint32_t places = Base->ParametresGrille->GetPlacesParCycle();
    const TypeGenrePeriode periodes[] = {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineA,
                                         TypeGenrePeriode::SemaineB};
    // Four shapes, equally likely: the whole year, one half by alternate weeks, an interval, or
    // weeks 1 to 18. The interval starts between 1 and 30 and ends at 35 at the latest: from 30,
    // tirer(6) adds 0 to 5.
    const auto semaines = [&] {
        switch (tirer(4)) {
        case 0: return Toutes;
        case 1: return Toutes * Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
        case 2: {
            const uint32_t debut = 1 + tirer(30);
            return Semaines(debut, debut + tirer(36 - debut));
        }
        default: return Semaines(1, 18);
        }
    };
    Construire([&] {
        std::vector<std::pair<G, uint32_t>> ressources;
        for (int i = 0; i < 5; ++i)
            ressources.emplace_back(G::Professeur, Prof(QStringLiteral("P%1").arg(i)));
        for (int i = 0; i < 3; ++i)
            ressources.emplace_back(G::Salle, Salle(QStringLiteral("R%1").arg(i)));
        ressources.emplace_back(G::Salle, SalleMultiple(2));
        // The group of three occurrences is linked to two rooms, and all of them go into the pool.
        // A course may thus hold the group while another holds one of its rooms, so clashes also
        // arise between different resources.
        const uint32_t groupe = SalleMultiple(3);
        for (int i = 0; i < 2; ++i) {
            const uint32_t salle = Salle(QStringLiteral("G%1").arg(i));
            Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, salle, 1});
            ressources.emplace_back(G::Salle, salle);
        }
        ressources.emplace_back(G::Salle, groupe);
        for (int i = 0; i < 2; ++i) {
            // The class and its two halves are drawn separately, so a course for the whole class
            // can meet one for a half.
            const uint32_t classe = Classe(QStringLiteral("C%1").arg(i));
            ressources.emplace_back(G::Classe, classe);
            ressources.emplace_back(G::PartieDivision,
                                    Partie(classe, QStringLiteral("M%1").arg(i)));
            ressources.emplace_back(G::PartieDivision,
                                    Partie(classe, QStringLiteral("N%1").arg(i)));
        }
        std::vector<uint32_t> normaux;
        for (int i = 0; i < 150; ++i) {
            const uint32_t duree = 1 + tirer(2);
            // Places are drawn on two days at most, to crowd 150 courses together and get many
            // clashes. The last start allowed is Ppj - duree, so a course of two places does not
            // run past its day.
            const uint32_t place = tirer(std::min(places / Ppj, 2u)) * Ppj + tirer(Ppj - duree + 1);
            const TypeDomaine domaine = semaines();
            const uint32_t statut = tirer(10);
            const uint32_t c = CreerCours(*Base, domaine, [&](TypeCours &r) {
                // One draw in ten gives a history course, one in ten a substitute, and the other
                // eight a normal course.
                r.StatutCours = statut == 0   ? EnseignementHistorique
                                : statut == 1 ? EnseignementRemplacement
                                              : EnseignementNormal;
                r.Duree = duree;
                r.Place = place;
                r.DomaineCours = domaine;
                r.Etat = tirer(8) == 0 ? Impose : Pose;
                r.Periode = periodes[tirer(3)];
            });
            const uint32_t premiere = tirer(uint32_t(ressources.size()));
            // The pool holds 18 resources, and a second one is taken five positions further, so a
            // course does not get the same resource twice. A pool whose size divides 5 would break
            // this.
            for (uint32_t j = 0, n = 1 + tirer(2); j < n; ++j) {
                const auto &[g, r] = ressources[(premiere + j * 5) % ressources.size()];
                Lier(c, g, r, tirer(4) == 0 ? Semaines(1, 20) : DomainePlein);
            }
            if (statut >= 2) normaux.push_back(c);
            // A substitute replaces a normal course already drawn, on weeks drawn apart from its
            // own. The test on the list is needed, since the first courses may be substitutes and
            // drawing among none would divide by zero.
            if (statut == 1 && !normaux.empty())
                SubstituerCours(*Base, normaux[tirer(uint32_t(normaux.size()))], c, semaines());
            // The cancellation covers weeks 5 to 9 only, so the same course is an obstacle on some
            // cycles and not on others in the week timetable.
            if (statut >= 2 && tirer(6) == 0) AnnulerCours(*Base, c, cacManuelle, Semaines(5, 9));
        }
        // Both fathers start on the same place, the first of the second day, so that their
        // children can clash with each other as well as with the simple courses.
        PeresQEtAB([&] { return Ppj; },
                   [&](uint32_t AFils) {
                       const auto &[g, r] = ressources[tirer(uint32_t(ressources.size()))];
                       Lier(AFils, g, r);
                   });
    });

    int compares = 0, avecGenants = 0, incertains = 0, sansPasse = 0;
    for (const TypeModeAnalyseSuperposition mode : {cAnalyseNormauxTavAnnuel, cAnalyseTavSemaine}) {
        TAnalyseurSuperposition an(*Base, TypeDateEffet::MakeAnnuel, mode,
                                   mode == cAnalyseTavSemaine ? cAnnulationsModeNormal
                                                              : cAnnulationsModeMemePlace);
        for (const uint32_t n : Base->XiCours->TousLesNumeros()) {
            const TypeCours &c = Base->XiCours->GetExistant(n);
            const TypeEtatCours etat = Base->XiCours->GetEtat(n);
            // Fathers are left out here, as are courses without a place, which have no emplacement
            // of their own to test.
            if (c.Parente == CoursPere || (etat != Pose && etat != Impose)) continue;
            const TypePlaceEtDuree e = TypePlaceEtDuree::Create(Base->XiCours->GetPlace(n), c.Duree,
                                                                c.Periode, c.DomaineCours * Toutes);
            TAnalyseurSuperposition::TGenantsParCycle parCycle;
            // A refusal is a valid answer and not a failure. It is counted, so that the end of the
            // test can show that the case did occur.
            if (!an.ChercherGenantsParCycle(n, e, parCycle)) {
                ++sansPasse;
                continue;
            }
            for (uint32_t cycle = 1; cycle <= 36; ++cycle) {
                if (!e.Domaine.Contient(cycle)) continue;
                // The pass gives no answer on these cycles, so there is nothing to compare; they
                // are counted and passed over.
                if (parCycle.Incertains.Contient(cycle)) {
                    ++incertains;
                    continue;
                }
                TypePlaceEtDuree un = e;
                un.Domaine = Semaines(cycle, cycle);
                const Obs o = an.ChercherGenants(n, un, {});
                const TypeEnsembleCardinal attendus = parCycle.GenantsDuCycle(cycle);
                TypeEnsembleCardinal trouves;
                // Must come after the search on this one cycle, since it reads the result of the
                // last search.
                an.GetGenantsSimples(trouves);
                EXPECT_EQ(trouves.GetItems(), attendus.GetItems())
                    << "course " << n << " cycle " << cycle << " mode " << int(mode);
                // This catches what the comparison of lists cannot: a collective obstacle blames
                // no course, so both lists would be empty, and only the flags reveal a cycle that
                // the pass should have called uncertain.
                EXPECT_EQ(AvecGenants(o), !attendus.IsEmpty())
                    << "course " << n << " cycle " << cycle << " mode " << int(mode);
                // The course actually studied is compared only where there is an obstacle; without
                // one, the two sides are not required to agree on it.
                if (!attendus.IsEmpty()) {
                    EXPECT_EQ(an.CoursEtudieEnDernier(), parCycle.CoursEtudie) << n;
                }
                ++compares;
                avecGenants += !attendus.IsEmpty();
            }
        }
    }
    // The draw holds obstacles on many cycles, uncertain cycles and courses without a pass.
    EXPECT_GT(compares, 2000);
    // These minima keep the test from passing on nothing: had the draw produced no clash, the
    // expectations above would hold without having checked anything.
    EXPECT_GT(avecGenants, 200);
    EXPECT_GT(incertains, 0);
    EXPECT_GT(sansPasse, 0) << compares << " " << avecGenants << " " << incertains;
}

// Whether anything can stand in the way, against the search itself, on a drawn school spread
// over the whole grid: teachers, rooms of one, two and three occurrences with a room group,
// classes with their halves, history and substitute courses, cancellations, courses of one
// or two places, some not placed, fathers with children; every course, fathers included, on
// the three analyses, before and after courses move, lengthen and gain relations. Where no
// obstacle is possible the search finds none, on the whole emplacement or on one cycle.
TEST_F(Superposition, NoObstaclePossibleMeansTheSearchFindsNone) {
    std::mt19937 alea(2026);
    const auto tirer = [&](uint32_t AMax) { return uint32_t(alea() % AMax); };
    const uint32_t places = Base->ParametresGrille->GetPlacesParCycle();
    const uint32_t jours = places / Ppj;
    // Three days at least are needed for the courses to spread out and leave some of them without
    // neighbours. The other random test does the opposite and crowds two days.
    ASSERT_GE(jours, 3u);
    std::vector<std::pair<G, uint32_t>> ressources;
    std::vector<uint32_t> cours;
    // Captures the pool by reference while it is still empty, so it may only be called once
    // Construire has filled it. One link in three covers a shorter stretch, from a week between 1
    // and 10 up to week 20.
    const auto lier = [&](uint32_t ACours) {
        const auto &[g, r] = ressources[tirer(uint32_t(ressources.size()))];
        Lier(ACours, g, r, tirer(3) == 0 ? Semaines(1 + tirer(10), 20) : DomainePlein);
    };
    Construire([&] {
        for (int i = 0; i < 4; ++i)
            ressources.emplace_back(G::Professeur, Prof(QStringLiteral("P%1").arg(i)));
        for (int i = 0; i < 2; ++i)
            ressources.emplace_back(G::Salle, Salle(QStringLiteral("R%1").arg(i)));
        ressources.emplace_back(G::Salle, SalleMultiple(2));
        const uint32_t groupe = SalleMultiple(3);
        const uint32_t salle = Salle(QStringLiteral("G0"));
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, salle, 1});
        ressources.emplace_back(G::Salle, salle);
        ressources.emplace_back(G::Salle, groupe);
        const uint32_t classe = Classe(QStringLiteral("C0"));
        ressources.emplace_back(G::Classe, classe);
        ressources.emplace_back(G::PartieDivision, Partie(classe, QStringLiteral("M0")));
        ressources.emplace_back(G::PartieDivision, Partie(classe, QStringLiteral("N0")));
        std::vector<uint32_t> normaux;
        for (int i = 0; i < 70; ++i) {
            const uint32_t duree = 1 + tirer(2);
            const uint32_t statut = tirer(10);
            const uint32_t c = CreerCours(*Base, Toutes, [&](TypeCours &r) {
                r.StatutCours = statut == 0   ? EnseignementHistorique
                                : statut == 1 ? EnseignementRemplacement
                                              : EnseignementNormal;
                r.Duree = duree;
                r.Place = tirer(jours) * Ppj + tirer(Ppj - duree + 1);
                r.DomaineCours = tirer(3) == 0 ? Semaines(1, 18) : Toutes;
                // One course in eight is not placed though it keeps its drawn Place, and among the
                // others one in six is locked. The unplaced ones are studied too but should not
                // get in the way of others.
                r.Etat = tirer(8) == 0 ? APoser : tirer(6) == 0 ? Impose : Pose;
            });
            for (uint32_t j = 0, n = 1 + tirer(2); j < n; ++j) lier(c);
            cours.push_back(c);
            if (statut >= 2) normaux.push_back(c);
            if (statut == 1 && !normaux.empty())
                SubstituerCours(*Base, normaux[tirer(uint32_t(normaux.size()))], c, Toutes);
            if (statut >= 2 && tirer(6) == 0) AnnulerCours(*Base, c, cacManuelle, Semaines(5, 9));
        }
        // Fathers and children both join the list of courses to study.
        for (const uint32_t c : PeresQEtAB([&] { return tirer(jours) * Ppj; }, lier))
            cours.push_back(c);
    });

    int sansGenant = 0, possibles = 0, epargnes = 0;
    // Courses told to be ignored: with all the simple obstacles that are no one's child, then
    // all of them but one, a false answer means the search finds none but them, and no
    // brother.
    const auto ignoresContreRecherche = [&](TAnalyseurSuperposition &AAn, uint32_t ACours,
                                            const TypePlaceEtDuree &AE, const char *AEtape,
                                            TypeModeAnalyseSuperposition AMode) {
        (void)AAn.ChercherGenants(ACours, AE, {});
        // The obstacles come from a search made just before. Children are kept out of the set to
        // ignore, and if nothing is left, as with a purely collective obstacle, there is nothing
        // to try.
        TypeEnsembleCardinal simples, ignores;
        AAn.GetGenantsSimples(simples);
        for (const uint32_t x : simples)
            if (Base->XiCours->GetExistant(x).Parente != CoursFils) ignores.Add(x);
        if (ignores.IsEmpty()) return;
        TypeEnsembleCardinal moinsUn = ignores;
        // With one obstacle only, this set becomes empty, and the call then amounts to ignoring
        // nobody. With several, one real obstacle remains, so a false answer should be
        // contradicted by the search.
        moinsUn.Remove(*ignores.begin());
        const TypeEnsembleCardinal essais[] = {ignores, moinsUn};
        for (const TypeEnsembleCardinal &essai : essais) {
            // Only a false answer is a promise. A true one merely says that the full search is
            // worth making, so it is not checked.
            if (AAn.GenantsPossibles(ACours, AE, &essai)) continue;
            ++epargnes;
            // The search knows nothing of the courses to ignore, so it reports them as usual, and
            // they are taken out of its result before it is judged.
            const Obs o = AAn.ChercherGenants(ACours, AE, {});
            TypeEnsembleCardinal restants;
            AAn.GetGenantsSimples(restants);
            restants.Remove(essai);
            EXPECT_TRUE(restants.IsEmpty())
                << AEtape << ": course " << ACours << " mode " << int(AMode);
            EXPECT_FALSE(o.Contient(rasGenantsFreres))
                << AEtape << ": course " << ACours << " mode " << int(AMode);
        }
    };
    const auto comparer = [&](const char *AEtape) {
        for (const TypeModeAnalyseSuperposition mode :
             {cAnalyseNormauxTavAnnuel, cAnalyseTavSemaine, cAnalyseNouvellesSuperpositions}) {
            // A new analyser is made for each mode and each call, so the stage after the moves
            // does not start with anything kept from the first one.
            TAnalyseurSuperposition an(*Base, TypeDateEffet::MakeAnnuel, mode,
                                       mode == cAnalyseNormauxTavAnnuel ? cAnnulationsModeMemePlace
                                                                        : cAnnulationsModeNormal);
            for (const uint32_t n : cours) {
                const TypeCours &c = Base->XiCours->GetExistant(n);
                const TypeEtatCours etat = Base->XiCours->GetEtat(n);
                // A course that is not placed has no place in the timetable, so the one left in
                // its row is used. Such courses thus go through the check at a definite position
                // as well.
                const uint32_t place =
                    etat == Pose || etat == Impose ? Base->XiCours->GetPlace(n) : c.Place;
                const TypePlaceEtDuree e =
                    TypePlaceEtDuree::Create(place, c.Duree, c.Periode, c.DomaineCours * Toutes);
                // The check errs on one side only: it may announce a possible obstacle where the
                // search finds none, but not the reverse. The courses it lets through are those
                // searched below.
                if (an.GenantsPossibles(n, e)) {
                    ++possibles;
                    ignoresContreRecherche(an, n, e, AEtape, mode);
                    continue;
                }
                ++sansGenant;
                // The whole emplacement, then one of its cycles.
                std::vector<uint32_t> cycles;
                for (uint32_t k = 1; k <= 36; ++k)
                    if (e.Domaine.Contient(k)) cycles.push_back(k);
                // Here 0 stands for the whole emplacement, as weeks start at 1. Without any week
                // the second value is 0 too and the whole is searched twice, which also avoids
                // drawing from an empty list.
                for (const uint32_t cycle :
                     {0u, cycles.empty() ? 0u : cycles[tirer(uint32_t(cycles.size()))]}) {
                    TypePlaceEtDuree un = e;
                    if (cycle != 0) un.Domaine = Semaines(cycle, cycle);
                    const Obs o = an.ChercherGenants(n, un, {});
                    TypeEnsembleCardinal simples;
                    an.GetGenantsSimples(simples);
                    // The flags are tested as well as the list, because a collective obstacle
                    // leaves the list empty.
                    EXPECT_FALSE(AvecGenants(o)) << AEtape << ": course " << n << " cycle " << cycle
                                                 << " mode " << int(mode);
                    EXPECT_TRUE(simples.IsEmpty()) << AEtape << ": course " << n << " cycle "
                                                   << cycle << " mode " << int(mode);
                }
            }
        }
    };
    comparer("drawn");
    // Twelve draws, not twelve changes: a child is passed over, as its position depends on its
    // father, and the same course may come up more than once.
    for (int k = 0; k < 12; ++k) {
        const uint32_t n = cours[tirer(uint32_t(cours.size()))];
        TypeCours r = Base->XiCours->GetExistant(n);
        if (r.Parente == CoursFils) continue;
        // The last start is Ppj - 3, so even two places end within the day. Ppj is at least 4,
        // checked in SetUp, so the modulus is 2 or more.
        r.Place = tirer(jours) * Ppj + tirer(Ppj - 2);
        // A father keeps two places, the extent of its children at offsets 0 and 1; a shorter one
        // would leave the second child outside it.
        r.Duree = r.Parente == CoursPere ? 2 : 1 + tirer(2);
        r.Etat = tirer(4) == 0 ? APoser : Pose;
        Base->XiCours->Modifier(n, r);
        // Only simple courses gain a resource, since those of a father are carried by its
        // children.
        if (r.Parente == CoursSimple) lier(n);
    }
    // The second round shows that the quick answer follows the rows as changed. A check still
    // relying on the former places would announce no obstacle where the search now finds one.
    comparer("moved");
    // The three counts add up both rounds and all modes. Both answers of the check must have come
    // up often, and so must the case with ignored courses, or the expectations above would prove
    // little.
    EXPECT_GT(sansGenant, 50) << possibles;
    EXPECT_GT(possibles, 50) << sansGenant;
    EXPECT_GT(epargnes, 20) << possibles;
}

} // namespace
