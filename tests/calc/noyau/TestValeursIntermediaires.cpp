/*
 * Exercises counters kept per cycle and place which, once decremented below a threshold, have the
 * values object they are bound to forbid that place. A range decrement is first turned into the
 * start places from which a course of the given duration would touch the range, then narrowed by
 * the exclusions and the course mask. The test values object records the prohibitions, blue ranges
 * and clearings, and most checks read them there. Cumulative totals per clique, folded before use,
 * can serve as the amounts to take off. Counters and totals are also reused through reserves, so
 * the tests on the shared ones empty them first.
 */
#include "calc/noyau/ValeursIntermediaires.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/noyau/CumulParPlace.h"
#include "calc/noyau/EcoleCalculEssai.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursAInterdireEssai.h"
#include "calc/traces/TracesCalculateur.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
TypeDomaine DomVI(std::initializer_list<int32_t> ACycles) {
    return TypeDomaine::FromArray(ACycles);
}
// Cycle n is bit n of the domain, so cycle 1 is the value 2 and not 1.
constexpr TypeDomaine Cycle1{uint64_t(1) << 1};
} // namespace

// Decrement and test: the place is forbidden when the counter falls below its threshold,
// once per notification period.
TEST(ValeursIntermediaires, DecrementerEtInterdire) {
    struct Cas {
        const char *nom;
        bool parSetValeur; // else InitialiserValeurs
        int32_t valeur;
        std::vector<int32_t> decrements;
        std::vector<bool> interdits; // after each decrement
        int32_t nbInterdictions;
    };
    // In the first row the threshold is 1: 2 goes to 1, which is still allowed, then to 0, which
    // forbids. The third decrement reaches -1 but the place was already notified, so it answers
    // false. In the last row -3 raises 1 to 4, and 3 then 1 bring it to 0.
    const Cas cas[] = {
        {"2 puis deux fois 1", false, 2, {1, 1, 1}, {false, true, false}, 1},
        {"0 par SetValeur: seuil 0", true, 0, {0, 1, 1}, {false, true, false}, 1},
        {"5 par SetValeur: seuil 1", true, 5, {4, 1}, {false, true}, 1},
        {"décrément négatif", false, 1, {-3, 3, 1}, {false, false, true}, 1},
    };
    for (const Cas &c : cas) {
        TValeursAInterdireEssai vp(10, 2);
        TValeursIntermediaires vi(vp);
        // The rows that use SetValeur start from 7, so the value and the threshold seen afterwards
        // come from that call acting on a counter already set up.
        vi.InitialiserValeurs(c.parSetValeur ? 7 : c.valeur, Cycle1);
        if (c.parSetValeur) vi.SetValeur(1, 4, c.valeur);
        // The last argument stays false so that all the decrements of a row share one notification
        // period; with true, a place already below its threshold would be reported again.
        for (size_t i = 0; i < c.decrements.size(); ++i)
            EXPECT_EQ(
                vi.DecrementerValPlace(1, 4, c.decrements[i], DiagOccupe, DiagnoPourCours, false),
                c.interdits[i])
                << c.nom << " #" << i;
        EXPECT_EQ(int32_t(vp.Interdictions.size()), c.nbInterdictions) << c.nom;
        EXPECT_EQ(vp.PlacesImpossibles(1), std::vector<int32_t>{4}) << c.nom;
    }
}

TEST(ValeursIntermediaires, SeuilsEtInitialisation) {
    TValeursAInterdireEssai vp(4, 1);
    TValeursIntermediaires vi(vp);
    // Initialising to 3 gives the cycles of the domain a threshold of 1, while a cycle outside it,
    // such as 3, reads 0 for both value and threshold.
    vi.InitialiserValeurs(3, DomVI({1, 2}));
    EXPECT_EQ(vi.GetValeur(1, 0), 3);
    EXPECT_EQ(vi.GetSeuil(2, 3), 1);
    EXPECT_EQ(vi.GetValeur(3, 0), 0);
    EXPECT_EQ(vi.GetSeuil(3, 0), 0);
    // Below the largest threshold of the domain: every cycle of the domain follows.
    vi.SetValeurSurDomaine(DomVI({1, 3}), 2, 0);
    // Cycle 1 had a threshold of 1 and cycle 3 had 0. The new value 0 is under the larger of them,
    // so cycle 1 comes down to 0 as well.
    EXPECT_EQ(vi.GetSeuil(1, 2), 0);
    EXPECT_EQ(vi.GetSeuil(3, 2), 0);
    vi.SetValeur(2, 1, 4);
    EXPECT_EQ(vi.GetSeuil(2, 1), 1);
    // A value under the threshold pulls the threshold down to itself, whereas the 4 above left it
    // at 1. With both at -2 the place is not below its threshold, and it takes a further decrement
    // to forbid it.
    vi.SetValeur(2, 1, -2);
    EXPECT_EQ(vi.GetSeuil(2, 1), -2);
    // A new initialisation leaves nothing of the former cycles.
    vi.InitialiserValeurs(5, DomVI({4}));
    // Cycle 3 was never in an initialised domain and was written only by SetValeurSurDomaine, so
    // the clearing has to follow the cycles written and not just the previous domain.
    for (uint32_t cycle : {1u, 2u, 3u}) {
        EXPECT_EQ(vi.GetValeur(cycle, 1), 0);
        EXPECT_EQ(vi.GetSeuil(cycle, 2), 0);
    }
    EXPECT_EQ(vi.GetValeur(4, 3), 5);
    // Outside the table: ignored.
    vi.SetValeur(2, 99, 1);
    vi.SetValeur(63, 0, 1);
    EXPECT_FALSE(vi.DecrementerValPlace(0, 0, 1, DiagOccupe, DiagnoPourCours, false));
    // Place 4 is the first one past a table of 4 places. Had it existed, 5 - 9 = -4 would be below
    // the threshold, so the false answer shows that the call was ignored.
    EXPECT_FALSE(vi.DecrementerValPlace(4, 4, 9, DiagOccupe, DiagnoPourCours, false));
    EXPECT_TRUE(vp.Interdictions.empty());
}

