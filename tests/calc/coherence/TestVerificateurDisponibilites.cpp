/*
 * Checks that courses sharing a resource are reported when their total duration exceeds the places
 * that resource has left, and that they pass when it does not. The fixture leaves a teacher or
 * class a known number of free places and adds courses tied to it. A verifier is then run, and its
 * result and list of problems are compared with hand-computed loads and capacities. One test
 * bypasses the verifier and reads the computed runs of free places directly, with the half-board
 * on. The last test drives the verifier with its packing check off and then on, recording the
 * progress calls it makes.
 */
#include "calc/coherence/VerificateurDisponibilites.h"

#include "calc/coherence/EcoleGrapheEssai.h"
#include "calc/contrats/ProgressionVerificateur.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/occupation/RequetesContraintes.h"

#include <gtest/gtest.h>

namespace {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;
using R = TypeResultatDisponibilites;

struct TDisponibilitesEssai : TEcoleGrapheEssai {
    void SetUp() override {
        TEcoleGrapheEssai::SetUp();
        // With the half-board on, lunch places would be deducted from the free runs and the counts
        // expected below would no longer hold; the one test that needs it turns it back on.
        Base->ParametresGrille->SetActivationDemiPension(false);
        // The tests write place numbers as literals, such as a run over places 0 to 5 of day 0
        // with the rest of the day blocked from place 6. A shorter day would make that range empty
        // or push it into day 1.
        ASSERT_GT(PlacesParJour, 6u);
    }
    // The teacher can only teach at the first APlaces places of the cycle.
    uint32_t ProfLimite(uint32_t APlaces) {
        const uint32_t p = Prof();
        // Both bounds are inclusive, so blocking starts at APlaces itself: with 5, places 0 to 4
        // stay free. APlaces must be below PlacesParCycle. Each call makes a new teacher.
        Ligne(GA_Professeur, p, APlaces, PlacesParCycle - 1, GD_IndisponibiliteDure);
        return p;
    }
    // Builds a fresh verifier on the current state of the base; without an argument the stop test
    // is empty and the run goes to its end.
    std::unique_ptr<TVerificateurDisponibilites> Verificateur(std::function<bool()> AStop = {}) {
        return CreerVerificateurDisponibilites(*Base, Annee, std::move(AStop), nullptr);
    }
};

// Holds the three values the tests compare, the defaulted equality letting whole vectors be
// matched in one expectation.
struct TProblemeAttendu {
    P periode;
    uint32_t charge, dispo;
    friend bool operator==(const TProblemeAttendu &, const TProblemeAttendu &) = default;
};
// Keeps the verifier's order, so the comparisons also fix the sequence in which the week kinds are
// reported: both weeks together, then A, then B.
std::vector<TProblemeAttendu> Problemes(const TVerificateurDisponibilites &AV) {
    std::vector<TProblemeAttendu> r;
    for (const TProblemeDisponibilite &p : AV.Problemes())
        r.push_back({p.FPeriode, p.FDureeAPlacer, p.FDureeDispo});
    return r;
}

} // namespace

TEST_F(TDisponibilitesEssai, DeuxCoursHebdomadairesTropLongsPourLesPlacesDuProf) {
    // Two courses of 3 places need 6 where the teacher has 5. Once one is cut to 2, the load is 3
    // + 2 = 5, which equals the capacity and passes.
    const uint32_t p = ProfLimite(5);
    const uint32_t a = CoursAvec(3, {{G::Professeur, p}}), b = CoursAvec(3, {{G::Professeur, p}});
    auto v = Verificateur();
    EXPECT_EQ(v->Verifier(), R::Echec);
    EXPECT_EQ(Problemes(*v), (std::vector<TProblemeAttendu>{
                                 {P::SemaineAB, 6, 5}, {P::SemaineA, 6, 5}, {P::SemaineB, 6, 5}}));
    const TProblemeDisponibilite &premier = v->GetProbleme();
    EXPECT_EQ(premier.FDiagnosticProblemeDisponibilite, dpdDureeCumulee);
    EXPECT_EQ(premier.RessourcesCommunes(),
              TypeEnsembleRessourceEx::Create({RessourceEx(ProfesseurEx, p)}));
    EXPECT_EQ(premier.EnsembleCours(), TypeEnsembleCardinal::Create({a, b}));
    // Shortened by one place, the courses fit; the same group is checked again.
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(b);
        c.Duree = 2;
        Base->XiCours->Modifier(b, c);
    });
    EXPECT_EQ(Verificateur()->ReVerifier(premier.RessourcesCommunes()), R::Reussi);
}

