/*
 * These tests check TCoursPermutables, which gathers the courses that can exchange places with a
 * source course and keeps diagnostics for both directions of the swap. Targets are either added by
 * hand after Ouvrir, or sought by one of two builders, one for substitute swaps and one for
 * lasting swaps. The builders try moves through the course services, so the tests take a snapshot
 * with Instantane and require the same tables afterwards, including when a service raises. Faux
 * stands in for those services: it logs its calls in Appels and raises in the operation named by
 * LeverDans.
 */
#include "calc/analyse/PermutationCours.h"

#include "calc/analyse/EcoleAnalyseEssai.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/parametres/ParametresConfiguration.h"

namespace {

using P = TypeGenrePeriode;

struct PermutationCours : TEcoleAnalyseEssai {
    // CoursPlace is given no week kind, so the course is created first and its record then
    // rewritten with the one wanted.
    uint32_t Cible(uint32_t APlace, uint32_t ADuree, P APeriode) {
        const uint32_t c = CoursPlace(ADuree, APlace, Toutes);
        TypeCours r = Base->XiCours->GetExistant(c);
        r.Periode = APeriode;
        Base->XiCours->Modifier(c, r);
        return c;
    }
    // A source of teacher A at place 0 and a target of teacher B at place 2, of one class.
    struct TypePaire {
        // Field order matters: the tests unpack the pair as [a, b, s, t], and all four are plain
        // numbers, so a reordering would compile and mix up teachers and courses.
        uint32_t ProfSource = 0, ProfCible = 0, Source = 0, Cible = 0;
    };
    TypePaire Paire() {
        TypePaire p;
        Construire([&] {
            p.ProfSource = Prof(u"A"_s);
            p.ProfCible = Prof(u"B"_s);
            const uint32_t k = Classe(u"K"_s);
            p.Source = Place(0, {{G::Professeur, p.ProfSource}, {G::Classe, k}});
            p.Cible = Place(2, {{G::Professeur, p.ProfCible}, {G::Classe, k}});
        });
        return p;
    }
};

// As soon as either argument is SemaineAB the first one is returned: (AB, A) gives AB and (A, AB)
// gives A. The function is therefore not symmetric, and swapping its arguments changes the result.
TEST(Combiner, TheSecondWeekKindUnlessOneIsBothWeeks) {
    EXPECT_EQ(Combiner(P::SemaineB, P::SemaineA), P::SemaineA);
    EXPECT_EQ(Combiner(P::SemaineA, P::SemaineB), P::SemaineB);
    EXPECT_EQ(Combiner(P::SemaineAB, P::SemaineA), P::SemaineAB);
    EXPECT_EQ(Combiner(P::SemaineA, P::SemaineAB), P::SemaineA);
}

TEST_F(PermutationCours, TargetsThatTheSourceWouldRunIntoAreSuperposed) {
    const struct {
        const char *Nom;
        uint32_t DureeSource;
        P PeriodeSource;
        uint32_t Place1, Duree1;
        P Periode1;
        uint32_t Place2;
        P Periode2;
        // Superpose1 means that the source, laid at the first target's place, would meet the
        // second target, and Superpose2 the reverse. With a source of length 2 and targets at 2
        // and 3, it covers 2 and 3 at the first place and hits the second target, but covers 3 and
        // 4 at the second place and misses the first.
        bool Superpose1, Superpose2;
    } cas[] = {
        {"same place", 1, P::SemaineAB, 2, 1, P::SemaineAB, 2, P::SemaineAB, true, true},
        {"the source's length reaches the next", 2, P::SemaineAB, 2, 1, P::SemaineAB, 3,
         P::SemaineAB, true, false},
        // Only the second: the source laid at the first target's place does not reach it.
        {"a long first target", 1, P::SemaineAB, 2, 2, P::SemaineAB, 3, P::SemaineAB, false, true},
        {"side by side", 1, P::SemaineAB, 2, 1, P::SemaineAB, 3, P::SemaineAB, false, false},
        {"week B source, two week A targets", 1, P::SemaineB, 2, 1, P::SemaineA, 2, P::SemaineA,
         true, true},
        {"week A and week B targets", 1, P::SemaineB, 2, 1, P::SemaineA, 2, P::SemaineB, false,
         false},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Nom);
        uint32_t s = 0, t1 = 0, t2 = 0;
        Construire([&] {
            s = Cible(0, k.DureeSource, k.PeriodeSource);
            t1 = Cible(k.Place1, k.Duree1, k.Periode1);
            t2 = Cible(k.Place2, 1, k.Periode2);
        });
        TCoursPermutables permutables(*Base);
        // The table of targets must be opened for a source before anything can be added to it.
        permutables.Ouvrir(s, Toutes);
        ASSERT_NE(permutables.AjouterCoursPermutable(t1, s, Toutes), 0u);
        ASSERT_NE(permutables.AjouterCoursPermutable(t2, s, Toutes), 0u);
        // A target already in the table is refused with 0, and the final list holds it once.
        EXPECT_EQ(permutables.AjouterCoursPermutable(t2, s, Toutes), 0u);
        EXPECT_EQ(permutables.EstCoursNumeroPermutable(t1), !k.Superpose1);
        EXPECT_EQ(permutables.EstCoursNumeroPermutable(t2), !k.Superpose2);
        // Superposed targets added by hand stay in the list; only EstCoursNumeroPermutable reports
        // them as unusable.
        EXPECT_EQ(permutables.NumerosCibles(), (TCardinalDynArray{t1, t2}));
    }
}