TEST(ValeursIntermediaires, ValeurDepassement) {
    struct Cas {
        int32_t compteur;
        bool diviser;
        int32_t attendu;
    };
    // Undivided, the excess is 1 minus the counter, and 0 for a positive counter: -3 gives 4.
    // Divided, the rows match that excess over 4, rounded up: -7 gives 8 / 4 = 2, -8 gives 9 / 4,
    // hence 3, and 0 gives 1 / 4, hence 1. The mark and Min both answer Max.
    const Cas cas[] = {
        {-3, false, 4},
        {-3, true, 1},
        {-7, true, 2},
        {-8, true, 3},
        {1, false, 0},
        {5, true, 0},
        {0, true, 1},
        {ValeurPlace::Marque, false, ValeurPlace::Max},
        {ValeurPlace::Min, false, ValeurPlace::Max},
    };
    for (const Cas &c : cas) {
        TValeursAInterdireEssai vp(2, 1);
        TValeursIntermediaires vi(vp);
        vi.DiviserLesDepassements = c.diviser;
        vi.SetValeur(2, 1, c.compteur);
        EXPECT_EQ(vi.ValeurDepassement(2, 1), c.attendu) << c.compteur << " " << c.diviser;
    }
}

TEST(ValeursIntermediaires, CompteursDeBits) {
    TValeursAInterdireEssai vp(10, 1);
    TValeursIntermediaires vi(vp);
    vi.InitialiserValeurs(0, Cycle1);
    // Bits from separate calls combine in one counter: place 4 gets 0101 from the first range and
    // 1000 from the second, hence 1101.
    vi.IncrementerBits(1, 2, 4, 0b0101);
    vi.IncrementerBits(1, 4, 4, 0b1000);
    vi.IncrementerBits(1, 6, 5, 0b1111); // reversed: nothing
    EXPECT_EQ(vi.GetValeurBits(1, 2), 0b0101u);
    EXPECT_EQ(vi.GetValeurBits(1, 4), 0b1101u);
    EXPECT_EQ(vi.GetValeurBits(1, 5), 0u);
    // Duration 1 on 2..4: start places 2 to 4 themselves.
    EXPECT_FALSE(vi.DecrementerBits(1, 2, 4, 1, nullptr, 0b0001, nullptr,
                                    DiagDemiPensionPasDeService, DiagnoPourRessource, false));
    // The first call left 0100 at places 2 and 3 and 1100 at place 4. Clearing 0100 empties the
    // first two, which forbids them, while place 4 keeps 1000 and stays allowed.
    EXPECT_TRUE(vi.DecrementerBits(1, 2, 4, 1, nullptr, 0b0100, nullptr,
                                   DiagDemiPensionPasDeService, DiagnoPourRessource, false));
    EXPECT_EQ(vp.PlacesImpossibles(1), (std::vector<int32_t>{2, 3}));
    // Clearing bits already clear, or clearing on an empty counter, forbids nothing more.
    EXPECT_FALSE(vi.DecrementerBits(1, 2, 5, 1, nullptr, 0b0100, nullptr,
                                    DiagDemiPensionPasDeService, DiagnoPourRessource, false));
    EXPECT_EQ(vp.Interdictions.size(), 2u);
    // The bit that another call put there survives, which is why place 4 was never forbidden.
    EXPECT_EQ(vi.GetValeurBits(1, 4), 0b1000u);
}

// The start-place windows of a range on a day of 10 places.
TEST(ValeursIntermediaires, FenetresDeDepart) {
    struct Cas {
        int32_t debut, fin;
        uint32_t duree;
        std::vector<int32_t> places;
    };
    // Starts run from debut - duree + 1 to fin, but a course may not cross the end of a day. For 9
    // with duration 3 the starts 7 to 9 shrink to 7, the last from which 3 places fit in the day.
    // For 10 they would be 8 to 10, and only 10 lies in the second day. A duration of 0 acts as 1,
    // and a reversed range gives no start.
    const Cas cas[] = {
        {5, 5, 3, {3, 4, 5}}, {9, 9, 3, {7}}, {10, 10, 3, {10}},     {12, 13, 2, {11, 12, 13}},
        {5, 6, 0, {5, 6}},    {6, 5, 1, {}},  {18, 25, 1, {18, 19}}, // past the table
    };
    for (const Cas &c : cas) {
        TValeursAInterdireEssai vp(10, 2);
        TValeursIntermediaires vi(vp);
        // With counters at 1, a single decrement of 1 is enough to forbid, so the list of
        // forbidden places is exactly the list of start places reached.
        vi.InitialiserValeurs(1, Cycle1);
        vi.DecrementerVal(Cycle1, c.debut, c.fin, c.duree, nullptr, 1, nullptr, DiagOccupe,
                          DiagnoPourCours, false);
        EXPECT_EQ(vp.PlacesImpossibles(1), c.places) << c.debut << ".." << c.fin << " D" << c.duree;
        TValeursAInterdireEssai vp2(10, 2);
        TValeursIntermediaires vi2(vp2);
        vi2.InitialiserValeurs(0, Cycle1);
        // One identical bit on all 20 places plays the same part for the bit form: clearing it
        // empties the counter, and both forms must agree on the windows.
        vi2.IncrementerBits(1, 0, 19, 1);
        vi2.DecrementerBits(1, c.debut, c.fin, c.duree, nullptr, 1, nullptr, DiagOccupe,
                            DiagnoPourCours, false);
        EXPECT_EQ(vp2.PlacesImpossibles(1), c.places) << "bits " << c.debut << ".." << c.fin;
    }
}

