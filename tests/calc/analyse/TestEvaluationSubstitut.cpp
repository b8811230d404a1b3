/*
 * Tests the search for courses that could swap places with a given source course. Each test places
 * a few courses with shared teachers, classes or rooms, runs the search, then reads the
 * diagnostics kept for a target. The search works by changing the tables for a while, so a
 * snapshot taken before is compared with one taken after, including when a service raises midway.
 * The two sets of diagnostics passed to it are the problems admitted for the source and for the
 * target; admitting a room problem allows a swap without the room.
 */
#include "calc/analyse/EvaluationSubstitut.h"

#include "calc/analyse/EcoleAnalyseEssai.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"

namespace {

struct EvaluationSubstitut : TEcoleAnalyseEssai {
    // Left empty, so no problem is admitted.
    TypeDiagnostics Aucun;
    const TypeDiagnostics SalleAdmise{DiagProblemeSurSalle};
};

// Only t passes. Each other course sets up one reason for refusal: its own teacher busy at the
// source's place, two courses in the way at once, or a start that differs from the place where the
// source would go.
TEST_F(EvaluationSubstitut, OnlyTheSoleCourseStartingWhereTheSourceWouldGoIsATarget) {
    uint32_t s = 0, t = 0, v = 0, y = 0;
    Construire([&] {
        const uint32_t a = Prof(u"A"_s), b = Prof(u"B"_s), c = Prof(u"C"_s), k = Classe(u"K"_s);
        s = Place(0, {{G::Professeur, a}, {G::Classe, k}});
        // Shares only the class with the source, so the source at place 2 meets this course and no
        // other.
        t = Place(2, {{G::Professeur, b}, {G::Classe, k}});
        // Free to take the source's place, except that its other teacher is busy there.
        v = Place(Ppj, {{G::Professeur, a}, {G::Professeur, c}});
        Place(0, {{G::Professeur, c}});
        // Two courses in the way at once.
        Place(Ppj + 1, {{G::Professeur, a}});
        Place(Ppj + 1, {{G::Classe, k}});
        // Starts before the only place where the source could meet it alone.
        y = Place(Ppj + 2, {{G::Classe, k}}, 2);
    });
    // Forbids the source the place where y starts. As y lasts two places, the source can still
    // meet it on the next one, but then the two would not start together.
    Faux->EvaluationEnPlus = [&](uint32_t ACours, TValeursPlaces &AValeurs, TDiagnostics *,
                                 TypeDomaine ADomaine) {
        if (ACours == s)
            AValeurs.InterdirePlace(ADomaine, int32_t(Ppj + 2), DiagIndisponibiliteCours,
                                    DiagnoPourCours);
    };
    // Compared again after the search, to show that what it cancelled or copied has been put back.
    const auto avant = Instantane();
    TInfosPermutables infos(*Base, Toutes);
    EXPECT_EQ(infos.ChercherPermutablesCours(s, Aucun, Aucun), TCardinalDynArray{t});
    EXPECT_EQ(Instantane(), avant);

    TDiagnostics *source = nullptr, *cible = nullptr;
    // Both flags start as true so that the call has to clear them.
    bool pbSalle = true, horsSalle = true;
    infos.GetDiagPermutable(t, source, cible, pbSalle, horsSalle);
    ASSERT_TRUE(source && cible);
    EXPECT_FALSE(pbSalle || horsSalle);
    // The source at the target's place meets the target's class, nothing else.
    EXPECT_EQ(source->GetDiagnosticsPlace(Toutes, 2), TypeDiagnostics{DiagOccupe});
    // The source has left place 0 in this evaluation, so the class they share no longer stands in
    // the target's way.
    EXPECT_TRUE(cible->GetDiagnosticsPlace(Toutes, 0).EstVide());
    // Two refused courses and a number that does not exist get the same answer: null pointers and
    // a cleared flag.
    for (uint32_t absent : {v, y, 999u}) {
        infos.GetDiagPermutable(absent, source, cible, pbSalle, horsSalle);
        EXPECT_TRUE(!source && !cible && !horsSalle);
    }
}

// At place 1 the source meets its class in one course and its room in another, which is one
// obstacle too many. Without its room just the class is left, so the swap becomes possible.
TEST_F(EvaluationSubstitut, ARoomOnlyInTheSourcesWayListsTheTargetAsNeedingTheSourceRoomless) {
    uint32_t s = 0, seulementSansSalle = 0, avecSalle = 0;
    Construire([&] {
        const uint32_t a = Prof(u"A"_s), b = Prof(u"B"_s), e = Prof(u"E"_s), k = Classe(u"K"_s),
                       r = Salle(u"R"_s);
        s = Place(0, {{G::Professeur, a}, {G::Classe, k}, {G::Salle, r}});
        seulementSansSalle = Place(1, {{G::Professeur, b}, {G::Classe, k}});
        Place(1, {{G::Professeur, e}, {G::Salle, r}});
        avecSalle = Place(2, {{G::Professeur, b}, {G::Classe, k}});
    });
    const auto avant = Instantane();
    TInfosPermutables infos(*Base, Toutes);
    EXPECT_EQ(infos.ChercherPermutablesCours(s, Aucun, Aucun), TCardinalDynArray{avecSalle});
    // The source's room problem is admitted here. The second search on the same object adds the
    // roomless target and still finds the one that needs no concession.
    EXPECT_EQ(infos.ChercherPermutablesCours(s, SalleAdmise, Aucun),
              (TCardinalDynArray{seulementSansSalle, avecSalle}));
    EXPECT_EQ(Instantane(), avant);

    TDiagnostics *source = nullptr, *cible = nullptr;
    bool pbSalle = false, horsSalle = true;
    infos.GetDiagPermutable(seulementSansSalle, source, cible, pbSalle, horsSalle);
    // The flag for the source's room is set and the one for the target's room is cleared, although
    // they started the other way round.
    EXPECT_TRUE(pbSalle && !horsSalle && source && cible);
    // What was found with the rooms keeps its first diagnostics: the room of the source.
    infos.GetDiagPermutable(avecSalle, source, cible, pbSalle, horsSalle);
    EXPECT_FALSE(pbSalle || horsSalle);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetDiagnosticsPlace(Toutes, 2), TypeDiagnostics{DiagOccupe});
}