TEST_F(PermutationCours, ChildCouncilUnplacedAndTheSourcesOwnCoursesAreNeverTargets) {
    uint32_t s = 0, fils = 0, conseil = 0, aPoser = 0, enfantDeSource = 0, horsDomaine = 0;
    Construire([&] {
        s = Cible(0, 1, P::SemaineAB);
        fils = Fils(Pere(1, Toutes), P::SemaineAB, 2, 1);
        conseil = Cible(3, 1, P::SemaineAB);
        TypeCours r = Base->XiCours->GetExistant(conseil);
        r.StatutCours = ConseilDeClasse;
        Base->XiCours->Modifier(conseil, r);
        aPoser = Cours(1, Toutes);
        enfantDeSource = Cible(4, 1, P::SemaineAB);
        r = Base->XiCours->GetExistant(enfantDeSource);
        // Apart from this parent link the course is an ordinary placed one, so the link alone must
        // exclude it.
        r.NumeroCoursPere = s;
        Base->XiCours->Modifier(enfantDeSource, r);
        // Placed like a valid target but held only in weeks 20 to 36, so it is refused because the
        // search covers weeks 1 to 10.
        horsDomaine = CreerCours(*Base, Semaines(20, 36), [](TypeCours &c) {
            c.Place = 5;
            c.Etat = Pose;
        });
    });
    TCoursPermutables permutables(*Base);
    EXPECT_EQ(permutables.AjouterCoursPermutable(conseil, s, Toutes), 0u) << "no table";
    permutables.Ouvrir(s, Semaines(1, 10));
    for (uint32_t c : {fils, conseil, aPoser, enfantDeSource, horsDomaine, 999u}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(permutables.AjouterCoursPermutable(c, s, Semaines(1, 10)), 0u);
    }
    EXPECT_TRUE(permutables.NumerosCibles().isEmpty());
    // Both flags start as true, so the check passes only if GetSansSalle writes false for a course
    // that is not a target.
    bool sansSalleSource = true, sansSalleCible = true;
    permutables.GetSansSalle(conseil, sansSalleSource, sansSalleCible);
    EXPECT_FALSE(sansSalleSource || sansSalleCible);
}