TEST(ValeursIntermediaires, ExclusionsEtSurdiagnostic) {
    for (bool surdiag : {false, true}) {
        TValeursAInterdireEssai vp(10, 1);
        vp.Surdiagnostic = surdiag;
        TValeursIntermediaires vi(vp);
        vi.InitialiserValeurs(1, DomVI({1, 2}));
        TTableauDomaine exclus(10);
        // The exclusion table has one entry per place of the day, each holding the cycles left out
        // there; cycle 2 is not listed and is treated normally.
        exclus.SetDomaine(4, DomVI({1})); // place 4 of the day
        const TypeDomaine r = vi.DecrementerVal(DomVI({1, 2}), 5, 5, 2, nullptr, 1, &exclus,
                                                DiagOccupe, DiagnoPourCours, false);
        // Duration 2 on place 5 reaches starts 4 and 5. Cycle 1 loses start 4 to the exclusion but
        // is still forbidden at 5, so it stays in the answer either way. With over-diagnosis on,
        // the exclusion no longer holds back place 4.
        EXPECT_EQ(r, DomVI({1, 2}));
        const std::vector<int32_t> attendues =
            surdiag ? std::vector<int32_t>{4, 5} : std::vector<int32_t>{5};
        EXPECT_EQ(vp.PlacesImpossibles(1), attendues);
        EXPECT_EQ(vp.PlacesImpossibles(2), (std::vector<int32_t>{4, 5}));
    }
}

// A range decrement opens a notification period and reports the range as blue when it
// forbade something and the values keep diagnostics.
TEST(ValeursIntermediaires, PlagesBleues) {
    TValeursAInterdireEssai vp(10, 1);
    TValeursIntermediaires vi(vp);
    vi.InitialiserValeurs(1, Cycle1);
    // The counter goes from 1 to 0, below its threshold of 1. The last argument asks for a new
    // notification period, counted by Vidages on the values object.
    EXPECT_TRUE(
        vi.DecrementerVal(Cycle1, 3, 3, 1, nullptr, 1, nullptr, DiagOccupe, DiagnoPourCours, true)
            .Contient(1));
    ASSERT_EQ(vp.PlagesBleues.size(), 1u);
    EXPECT_EQ(vp.PlagesBleues[0].Debut, 3u);
    EXPECT_EQ(vp.Vidages, 1);
    // Nothing newly forbidden: no blue range; a new period lets the place be forbidden again.
    EXPECT_TRUE(
        vi.DecrementerVal(Cycle1, 3, 3, 1, nullptr, 1, nullptr, DiagOccupe, DiagnoPourCours, false)
            .EstVide());
    EXPECT_EQ(vp.PlagesBleues.size(), 1u);
    // The single-place form follows the same protocol: the counter, already negative, is reported
    // again because the period is new, and a second blue range is added.
    EXPECT_TRUE(vi.DecrementerValPlace(1, 3, 1, DiagOccupe, DiagnoPourCours, true));
    EXPECT_EQ(vp.PlagesBleues.size(), 2u);
    // Without diagnostics the decrement still answers that the place is forbidden; only the report
    // of the blue range is dropped.
    vp.Diagnostics = false;
    EXPECT_TRUE(vi.DecrementerValPlace(1, 3, 1, DiagOccupe, DiagnoPourCours, true));
    EXPECT_EQ(vp.PlagesBleues.size(), 2u);
    EXPECT_TRUE(vi.DecrementerVal(TypeDomaine(), 3, 3, 1, nullptr, 1, nullptr, DiagOccupe,
                                  DiagnoPourCours, true)
                    .EstVide());
}

TEST(ValeursIntermediaires, DecrementerSurPlaceLimitee) {
    struct Cas {
        TypeDiagnostic cause;
        bool interdiction;
        std::vector<TypeDiagnostic> causes;
    };
    // The two occupied causes add a second prohibition at the same place, with the occupation peak
    // as its cause; the wish cause stays alone. In the last row the prohibition is switched off:
    // the call still answers true because the counter fell from 1 to 0, but nothing is recorded.
    const Cas cas[] = {
        {DiagOccupe, true, {DiagOccupe, DiagPicOccupation}},
        {DiagOccupeVerrouilleDure, true, {DiagOccupeVerrouilleDure, DiagPicOccupation}},
        {DiagVoeuCours, true, {DiagVoeuCours}},
        {DiagOccupe, false, {}},
    };
    for (const Cas &c : cas) {
        TValeursAInterdireEssai vp(10, 1);
        TValeursIntermediaires vi(vp);
        vi.InitialiserValeurs(1, Cycle1);
        EXPECT_TRUE(vi.DecrementerValSurPlaceLimitee(1, 2, 1, nullptr, 1, c.cause, DiagnoPourCours,
                                                     TGenants::CreateSolo(77), c.interdiction));
        std::vector<TypeDiagnostic> causes;
        for (const auto &i : vp.Interdictions) {
            causes.push_back(i.Cause);
            // The course in the way must accompany each recorded prohibition, the added peak one
            // included.
            EXPECT_EQ(i.Genant, 77u);
        }
        EXPECT_EQ(causes, c.causes) << int(c.cause);
    }
}