// The mirror of the previous case: the room in trouble belongs to the target, because another
// course holds it at place 0 where the target would go.
TEST_F(EvaluationSubstitut, ATargetWhoseOwnRoomIsTakenSwapsOnlyWithoutIt) {
    uint32_t s = 0, t = 0;
    Construire([&] {
        const uint32_t a = Prof(u"A"_s), b = Prof(u"B"_s), e = Prof(u"E"_s), k = Classe(u"K"_s),
                       r = Salle(u"R"_s);
        s = Place(0, {{G::Professeur, a}, {G::Classe, k}});
        t = Place(1, {{G::Professeur, b}, {G::Classe, k}, {G::Salle, r}});
        Place(0, {{G::Professeur, e}, {G::Salle, r}});
    });
    const auto avant = Instantane();
    TInfosPermutables infos(*Base, Toutes);
    EXPECT_TRUE(infos.ChercherPermutablesCours(s, Aucun, Aucun).isEmpty());
    // The room problem is admitted in the last argument, the target's; the source has no room to
    // give up.
    EXPECT_EQ(infos.ChercherPermutablesCours(s, Aucun, SalleAdmise), TCardinalDynArray{t});
    EXPECT_EQ(Instantane(), avant);
    TDiagnostics *source = nullptr, *cible = nullptr;
    bool pbSalle = true, horsSalle = false;
    infos.GetDiagPermutable(t, source, cible, pbSalle, horsSalle);
    EXPECT_TRUE(horsSalle && !pbSalle && source && cible);

    // By place, no course is taken off first: the source holds the class there, so only the
    // source itself can take its place.
    EXPECT_EQ(infos.ChercherPermutablesPlace(0, std::vector<uint32_t>{t, s}, SalleAdmise),
              TCardinalDynArray{s});
    EXPECT_EQ(Instantane(), avant);
}