TEST_F(PermutationCours, ASubstituteSwapKeepsBothDirectionsAndLeavesTheBaseAsItWas) {
    const auto [a, b, s, t] = Paire();
    const auto avant = Instantane();
    TCoursPermutables permutables(*Base);
    EXPECT_EQ(permutables.ConstruireCoursSubstitutsPermutables(G::Professeur, a, s, 0, Toutes),
              TCardinalDynArray{t});
    EXPECT_EQ(Instantane(), avant);
    EXPECT_EQ(permutables.NumerosCibles(), TCardinalDynArray{t});
    // Seeded with a value so that EstVide tests what the call wrote and not a default-constructed
    // set.
    TypeDiagnostics origine{DiagAucun}, cible{DiagAucun};
    EXPECT_TRUE(permutables.EstCoursNumeroPermutable(t, origine, cible));
    EXPECT_TRUE(origine.EstVide() && cible.EstVide());
    TDiagnostics *diagsOrigine = nullptr, *diagsCible = nullptr;
    // This overload hands out the detailed diagnostics, one object per direction, since a source
    // exists and both courses move.
    EXPECT_TRUE(permutables.EstCoursNumeroPermutable(t, diagsOrigine, diagsCible));
    EXPECT_TRUE(diagsOrigine && diagsCible);
    EXPECT_TRUE(Faux->Appels.contains(u"PermuterSubstituts %1"_s.arg(s)));

    // Without a source, the courses of the resource that can take the place; the target is
    // moved there by the substitute service alone.
    EXPECT_EQ(permutables.ConstruireCoursSubstitutsPermutables(G::Professeur, b, 0, 1, Toutes),
              TCardinalDynArray{t});
    EXPECT_EQ(Instantane(), avant);
    EXPECT_TRUE(permutables.EstCoursNumeroPermutable(t, diagsOrigine, diagsCible));
    // Both pointers were set by the earlier query, so a null diagsOrigine shows that the call
    // resets it: with no source there is only the target's direction to describe.
    EXPECT_TRUE(!diagsOrigine && diagsCible);
    EXPECT_TRUE(Faux->Appels.contains(u"ModifierRessourceSubstitut %1"_s.arg(t)));

    permutables.FermerCoursPermutables();
    EXPECT_FALSE(permutables.EstCoursNumeroPermutable(t));
    EXPECT_EQ(permutables.NoCoursSource(), 0u);
}

TEST_F(PermutationCours, ASourceStoppedOnlyByARoomMustDropIt) {
    uint32_t a = 0, s = 0, t = 0;
    Construire([&] {
        a = Prof(u"A"_s);
        const uint32_t b = Prof(u"B"_s), e = Prof(u"E"_s), k = Classe(u"K"_s), r = Salle(u"R"_s);
        s = Place(0, {{G::Professeur, a}, {G::Classe, k}, {G::Salle, r}});
        t = Place(1, {{G::Professeur, b}, {G::Classe, k}});
        // This course holds room R at the place the source would move to. Class K is no obstacle
        // there, because t leaves that place in the swap, so the room is the only thing stopping
        // the source.
        Place(1, {{G::Professeur, e}, {G::Salle, r}});
    });
    TCoursPermutables permutables(*Base);
    EXPECT_EQ(permutables.ConstruireCoursSubstitutsPermutables(G::Professeur, a, s, 0, Toutes),
              TCardinalDynArray{t});
    TypeDiagnostics origine, cible;
    EXPECT_TRUE(permutables.EstCoursNumeroPermutable(t, origine, cible));
    EXPECT_EQ(origine, TypeDiagnostics{DiagProblemeSurSalle});
    // Each flag starts at the opposite of its expected value. Only the source has to give up its
    // room, as t uses none.
    bool sansSalleSource = false, sansSalleCible = true;
    permutables.GetSansSalle(t, sansSalleSource, sansSalleCible);
    EXPECT_TRUE(sansSalleSource);
    EXPECT_FALSE(sansSalleCible);
}

TEST_F(PermutationCours, OnADomainTouchingALockedCycleNothingIsSought) {
    const auto [a, b, s, t] = Paire();
    // Week 3 alone is locked, yet it rules out the whole of Toutes. The search over weeks 4 to 36
    // further down avoids it and finds a target.
    Construire([&] { Base->ParametresConfiguration->SetDomaineVerrouCycles(Semaines(3, 3)); });
    TCoursPermutables permutables(*Base);
    EXPECT_TRUE(
        permutables.ConstruireCoursSubstitutsPermutables(G::Professeur, a, s, 0, Toutes).isEmpty());
    EXPECT_TRUE(permutables.NumerosCibles().isEmpty());
    // The refusal comes before any service is called, not after an attempt that is undone.
    EXPECT_TRUE(Faux->Appels.isEmpty());
    EXPECT_FALSE(
        permutables.ConstruireCoursSubstitutsPermutables(G::Professeur, a, s, 0, Semaines(4, 36))
            .isEmpty());
}