TEST(ValeursIntermediaires, DecrementerDomaineSurPlace) {
    TValeursAInterdireEssai vp(10, 1);
    TValeursIntermediaires vi(vp);
    vi.InitialiserValeurs(2, DomVI({1, 2, 3}));
    // Only cycle 2 at place 4 is close enough to its threshold: it goes from 1 to 0 while the
    // other counters of the domain go from 2 to 1. The answer therefore holds cycle 2 alone.
    vi.SetValeur(2, 4, 1);
    // Duration 2 on place 5: start places 4 and 5.
    EXPECT_EQ(
        vi.DecrementerValSurPlace(DomVI({1, 2}), 5, 2, nullptr, 1, DiagOccupe, DiagnoPourCours),
        DomVI({2}));
    // The domain form hands over one prohibition carrying its cycles, reduced to those that really
    // fell below the threshold, not to the whole domain asked for.
    ASSERT_EQ(vp.Interdictions.size(), 1u);
    EXPECT_EQ(vp.Interdictions[0].Place, 4);
    EXPECT_EQ(vp.Interdictions[0].Domaine, DomVI({2}));
    EXPECT_EQ(vi.GetValeur(1, 5), 1);
    // Cycle 3 is outside the decremented domain and keeps its initial 2.
    EXPECT_EQ(vi.GetValeur(3, 5), 2);
    EXPECT_EQ(vp.PlagesBleues.size(), 1u);
}

// Under a mask, a start place counts the cycles of every offset of the course in the range.
namespace {
struct TMasqueVIEssai : TEcoleCalculEssai {
    // Alternating weeks are needed before the sons are made: the mask test relies on period A
    // giving weeks 1 and 3, and period B weeks 2 and 4.
    void SetUp() override { SemainesAB(4); }
};
} // namespace