TEST_F(TDisponibilitesEssai, LesCoursDeQuinzaineComptentPourMoitieToutesSemaines) {
    const uint32_t p = ProfLimite(1);
    // Each week alone holds one course, so 2 places are needed against 1. Over both weeks each
    // course counts for half its length, 1 + 1 = 2, hence the same load in all three rows.
    CoursAvec(2, {{G::Professeur, p}}, DomainePlein, P::SemaineA);
    CoursAvec(2, {{G::Professeur, p}}, DomainePlein, P::SemaineB);
    auto v = Verificateur();
    EXPECT_EQ(v->Verifier(), R::Echec);
    EXPECT_EQ(Problemes(*v), (std::vector<TProblemeAttendu>{
                                 {P::SemaineAB, 2, 1}, {P::SemaineA, 2, 1}, {P::SemaineB, 2, 1}}));
}

TEST_F(TDisponibilitesEssai, PlaceOuTousLesCoursSontBloquesParLeursAutresRessources) {
    const uint32_t p = ProfLimite(4), c1 = Classe(), c2 = Classe();
    CoursAvec(2, {{G::Professeur, p}, {G::Classe, c1}});
    CoursAvec(2, {{G::Professeur, p}, {G::Classe, c2}});
    // Place 0 is lost only when both courses are blocked there.
    Ligne(GA_Classe, c1, 0, 0, GD_IndisponibiliteSouple);
    // The load is 2 + 2 = 4 for the teacher's 4 places. With only the first class blocked at place
    // 0, the other course can still use it, so the capacity stays 4 and the exact fit passes.
    auto libre = Verificateur();
    EXPECT_EQ(libre->Verifier(), R::Reussi);
    Ligne(GA_Classe, c2, 0, 0, GD_Priorite1);
    auto v = Verificateur();
    EXPECT_EQ(v->Verifier(), R::Echec);
    // GetProbleme is read just below, so an empty list has to stop the test here.
    ASSERT_GT(v->NbProblemes(), 0);
    EXPECT_EQ(v->GetProbleme().FDureeDispo, 3u);
    EXPECT_EQ(
        v->GetProbleme().FRessourcesNonCommunes,
        TypeEnsembleRessourceEx::Create({RessourceEx(ClasseEx, c1), RessourceEx(ClasseEx, c2)}));
}

TEST_F(TDisponibilitesEssai, SansRessourcePartageeReussitAussitot) {
    // Each course is 3 places long for a teacher with a single free place, yet it passes: the two
    // teachers differ, so no group of courses shares a resource.
    CoursAvec(3, {{G::Professeur, ProfLimite(1)}});
    CoursAvec(3, {{G::Professeur, ProfLimite(1)}});
    int demandes = 0;
    // The callback would both count a call and request a stop, so a count of zero shows that
    // success is reached without consulting it.
    auto v = Verificateur([&] { return ++demandes > 0; });
    EXPECT_EQ(v->Verifier(), R::Reussi);
    EXPECT_EQ(demandes, 0);
}

TEST_F(TDisponibilitesEssai, UneInterruptionNEstPasUneReussite) {
    const uint32_t p = ProfLimite(5);
    CoursAvec(3, {{G::Professeur, p}});
    CoursAvec(3, {{G::Professeur, p}});
    // The data is the overloaded case of 6 places for 5, so a stop must hide neither behind a
    // success nor behind a failure. No group is counted as examined, and checking one group again
    // obeys the stop as well.
    auto v = Verificateur([] { return true; });
    EXPECT_EQ(v->Verifier(), R::Interrompu);
    EXPECT_EQ(v->NombreGroupesExamines(), 0);
    EXPECT_EQ(Verificateur([] {
                  return true;
              })->ReVerifier(TypeEnsembleRessourceEx::Create({RessourceEx(ProfesseurEx, p)})),
              R::Interrompu);
}