TEST_F(PermutationCours, ARaiseInsideTheSubstituteServiceLeavesTheTablesAsTheyWere) {
    const auto [a, b, s, t] = Paire();
    const auto avant = Instantane();
    for (const QString &operation : {u"PermuterSubstituts"_s, u"AnnulerCours"_s}) {
        SCOPED_TRACE(operation.toStdString());
        // Each round makes the fake raise in a different operation, so the tables must be restored
        // from more than one stage of the attempt.
        Faux->LeverDans = operation;
        TCoursPermutables permutables(*Base);
        EXPECT_THROW(
            permutables.ConstruireCoursSubstitutsPermutables(G::Professeur, a, s, 0, Toutes),
            EEtapeRefusee);
        // Shows that the named operation was really reached; a test that never got there would
        // prove nothing about restoring.
        EXPECT_FALSE(Faux->Appels.filter(operation).isEmpty());
        // The object is still alive here, so the tables are put back while the exception leaves
        // the builder, without waiting for a destructor.
        EXPECT_EQ(Instantane(), avant);
    }
}

// Swaps for good: the annual constraint set of the base decides.
struct PermutationNormale : PermutationCours {
    // Filled by AvecSource, which has to run before Source, A, K or R are used; a test that skips
    // it finds them at 0.
    uint32_t A = 0, K = 0, R = 0, Source = 0;
    void Ouvrir() {
        OuvrirCalcul();
        OuvrirContraintesCoursDeBase(*Base, nullptr);
    }
    // The source: teacher A, class K and room R at place 0.
    void AvecSource(const std::function<void()> &AReste) {
        // AReste runs in the same construction, after the source exists, so it can refer to A, K
        // and R. The constraint set is opened only once all courses have been created.
        Construire([&] {
            A = Prof(u"A"_s);
            K = Classe(u"K"_s);
            R = Salle(u"R"_s);
            Source = Place(0, {{G::Professeur, A}, {G::Classe, K}, {G::Salle, R}});
            AReste();
        });
        Ouvrir();
    }
    // Declaring this overload hides the inherited Construire, hence the using-declaration below.
    // When AAvecSource is false, 0 is passed as the source number.
    void Construire(TCoursPermutables &APermutables, G AGenre, uint32_t ARessource,
                    bool AAvecSource = true) {
        TypeInfoGrilleCalcul d;
        Base->ParametresGrille->GetDimensions(d);
        // Sized from the base's own grid and used for this single call; the tests read their
        // results from APermutables instead.
        TValeursPlaces valeurs(d);
        APermutables.ConstruireCoursPermutables(valeurs, AGenre, ARessource,
                                                AAvecSource ? Source : 0, P::SemaineAB, 1, Toutes);
    }
    using PermutationCours::Construire;
};