TEST_F(TMasqueVIEssai, MasqueUnionDesDecalages) {
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
    const uint32_t pere = Pere(2, Semaines(1, 4));
    const uint32_t fa = Fils(pere, TypeGenrePeriode::SemaineA, 0, 1);
    const uint32_t fb = Fils(pere, TypeGenrePeriode::SemaineB, 1, 1);
    // Both sons hold the teacher, so the teacher's mask has cycles at each of the two offsets of
    // the father course.
    for (uint32_t f : {fa, fb}) LierAuCours(*Base, f, TypeGenreRessource::Professeur, prof);
    const TMasqueCours m(*Base, TypeDateEffet(), pere, 0, 0, TypeGenreRessource::Professeur,
                         TypeGenreRessource::Professeur, false, Semaines(1, 4));
    // These two domains are the basis of all the places expected below, so the test stops here if
    // the mask differs.
    ASSERT_EQ(m.GetDomaine(0), DomVI({1, 3}));
    ASSERT_EQ(m.GetDomaine(1), DomVI({2, 4}));

    TValeursAInterdireEssai vp(10, 1);
    TValeursIntermediaires vi(vp);
    vi.InitialiserValeurs(1, Semaines(1, 4));
    // A start at 3 touches the range only with offset 1, so it counts weeks 2 and 4. A start at 4
    // has both offsets inside and counts all four weeks. A start at 5 has only offset 0 inside and
    // counts weeks 1 and 3. Hence 4 and 5 for week 1, and 3 and 4 for week 2.
    EXPECT_EQ(vi.DecrementerVal(Semaines(1, 4), 4, 5, 2, &m, 1, nullptr, DiagOccupe,
                                DiagnoPourCours, false),
              Semaines(1, 4));
    EXPECT_EQ(vp.PlacesImpossibles(1), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(vp.PlacesImpossibles(2), (std::vector<int32_t>{3, 4}));
    // The cycle walk keeps a start place when its course has the cycle in the range.
    TValeursAInterdireEssai vp2(10, 1);
    TValeursIntermediaires vi2(vp2);
    vi2.InitialiserValeurs(0, Semaines(1, 4));
    vi2.IncrementerBits(2, 0, 9, 1);
    EXPECT_TRUE(
        vi2.DecrementerBits(2, 4, 5, 2, &m, 1, nullptr, DiagOccupe, DiagnoPourCours, false));
    EXPECT_EQ(vp2.PlacesImpossibles(2), (std::vector<int32_t>{3, 4}));
}

// --- the reserve ---

TEST(ReserveVI, ChercherInstanceNeRendQueDesCompteursLibres) {
    TReserveVI reserve;
    TValeursAInterdireEssai petit(5, 1), grand(10, 2), autre(10, 2);
    EXPECT_EQ(reserve.ChercherInstance(grand), nullptr);
    // The reserve takes ownership of the counters and hands back a plain pointer, usable only
    // while the reserve keeps the instance.
    TValeursIntermediaires *g1 =
        reserve.AjouterInstance(std::make_unique<TValeursIntermediaires>(grand));
    TValeursIntermediaires *p1 =
        reserve.AjouterInstance(std::make_unique<TValeursIntermediaires>(petit));
    TValeursIntermediaires *g2 =
        reserve.AjouterInstance(std::make_unique<TValeursIntermediaires>(grand));
    // Bound at creation: none is free.
    EXPECT_EQ(reserve.ChercherInstance(autre), nullptr);
    EXPECT_EQ(reserve.ChercherInstance(petit), nullptr);
    // Releasing unbinds the counters and nulls the caller's pointer, but leaves the instance in
    // the reserve.
    TReserveVI::LibererValeursIntermediaires(g2);
    EXPECT_EQ(g2, nullptr);
    TValeursIntermediaires *r = reserve.ChercherInstance(autre);
    ASSERT_NE(r, nullptr);
    // g2 is null by now, so the reused instance is recognised by not being g1, the only other one
    // with 20 places. It is bound to the new values at once, so the next search finds nothing
    // free.
    EXPECT_NE(r, g1);
    EXPECT_EQ(r->ValeursPlaces(), &autre);
    EXPECT_EQ(reserve.ChercherInstance(autre), nullptr);
    // Another number of places never matches.
    TValeursAInterdireEssai moyen(7, 1);
    // The release goes through a copy because it nulls the pointer it receives, and p1 is still
    // needed for the comparison below.
    TValeursIntermediaires *p = p1;
    TReserveVI::LibererValeursIntermediaires(p);
    EXPECT_EQ(reserve.ChercherInstance(moyen), nullptr);
    EXPECT_EQ(reserve.ChercherInstance(petit), p1);
    EXPECT_EQ(reserve.Count(), 3);
}

TEST(ReserveVI, ReserveDuProcessus) {
    InitialiserValeursIntermediaires();
    // This reserve is shared by the whole process, so it is emptied first; otherwise the count of
    // 2 below would depend on the tests run before.
    TReserveVI::ViderValeursIntermediaires();
    TValeursAInterdireEssai vp(10, 1);
    TValeursIntermediaires *a = TReserveVI::InstancierValeursIntermediaires(vp);
    TValeursIntermediaires *b = TReserveVI::InstancierValeursIntermediaires(vp);
    EXPECT_NE(a, b);
    a->InitialiserValeurs(3, Cycle1);
    // The address is kept aside because the release nulls a. As b is still bound, the next request
    // can only get this instance back.
    TValeursIntermediaires *ancien = a;
    TReserveVI::LibererValeursIntermediaires(a);
    // Reused as it was left.
    TValeursIntermediaires *c = TReserveVI::InstancierValeursIntermediaires(vp);
    EXPECT_EQ(c, ancien);
    // Reuse does not clear the counters, so a caller must initialise them before relying on their
    // values.
    EXPECT_EQ(c->GetValeur(1, 0), 3);
    EXPECT_EQ(TReserveVI::Instance()->Count(), 2);
    TReserveVI::ViderValeursIntermediaires();
    EXPECT_EQ(TReserveVI::Instance()->Count(), 0);
}

// --- cumulative totals ---

namespace {
// The three sizes must agree: the places per cycle are the places per day times the days, for
// example 4 × 2 = 8.
TypeInfoGrilleCalcul Grille(uint32_t APlacesParJour, uint32_t AJours) {
    TypeInfoGrilleCalcul g;
    g.PlacesParJour = APlacesParJour;
    g.JoursOuvresParCycle = AJours;
    g.PlacesParCycle = APlacesParJour * AJours;
    return g;
}
} // namespace

TEST(CumulParPlace, DecompterParClique) {
    // Day 0: cliques {1, 2} and {3}; day 1: no clique.
    TCliquesParJour cliques;
    cliques.emplace_back([] { return TypeCliquesJour{{1, 2}, {3}}; });
    cliques.emplace_back([] { return TypeCliquesJour{}; });
    struct Cas {
        TypeGenreRessource genre;
        uint32_t numero;
        int32_t clique0, clique1;
    };
    // A class counts in every clique, on each day. A part counts only in the cliques that contain
    // it: part 2 in the first, part 3 in the second, part 4 in none, which leaves both totals at
    // 0.
    const Cas cas[] = {
        {TypeGenreRessource::Classe, 9, 2, 2},
        {TypeGenreRessource::PartieDivision, 2, 2, 0},
        {TypeGenreRessource::PartieDivision, 3, 0, 2},
        {TypeGenreRessource::PartieDivision, 4, 0, 0},
    };
    for (const Cas &c : cas) {
        std::unique_ptr<TCumulParPlace> cumul = TCumulParPlace::Instancier(Grille(4, 2), &cliques);
        ASSERT_EQ(cumul->NombreCliques(1), 2);
        // Place 5 belongs to day 1. A day without cliques still has one total, so counting there
        // stays possible.
        ASSERT_EQ(cumul->NombreCliques(5), 1);
        TTableauDomaine genants(4);
        genants.SetDomaine(1, DomVI({1}));
        // Counts course 50 for 2 in cycle 1 over the places of day 0, except place 1, whose entry
        // in the table holds that cycle.
        cumul->DecompterSurJourSaufGenants(1, 0, &genants, 2, 50, {c.genre, c.numero});
        EXPECT_EQ(cumul->TotalClique(0, 0, 1), c.clique0) << int(c.genre) << c.numero;
        EXPECT_EQ(cumul->TotalClique(0, 1, 1), c.clique1);
        // The place whose entry holds the cycle is left out.
        EXPECT_EQ(cumul->TotalClique(1, 0, 1) + cumul->TotalClique(1, 1, 1), 0);
        TGenants g = cumul->GetGenants(0, 1);
        // The course is remembered as being in the way only where it was really counted, so part 4
        // leaves no course behind.
        EXPECT_EQ(g.GetUnique(), c.clique0 + c.clique1 ? 50u : 0u);
        TCumulParPlace::Liberer(cumul);
    }
}

TEST(CumulParPlace, FinaliserPrendLeMaximumDesCliques) {
    TCliquesParJour cliques;
    cliques.emplace_back([] { return TypeCliquesJour{{1}, {2}}; });
    std::unique_ptr<TCumulParPlace> cumul = TCumulParPlace::Instancier(Grille(3, 1), &cliques);
    const TypeGenreRessource partie = TypeGenreRessource::PartieDivision;
    // In cycle 2 the first clique totals 1 and the second 2 + 2 = 4. The fold keeps the larger, 4,
    // and not the sum 5.
    cumul->DecompterSurJourSaufGenants(2, 0, nullptr, 1, 10, {partie, 1});
    cumul->DecompterSurJourSaufGenants(2, 0, nullptr, 2, 11, {partie, 2});
    cumul->DecompterSurJourSaufGenants(2, 0, nullptr, 2, 12, {partie, 2});
    cumul->DecompterSurJourSaufGenants(5, 0, nullptr, -3, 13, {partie, 1});
    // The grid has a single day, so day 4 is ignored, and cycle 1 must not appear among the known
    // cycles.
    cumul->DecompterSurJourSaufGenants(1, 4, nullptr, 1, 14, {partie, 1}); // no such day
    EXPECT_EQ(cumul->CyclesConnus(), DomVI({2, 5}));
    // A value already present is added to and not replaced: 10 + 4 gives 14 at place 1, while
    // places 0 and 2 get 4.
    cumul->SetValeur(2, 1, 10);
    cumul->FinaliserIncrementValeurs();
    EXPECT_EQ(cumul->GetValeur(2, 0), 4);
    EXPECT_EQ(cumul->GetValeur(2, 1), 14);
    // One clique counted -3, the other nothing: its 0 is the largest.
    EXPECT_EQ(cumul->GetValeur(5, 2), 0);

    // A cycle-form decrement reads the folded totals and their courses in the way.
    TValeursAInterdireEssai vp(3, 1);
    TValeursIntermediaires vi(vp);
    // From 5, places 0 and 2 lose 4 and stay at 1, on the threshold. Place 1 loses 14 and falls to
    // -9, so it alone is forbidden.
    vi.InitialiserValeurs(5, DomVI({2}));
    EXPECT_TRUE(vi.DecrementerVal(2, 0, 2, 1, nullptr, *cumul, nullptr, DiagOccupe,
                                  DiagnoPourRessource, false));
    EXPECT_EQ(vp.PlacesImpossibles(2), (std::vector<int32_t>{1}));
    EXPECT_EQ(vi.GetValeur(2, 0), 1);
    ASSERT_EQ(vp.Interdictions.size(), 1u);
    // Three courses counted at place 1: none is the single one in the way.
    EXPECT_EQ(vp.Interdictions[0].Genant, 0u);
    TCumulParPlace::Liberer(cumul);
}

TEST(CumulParPlace, PileDeReutilisation) {
    // The reserve is static, so what other tests left in it must go before the count of 1 can be
    // checked.
    TCumulParPlace::ViderReserve();
    std::unique_ptr<TCumulParPlace> a = TCumulParPlace::Instancier(Grille(4, 2), nullptr);
    // Day 1 of a grid of 4 places per day covers places 4 to 7, which is why the checks after
    // reuse look at place 5.
    a->DecompterSurJourSaufGenants(3, 1, nullptr, 5, 20, {TypeGenreRessource::Professeur, 1});
    a->FinaliserIncrementValeurs();
    TCumulParPlace *ancien = a.get();
    TCumulParPlace::Liberer(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(TCumulParPlace::NombreEnReserve(), 1);
    std::unique_ptr<TCumulParPlace> b = TCumulParPlace::Instancier(Grille(4, 2), nullptr);
    EXPECT_EQ(b.get(), ancien);
    // Given back empty.
    EXPECT_EQ(b->GetValeur(3, 5), 0);
    EXPECT_EQ(b->TotalClique(5, 0, 3), 0);
    EXPECT_TRUE(b->CyclesConnus().EstVide());
    EXPECT_FALSE(b->GetGenants(5, 3).NonVide());
    TCumulParPlace::Liberer(b);
    // Another grid gets an instance of its size.
    std::unique_ptr<TCumulParPlace> c = TCumulParPlace::Instancier(Grille(5, 2), nullptr);
    // The instance waiting in the reserve has 8 places; handing it out here would leave the last
    // two places of the new grid without storage.
    EXPECT_EQ(c->NombrePlaces(), 10);
    TCumulParPlace::Liberer(c);
    TCumulParPlace::ViderReserve();
}

// The decrement lines, written only for the places that the conditions of the kind ask; the
// values under test are given back afterwards.
TEST(ValeursIntermediaires, TracesDesDecrements) {
    TTracesCalculateur &t = *TracesCalculateur();
    // The trace switch is global, so its former state is kept and put back at the end for the
    // other tests.
    const bool actif = OptionsLibrairies.trace.actif;
    QString texte;
    OptionsLibrairies.trace.actif = true;
    t.SetStream(std::make_unique<QTextStream>(&texte));
    t.SetTracesActives(MasqueTrace(tcEvaluationDecrementVI));
    t.Trace(tcEvaluationDecrementVI).SetConditions(ctcTestPlace, TypeListeCardinal({3}));

    TValeursAInterdireEssai vp(10, 1);
    TValeursIntermediaires vi(vp);
    vi.InitialiserValeurs(0, Cycle1);
    // Bits and numbers share the same storage, so 0b11 is also the number 3 for the decrements
    // that follow.
    vi.IncrementerBits(1, 0, 9, 0b11);
    vi.SetValeur(2, 3, 5);
    // Place 2 does not meet the condition on place 3: it is decremented without a line, hence
    // three lines for four decrements.
    vi.DecrementerValPlace(1, 2, 1, DiagOccupe, DiagnoPourCours, false);
    vi.DecrementerValPlace(1, 3, 1, DiagOccupe, DiagnoPourCours, false);
    vi.DecrementerVal(DomVI({1, 2}), 3, 3, 1, nullptr, 2, nullptr, DiagOccupe, DiagnoPourCours,
                      false);
    vi.DecrementerBits(1, 3, 3, 1, nullptr, 0b10, nullptr, DiagOccupe, DiagnoPourCours, false);
    t.Stream()->flush();
    const QStringList lignes = texte.split(u'\n', Qt::SkipEmptyParts);

    // The stream writes into a local string and the trace settings are shared, so all of it is
    // undone before the first ASSERT, which could leave the test early.
    t.SetStream(nullptr);
    t.SetTracesActives(0);
    t.Trace(tcEvaluationDecrementVI).SetConditions(ctcTestPlace, {});
    OptionsLibrairies.trace.actif = actif;
    EXPECT_EQ(t.Trace(tcEvaluationDecrementVI).EnTest(ctcTestPlace).Count(), 0);

    ASSERT_EQ(lignes.size(), 3) << texte.toStdString();
    // Here val is the amount taken off: 3 - 1 = 2.
    EXPECT_TRUE(lignes[0].contains(u"place 3 sem 1 val 1 résultat 2 diag"_s))
        << lignes[0].toStdString();
    EXPECT_TRUE(lignes[1].contains(u"place 3 dom [1..2] val 2 résultatMin 1 diag"_s))
        << lignes[1].toStdString();
    // The two numeric decrements took the cycle 1 counter from 3 to 2 and then to 0, so the bit
    // form finds nothing left to clear. Changing the order of the calls would change this line.
    EXPECT_TRUE(lignes[2].contains(u"place 3 sem 1 valbits $2 avant $0 résultat $0 diag"_s))
        << lignes[2].toStdString();
}

// The walks call this class's own actions directly; a subclass that overrides them (the
// relaxed counters) still gets every per-place call.
namespace {
class TCompteurSurcharge : public TValeursIntermediaires {
public:
    using TValeursIntermediaires::TValeursIntermediaires;
    // Incremented by each of the three overrides before they pass on to the base class, so the
    // total does not depend on which form of action a walk chooses.
    int Appels = 0;

protected:
    bool DecrementerCycleALaPlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACause,
                                  TypeGenreDiagnostic AGenre,
                                  const TypeArgsEtendus &AArgs) override {
        ++Appels;
        return TValeursIntermediaires::DecrementerCycleALaPlace(ACycle, APlace, ACause, AGenre,
                                                                AArgs);
    }
    TypeDomaine DecrementerDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                           TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                                           const TypeArgsEtendus &AArgs) override {
        ++Appels;
        return TValeursIntermediaires::DecrementerDomaineALaPlace(ADomaine, APlace, ACause, AGenre,
                                                                  AArgs);
    }
    bool DecrementerBitsCycleALaPlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACause,
                                      TypeGenreDiagnostic AGenre,
                                      const TypeArgsEtendus &AArgs) override {
        ++Appels;
        return TValeursIntermediaires::DecrementerBitsCycleALaPlace(ACycle, APlace, ACause, AGenre,
                                                                    AArgs);
    }
};
} // namespace