// Goes through the courses refused as a source: a father, a course not yet placed, a class
// council, a placed course in failure and a number that does not exist.
TEST_F(EvaluationSubstitut, ASourceThatCannotSwapIsRefusedBeforeAnyChange) {
    uint32_t pere = 0, aPoser = 0, conseil = 0, enEchec = 0;
    Construire([&] {
        pere = Pere(1, Toutes);
        aPoser = Cours(1, Toutes);
        conseil = Place(0, {});
        TypeCours c = Base->XiCours->GetExistant(conseil);
        c.StatutCours = ConseilDeClasse;
        Base->XiCours->Modifier(conseil, c);
        enEchec = Place(1, {});
        c = Base->XiCours->GetExistant(enEchec);
        c.Etat = EnEchec;
        Base->XiCours->Modifier(enEchec, c);
    });
    TInfosPermutables infos(*Base, Toutes);
    for (uint32_t s : {pere, aPoser, conseil, enEchec, 999u}) {
        SCOPED_TRACE(s);
        // Caught by hand because the message is checked as well as the type; reaching the line
        // after the call is the failure.
        try {
            infos.ChercherPermutablesCours(s, Aucun, Aucun);
            ADD_FAILURE() << "no refusal";
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), u"Cours non conforme pour chercher permutables substituts"_s);
        }
    }
    // No service was called for any of them, so the refusal comes before the first change to the
    // tables.
    EXPECT_TRUE(Faux->Appels.isEmpty());
}

TEST_F(EvaluationSubstitut, ARaiseInsideTheSubstituteServiceLeavesTheTablesAsTheyWere) {
    uint32_t s = 0;
    Construire([&] {
        const uint32_t a = Prof(u"A"_s), b = Prof(u"B"_s), k = Classe(u"K"_s), r = Salle(u"R"_s);
        s = Place(0, {{G::Professeur, a}, {G::Classe, k}, {G::Salle, r}});
        Place(2, {{G::Professeur, b}, {G::Classe, k}});
    });
    const auto avant = Instantane();
    // Each raises once its own rows are written: the cancellation of the ignored source, the
    // room-less copy.
    for (const QString &operation : {u"AnnulerCours"_s, u"CreerSubstitutTmp"_s}) {
        SCOPED_TRACE(operation.toStdString());
        // Makes the fake raise inside the named operation. A new search object is made for each
        // round.
        Faux->LeverDans = operation;
        TInfosPermutables infos(*Base, Toutes);
        // The source's room problem is admitted because the search makes the roomless copy only on
        // that path; otherwise the second operation might never be reached.
        EXPECT_THROW(infos.ChercherPermutablesCours(s, TypeDiagnostics{DiagProblemeSurSalle},
                                                    TypeDiagnostics{}),
                     EEtapeRefusee);
        // Shows that the named operation was really called, so the unchanged tables are not due to
        // an early exit.
        EXPECT_FALSE(Faux->Appels.filter(operation).isEmpty());
        EXPECT_EQ(Instantane(), avant);
        // Cleared so that the next round is judged on its own calls.
        Faux->Appels.clear();
    }
}

TEST_F(EvaluationSubstitut, WithoutTheEvaluationServiceTheSearchSaysSo) {
    uint32_t s = 0;
    Construire([&] { s = Place(0, {}); });
    // The course is valid as a source, so the error that follows comes from the absent service and
    // not from the check on the source.
    Base->DictionnaireExtensions().SupprimerExtension(IServiceEvaluationSubstitut::IID);
    TInfosPermutables infos(*Base, Toutes);
    EXPECT_THROW(infos.ChercherPermutablesCours(s, {}, {}), EProxyNonRecense_GraveNePasIgnorer);
}

} // namespace