TEST_F(TDisponibilitesEssai, PlagesDuJourEtDemiPension) {
    TParametresGrille &g = *Base->ParametresGrille;
    g.SetActivationDemiPension(true);
    // All four services are switched off first, so that only the two set below shape the result.
    for (int32_t s = 0; s < 4; ++s) g.SetServiceDemiPensionActif(s, false);
    // Two services of 2 places: [2, 4) and [3, 5).
    g.SetServiceDemiPensionActif(0, true);
    g.SetDebutServiceDemiPension(0, 2);
    g.SetFinServiceDemiPension(0, 4);
    g.SetServiceDemiPensionActif(1, true);
    g.SetDebutServiceDemiPension(1, 3);
    g.SetFinServiceDemiPension(1, 5);
    const uint32_t c = Classe();
    // Half board on day 0 only.
    Construire([&] {
        uint32_t jour = Base->XiJourDeCycle->NumeroDIndice(0);
        // A zero number means the day has no record yet; it is created because the relation below
        // needs a day to point to.
        if (!jour) jour = Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 0, true, {}, false, {}});
        Base->XiRelationRessourceJourDemiPension->Creer(
            TypeRelationRessourceJourDemiPension{0, G::Classe, c, jour});
    });
    // If the relation were not seen, the first run would keep its 6 places instead of 6 - 2 = 4,
    // so the setup is confirmed before computing.
    ASSERT_TRUE(Base->RequetesContraintes->EstJourDemiPension(0, G::Classe, c));
    // Free on day 0's places 0 to 5 and on day 1's first two places.
    Ligne(GA_Classe, c, 6, PlacesParJour - 1, GD_IndisponibiliteDure);
    // Places are numbered on through the cycle: day 1 starts at PlacesParJour, and adding 2 gives
    // its third place, the first one blocked.
    Ligne(GA_Classe, c, PlacesParJour + 2, PlacesParCycle - 1, GD_IndisponibiliteDure);
    const uint32_t cours = CoursAvec(1, {{G::Classe, c}});
    TDisponibilitesCumuleesCoursRessources d(
        *Base, Annee, {P::SemaineAB}, TypeEnsembleRessourceEx::Create({RessourceEx(ClasseEx, c)}),
        {cours});
    d.Calculer();
    // The run of 6 covers the whole lunch window: one service of 2 is taken off. Day 1 has no
    // half board, and its run starts at its first place.
    EXPECT_EQ(d.DisposCumulees(0), (std::vector<uint32_t>{4u, 2u}));
    EXPECT_EQ(d.DisposCumulees(1), d.DisposCumulees(0));
}

namespace {

// Logs each call as a pair, the first number telling which method was called and the second its
// argument, so order and values can be checked together.
struct TProgressionEnsemblesEssai : TObjetInterfacable, IProgressionEnsemblesVerificateur {
    TAV_INTERFACES(TProgressionEnsemblesEssai, TObjetInterfacable,
                   IProgressionEnsemblesVerificateur)
public:
    TProgressionEnsemblesEssai() : TObjetInterfacable(true) {}
    void FixerNombreEnsembles(int32_t A) override { Appels.push_back({0, A}); }
    void FixerEnsembleCourant(int32_t A) override { Appels.push_back({1, A}); }
    void FixerNombreSousEnsembles(int32_t A) override { Appels.push_back({2, A}); }
    void FixerSousEnsembleCourant(int32_t A) override { Appels.push_back({3, A}); }
    std::vector<std::pair<int, int32_t>> Appels;
};

} // namespace

TEST_F(TDisponibilitesEssai, LesDureesNeTiennentPasDansLesPlages) {
    // Usable runs of at most two places: 0-1, 3-4, 6-7, six places a week in all.
    const uint32_t p = Prof();
    Ligne(GA_Professeur, p, 2, 2, GD_IndisponibiliteDure);
    Ligne(GA_Professeur, p, 5, 5, GD_IndisponibiliteDure);
    Ligne(GA_Professeur, p, 8, PlacesParCycle - 1, GD_IndisponibiliteDure);
    CoursAvec(3, {{G::Professeur, p}});
    CoursAvec(3, {{G::Professeur, p}});
    TProgressionEnsemblesEssai progression;
    // Runs the same data with or without the packing test. The problems are copied into plain
    // pairs because the verifier is destroyed when the lambda returns.
    auto verifier = [&](bool APlages) {
        TVerificateurDisponibilites v(TGrapheCoursFactory(*Base, Annee).GetGraphe(), *Base, Annee,
                                      {}, &progression, APlages);
        const R r = v.Verifier();
        std::vector<std::pair<P, TypeDiagnosticProblemeDisponibilite>> problemes;
        for (const TProblemeDisponibilite &k : v.Problemes())
            problemes.emplace_back(k.FPeriode, k.FDiagnosticProblemeDisponibilite);
        return std::make_pair(r, problemes);
    };
    // The total fits: only the packing test finds the fault, once per week kind.
    EXPECT_EQ(verifier(false).first, R::Reussi);
    const auto [r, problemes] = verifier(true);
    EXPECT_EQ(r, R::Echec);
    EXPECT_EQ(problemes, (std::vector<std::pair<P, TypeDiagnosticProblemeDisponibilite>>{
                             {P::SemaineAB, dpdPlageDisponibilite},
                             {P::SemaineA, dpdPlageDisponibilite},
                             {P::SemaineB, dpdPlageDisponibilite}}));
    // One initial set, {P}, of one subset, handed out first.
    EXPECT_EQ(std::vector(progression.Appels.end() - 4, progression.Appels.end()),
              (std::vector<std::pair<int, int32_t>>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}