TEST(ValeursIntermediaires, ActionsSurchargees) {
    TValeursAInterdireEssai vp(10, 1);
    TCompteurSurcharge vi(vp);
    vi.InitialiserValeurs(1, Cycle1);
    vi.IncrementerBits(1, 0, 9, 1);
    // Duration 3 on place 5 gives the starts 3, 4 and 5, with one call for each.
    vi.DecrementerVal(Cycle1, 5, 5, 3, nullptr, 1, nullptr, DiagOccupe, DiagnoPourCours, false);
    EXPECT_EQ(vi.Appels, 3);
    vi.DecrementerValPlace(1, 8, 1, DiagOccupe, DiagnoPourCours, false);
    EXPECT_EQ(vi.Appels, 4);
    // Only start 7 fits a course of 3 ending at the last place of the day, so a single call is
    // added. Its counter still holds the bit, because neither earlier decrement touched place 7.
    vi.DecrementerBits(1, 9, 9, 3, nullptr, 1, nullptr, DiagOccupe, DiagnoPourCours, false);
    EXPECT_EQ(vi.Appels, 5);
    EXPECT_EQ(vp.PlacesImpossibles(1), (std::vector<int32_t>{3, 4, 5, 7, 8}));
}

namespace {
// Overrides nothing, yet is another class: its decrements take the per-place action where the
// base class's take their short paths.
class TCompteurParAction : public TValeursIntermediaires {
public:
    using TValeursIntermediaires::TValeursIntermediaires;
};

struct TCompteurEtValeurs {
    // Declared before the counters bound to it, so it is built first and destroyed last.
    TValeursAInterdireEssai Valeurs{10, 2};
    std::unique_ptr<TValeursIntermediaires> Compteur;
    std::vector<uint64_t> Reponses;
};

// Decrements of one and of several cycles, saturating, over ranges and place by place; the
// answers, the counters and the prohibitions handed to the values are compared.
void DecrementerVarie(TCompteurEtValeurs &AC) {
    TValeursIntermediaires &vi = *AC.Compteur;
    vi.InitialiserValeurs(3, DomVI({1, 2, 5}));
    // The third range, 6 to 8 in cycle 2, runs over this marked counter, so both paths have to
    // treat the mark alike.
    vi.SetValeur(2, 7, ValeurPlace::Marque);
    vi.SetValeur(5, 8, ValeurPlace::Min + 1);
    // The durations include 0, and the last domain has all 64 bits set, so it also holds 0 and 63,
    // which lie outside the usable cycles 1 to 62.
    const std::pair<TypeDomaine, uint32_t> plages[] = {{DomVI({1}), 1},
                                                       {DomVI({1, 2, 5}), 2},
                                                       {DomVI({2}), 0},
                                                       {DomVI({1, 5}), 3},
                                                       {DomVI({1, 2, 5}), 1},
                                                       {DomVI({5}), 2},
                                                       {TypeDomaine(~uint64_t(0)), 1}};
    int32_t k = 0;
    for (const auto &[domaine, duree] : plages) {
        // Start and length vary with the index: k = 3 gives 9 to 12, across the end of the first
        // day, and k = 6 gives 18 % 17 = 1, so 1 to 3.
        const int32_t debut = (k * 3) % 17, fin = debut + k % 4;
        AC.Reponses.push_back(vi.DecrementerVal(domaine, debut, fin, duree, nullptr, 1 + k % 2,
                                                nullptr, DiagOccupe, DiagnoPourCours, false)
                                  .Valeur);
        ++k;
    }
    // The range overruns the 20 places at both ends, and the opposite of INT32_MIN does not fit in
    // 32 bits, so the amount cannot simply be negated.
    AC.Reponses.push_back(vi.DecrementerVal(DomVI({1}), -4, 30, 1, nullptr, INT32_MIN, nullptr,
                                            DiagOccupe, DiagnoPourCours, false)
                              .Valeur);
    AC.Reponses.push_back(vi.DecrementerVal(DomVI({2}), 9, 3, 1, nullptr, 1, nullptr, DiagOccupe,
                                            DiagnoPourCours, false)
                              .Valeur);
    // Place 4 comes three times on purpose. In cycle 2 the second range left it at 3 - 2 = 1; the
    // first decrement here takes it to -1 and forbids it, and the next ones must not notify again.
    // Places 20 and -1 and cycles 0 and 63 lie outside the table.
    for (int32_t p : {0, 4, 4, 4, 7, 19, 20, -1})
        for (uint32_t c : {0u, 2u, 5u, 63u})
            AC.Reponses.push_back(
                vi.DecrementerValPlace(c, p, 2, DiagVoeuCours, DiagnoPourRessource, false));
    // A negative amount raises the counter, which the short path has to accept as well.
    AC.Reponses.push_back(
        vi.DecrementerValPlace(5, 11, -4, DiagVoeuCours, DiagnoPourRessource, false));
    AC.Reponses.push_back(vi.CyclesSales().Valeur);
}
} // namespace