TEST_F(PermutationNormale, TheCandidatesAreTheCoursesOfTheResourcesSharingThePupils) {
    uint32_t deK = 0, deLaPartie = 0, autreClasse = 0, deLaSalle = 0;
    AvecSource([&] {
        const uint32_t partie = Partie(K, u"K1"_s);
        const uint32_t l = Classe(u"L"_s);
        deK = Place(2, {{G::Professeur, Prof(u"B"_s)}, {G::Classe, K}});
        deLaPartie = Place(3, {{G::Professeur, Prof(u"C"_s)}, {G::PartieDivision, partie}});
        autreClasse = Place(4, {{G::Professeur, Prof(u"D"_s)}, {G::Classe, l}});
        deLaSalle = Place(5, {{G::Professeur, Prof(u"E"_s)}, {G::Salle, R}});
    });
    const auto avant = Instantane();
    TCoursPermutables permutables(*Base);
    Construire(permutables, G::Classe, K);
    // The course of the part counts because its pupils belong to K. The course of class L is left
    // out, and so is the one sharing only room R with the source.
    EXPECT_EQ(permutables.NumerosCibles(), (TCardinalDynArray{deK, deLaPartie}));
    EXPECT_EQ(Instantane(), avant);
    TypeDiagnostics origine{DiagAucun}, cible{DiagAucun};
    EXPECT_TRUE(permutables.EstCoursNumeroPermutable(deK, origine, cible));
    // Unlike the substitute swap above, diagnostics may remain here as long as each belongs to the
    // set admitted for normal swaps.
    EXPECT_TRUE((origine - DiagnosticsAdmisNormal()).EstVide());
    EXPECT_TRUE((cible - DiagnosticsAdmisNormal()).EstVide());
    TDiagnostics *diagsOrigine = nullptr, *diagsCible = nullptr;
    EXPECT_TRUE(permutables.EstCoursNumeroPermutable(deK, diagsOrigine, diagsCible));
    EXPECT_TRUE(diagsOrigine && diagsCible);

    // A room brings its own courses.
    Construire(permutables, G::Salle, R);
    // Building again on the same object replaces the previous targets. The source uses R as well
    // but is not its own target.
    EXPECT_EQ(permutables.NumerosCibles(), (TCardinalDynArray{deLaSalle}));
    EXPECT_EQ(Instantane(), avant);

    // Without a source the targets are only tried at the place given; nothing else moves.
    Faux->Appels.clear();
    Construire(permutables, G::Classe, K, false);
    // With no source given, the course Source is simply another course of class K and becomes a
    // candidate.
    EXPECT_EQ(permutables.NumerosCibles(), (TCardinalDynArray{Source, deK, deLaPartie}));
    EXPECT_TRUE(Faux->Appels.filter(u"Placer"_s).isEmpty());
    EXPECT_EQ(Instantane(), avant);
}

TEST_F(PermutationNormale, ASourceStoppedOnlyByARoomMovesAsItsDuplicateWithoutIt) {
    uint32_t t = 0;
    AvecSource([&] {
        t = Place(2, {{G::Professeur, Prof(u"B"_s)}, {G::Classe, K}});
        // The room is taken at the target's place by a course of another class.
        Place(2, {{G::Professeur, Prof(u"E"_s)}, {G::Classe, Classe(u"L"_s)}, {G::Salle, R}});
    });
    const auto avant = Instantane();
    TCoursPermutables permutables(*Base);
    Construire(permutables, G::Classe, K);
    EXPECT_EQ(Instantane(), avant);
    TypeDiagnostics origine, cible;
    ASSERT_TRUE(permutables.EstCoursNumeroPermutable(t, origine, cible));
    EXPECT_TRUE(origine.Contient(DiagProblemeSurSalle));
    bool sansSalleSource = false, sansSalleCible = true;
    permutables.GetSansSalle(t, sansSalleSource, sansSalleCible);
    EXPECT_TRUE(sansSalleSource);
    EXPECT_FALSE(sansSalleCible);
    // The duplicate, made once, stood at the target's place instead of the source.
    const QStringList dupliques = Faux->Appels.filter(u"DupliquerUnique"_s);
    ASSERT_EQ(dupliques.size(), 1);
    // mid(15) removes the fifteen letters of DupliquerUnique and keeps the rest, so an entry
    // ending in " 12" becomes "Placer 12", the logged placement of that same duplicate.
    EXPECT_TRUE(Faux->Appels.contains(u"Placer"_s + dupliques[0].mid(15)));
    EXPECT_FALSE(Faux->Appels.contains(u"Placer %1"_s.arg(Source)));
}

TEST_F(PermutationNormale, OverlappingTargetsAreDroppedAndTheOthersKept) {
    uint32_t t1 = 0, t2 = 0, t3 = 0;
    AvecSource([&] {
        t1 = Place(2, {{G::Professeur, Prof(u"B"_s)}, {G::Classe, K}});
        // t1 and t2 share place 2, so the source moved to either one would run into the other,
        // while t3 stands alone at place 3.
        t2 = Place(2, {{G::Professeur, Prof(u"C"_s)}, {G::Classe, K}});
        t3 = Place(3, {{G::Professeur, Prof(u"D"_s)}, {G::Classe, K}});
    });
    TCoursPermutables permutables(*Base);
    Construire(permutables, G::Classe, K);
    EXPECT_FALSE(permutables.EstCoursNumeroPermutable(t1));
    EXPECT_FALSE(permutables.EstCoursNumeroPermutable(t2));
    // The builder removes superposed targets from the list itself, whereas those added one by one
    // remain listed.
    EXPECT_EQ(permutables.NumerosCibles(), TCardinalDynArray{t3});
}