TEST(ValeursIntermediaires, RaccourcisCommeLActionParPlace) {
    TCompteurEtValeurs rapide, parAction;
    rapide.Compteur = std::make_unique<TValeursIntermediaires>(rapide.Valeurs);
    parAction.Compteur = std::make_unique<TCompteurParAction>(parAction.Valeurs);
    DecrementerVarie(rapide);
    DecrementerVarie(parAction);
    EXPECT_EQ(rapide.Reponses, parAction.Reponses);
    // All usable cycles are compared, not only the three initialised, because the domain with
    // every bit set writes to the others too.
    for (uint32_t c = 1; c <= 62; ++c)
        for (int32_t p = 0; p < 20; ++p)
            EXPECT_EQ(rapide.Compteur->GetValeur(c, p), parAction.Compteur->GetValeur(c, p))
                << "sem " << c << " place " << p;
    ASSERT_EQ(rapide.Valeurs.Interdictions.size(), parAction.Valeurs.Interdictions.size());
    // Two empty lists would compare equal, so at least one prohibition is required for the
    // comparison to mean anything.
    EXPECT_FALSE(rapide.Valeurs.Interdictions.empty());
    for (size_t i = 0; i < rapide.Valeurs.Interdictions.size(); ++i) {
        const TInterdictionEssai &a = rapide.Valeurs.Interdictions[i],
                                 &b = parAction.Valeurs.Interdictions[i];
        EXPECT_EQ(a.Cycle, b.Cycle) << i;
        EXPECT_EQ(a.Domaine.Valeur, b.Domaine.Valeur) << i;
        EXPECT_EQ(a.Place, b.Place) << i;
        EXPECT_EQ(a.Cause, b.Cause) << i;
    }
}