TEST_F(PermutationNormale, ARaiseInsideTheCourseServiceLeavesTheTablesAsTheyWere) {
    AvecSource([&] {
        Place(2, {{G::Professeur, Prof(u"B"_s)}, {G::Classe, K}});
        // Taking room R at the target's place forces the source to move as a duplicate without it;
        // otherwise DupliquerUnique would not be reached and its round would fail.
        Place(2, {{G::Professeur, Prof(u"E"_s)}, {G::Classe, Classe(u"L"_s)}, {G::Salle, R}});
    });
    const auto avant = Instantane();
    for (const QString &operation : {u"DeposerCours"_s, u"DupliquerUnique"_s, u"Placer"_s}) {
        SCOPED_TRACE(operation.toStdString());
        Faux->LeverDans = operation;
        TCoursPermutables permutables(*Base);
        EXPECT_THROW(Construire(permutables, G::Classe, K), EEtapeRefusee);
        EXPECT_FALSE(Faux->Appels.filter(operation).isEmpty());
        EXPECT_EQ(Instantane(), avant);
        // After a raise no half-built list of targets may remain either.
        EXPECT_TRUE(permutables.NumerosCibles().isEmpty());
    }
}

TEST_F(PermutationNormale, HintsSumUpARoomInTheWayAndNeverShowWishes) {
    uint32_t s = 0, autre = 0, r = 0;
    Construire([&] {
        r = Salle(u"R"_s);
        s = Place(0, {{G::Salle, r}});
        autre = Place(1, {{G::Salle, r}});
        TypeCours c = Base->XiCours->GetExistant(autre);
        // Gives this course a site and leaves s as created, which is the one difference the checks
        // at place 4 depend on.
        c.NumeroSite = 1;
        Base->XiCours->Modifier(autre, c);
    });
    TDiagnostics d(*Base, Toutes);
    // The diagnostics are written by hand, and no table is opened: the hints come from the object
    // passed in. Place 3 gets an occupied room and a teacher's wish, place 4 a travel problem
    // between sites.
    d.AjouterPourRessource(G::Salle, r, Toutes, 3, DiagOccupe, true);
    d.AjouterPourRessource(G::Salle, r, Toutes, 4, DiagSitesIncompatiblesDureeTrajet, true);
    d.AjouterPourRessource(G::Professeur, 1, Toutes, 3, DiagVoeuRessource, true);
    TCoursPermutables permutables(*Base);
    const TypeDiagnostics salle{DiagProblemeSurSalle};
    // The exact equality checks two things at once: the occupied room is folded into the general
    // room problem, and the wish at the same place is absent. Passing true instead keeps the
    // detailed reason but still hides the wish.
    EXPECT_EQ(permutables.DiagnosticsPourHints(s, &d, P::SemaineAB, 3, false), salle);
    EXPECT_TRUE(
        permutables.DiagnosticsPourHints(s, &d, P::SemaineAB, 3, true).Contient(DiagOccupe));
    EXPECT_FALSE(
        permutables.DiagnosticsPourHints(s, &d, P::SemaineAB, 3, true).Contient(DiagVoeuRessource));
    // A site problem of the rooms counts as a room problem only for a course with a site.
    EXPECT_EQ(permutables.DiagnosticsPourHints(autre, &d, P::SemaineAB, 4, false), salle);
    EXPECT_TRUE(permutables.DiagnosticsPourHints(s, &d, P::SemaineAB, 4, false)
                    .Contient(DiagSitesIncompatiblesDureeTrajet));
    // An unknown course or missing diagnostics gives an empty set, so a caller gets no hint
    // instead of an error.
    EXPECT_TRUE(permutables.DiagnosticsPourHints(999, &d, P::SemaineAB, 3, false).EstVide());
    EXPECT_TRUE(permutables.DiagnosticsPourHints(s, nullptr, P::SemaineAB, 3, false).EstVide());
}

} // namespace
