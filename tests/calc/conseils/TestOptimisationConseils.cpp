/*
 * Checks the optimisation of placed councils, from the user's ranked criteria to the search that
 * applies them. The priority list is edited and stored, the comparator ranks two sets of teacher
 * statistics by it, and the statistics engine computes such sets from the councils and courses in
 * Base. The optimiser then proposes solutions to a controller, which accepts or refuses them, and
 * the last test joins the two by letting the comparator decide. Tests that run the optimiser
 * compare the stored placements or statistics before and after the run.
 */
#include "calc/conseils/ResolutionConseilsEssai.h"

#include "calc/conseils/BatchPosesConseils.h"
#include "calc/conseils/ComparateurSolutionsConseils.h"
#include "calc/conseils/Optimiseur.h"
#include "calc/conseils/ParametresOptimisationConseils.h"
#include "calc/contraintes/AssouplissementsEssai.h"
#include "calc/grille/InfoGrilleBloc.h"

#include "school/conseils/IndisponibiliteConseil.h"
#include "school/parametres/ParametresCalculateur.h"

#include <numeric>

namespace {

using L = TypeListePrioOptimConseil;
constexpr auto JL = tcocJoursLibres, TR = tcocTrous, SCo = tcocSuperpositionsCours,
               SCs = tcocSuperpositionsConseils, AU = tcocAucun;

// Stores what the priorities write.
class TServiceParametresConseils : public TServiceParametresEssai {
public:
    // The base is held by reference and must outlive the service, which is why the fixture creates
    // it on its own Base.
    explicit TServiceParametresConseils(TBaseViVur &ABase)
        : TServiceParametresEssai(ABase), FBase(ABase) {}
    void
    ModifierPrioritesOptimisationConseils(std::span<const TypeChoixOptimConseil> AListe) override {
        // Ranks start at 1 while the span starts at 0, hence the shift: AListe[0] is stored as
        // rank 1.
        for (uint8_t rang = 1; rang <= AListe.size(); ++rang)
            FBase.ParametresCalculateur->SetChoixOptimConseil(rang, AListe[rang - 1u]);
    }
    void ModifierGenreSuperpositionConseil(TypeGenreSuperpositionConseil AGenre) override {
        FBase.ParametresCalculateur->SetGenreSuperpositionConseil(AGenre);
    }

private:
    TBaseViVur &FBase;
};

struct OptimisationConseils : TResolutionConseilsEssai {
    // Must run before a test changes priorities through TAffTav_ParametresOptimisationConseils,
    // whose writes reach Base through this service.
    void InstallerParametres() {
        const TPtr<TServiceParametresConseils> s = Creer<TServiceParametresConseils>(*Base);
        // The service is registered under the IID of the interface it is cast to, so the pointer
        // stored and the key must name the same interface.
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceParametresCalculateur::IID,
            TPtr<IInterface>(static_cast<IServiceParametresCalculateur *>(s.get())));
    }
};

// The list keeps its empty ranks at the end and holds a criterion once. Rank 2 emptied in SCs,
// SCo, JL, TR gives SCs, JL, TR, AU; asking for rank 4 when rank 3 is empty fills rank 3.
TEST(PrioritesConseils, NouvelleListe) {
    const struct {
        const char *Cas;
        L Avant;
        uint8_t Rang;
        TypeChoixOptimConseil Choix;
        L Apres;
    } cas[] = {
        {"a removal moves the following ranks up", {SCs, SCo, JL, TR}, 2, AU, {SCs, JL, TR, AU}},
        {"a choice lands on the first empty rank", {SCs, JL, AU, AU}, 4, TR, {SCs, JL, TR, AU}},
        {"a choice already listed swaps", {SCs, JL, TR, AU}, 3, JL, {SCs, TR, JL, AU}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(TAffTav_ParametresOptimisationConseils::NouvelleListe(c.Avant, c.Rang, c.Choix),
                  c.Apres);
    }
    // The empty choice reads as a removal when the rank holds a criterion, and as "none" when it
    // is already empty. The other labels do not depend on the current choice here.
    const struct {
        TypeChoixOptimConseil Choix, Courant;
        const char16_t *Libelle;
    } libelles[] = {
        {AU, JL, u"<supprimer>"},
        {AU, AU, u"Aucun"},
        {JL, AU, u"Journées libres"},
        {TR, JL, u"Durée cumulée des trous"},
        {SCo, JL, u"Nombre d'heures de cours annulées"},
        {SCs, JL, u"Superpositions entre les conseils"},
    };
    for (const auto &l : libelles)
        EXPECT_EQ(TAffTav_ParametresOptimisationConseils::LibelleChoix(l.Choix, l.Courant),
                  QString::fromUtf16(l.Libelle));
}

TEST_F(OptimisationConseils, PrioritesStockees) {
    InstallerParametres();
    TAffTav_ParametresOptimisationConseils p(*Base);
    const L initiale{SCs, SCo, JL, TR};
    for (uint8_t r = 1; r <= 4; ++r)
        Base->ParametresCalculateur->SetChoixOptimConseil(r, initiale[r - 1u]);
    EXPECT_EQ(p.ListePriorites(), initiale);
    // Goes the whole way round: the new list is computed, written through the installed service,
    // then read back from the parameters.
    p.ModifierChoix(2, AU);
    EXPECT_EQ(p.ListePriorites(), (L{SCs, JL, TR, AU}));
    EXPECT_EQ(p.GenreSuperposition(), tgscAucun);
    p.ModifierGenreSuperposition(tgscEclater);
    EXPECT_EQ(p.GenreSuperposition(), tgscEclater);
}

// Each item gives free days, gap time and overlaps, in that order. Cancelled course hours belong
// to the whole set, not to one teacher.
TCumulStatistiquesRessources Totaux(std::vector<TCumulStatistiquesRessource> AItems,
                                    double AHeures = 0) {
    TCumulStatistiquesRessources r;
    r.FItems = std::move(AItems);
    r.FNbHeuresCoursAnnulees = AHeures;
    return r;
}

// A positive result means the second set is better than the first. Equality is not an improvement,
// otherwise a search could go on exchanging equivalent solutions.
TEST(ComparerStatistiquesConseils, ParPriorites) {
    // Reference for the cases: 1 and 2 free days, 4 and 0 of gap time, 1 and 0 overlaps, 3
    // cancelled hours. A case changes the values its criterion reads, and sometimes others, to
    // show that a lower rank does not outweigh a higher one.
    const TCumulStatistiquesRessources base = Totaux({{1, 4, 1}, {2, 0, 0}}, 3.0);
    const struct {
        const char *Cas;
        L Priorites;
        TypeGenreSuperpositionConseil Genre;
        TCumulStatistiquesRessources Autre;
        bool Meilleure;
    } cas[] = {
        {"equal gaps, one more free day",
         {TR, JL, AU, AU},
         tgscAucun,
         Totaux({{2, 4, 1}, {2, 0, 0}}, 3),
         true},
        {"less gap time, fewer free days",
         {TR, JL, AU, AU},
         tgscAucun,
         Totaux({{0, 3, 1}, {1, 0, 0}}, 3),
         true},
        {"more gap time", {TR, JL, AU, AU}, tgscAucun, Totaux({{5, 5, 1}, {2, 0, 0}}, 3), false},
        {"nothing to compare",
         {AU, AU, AU, AU},
         tgscAucun,
         Totaux({{9, 0, 0}, {9, 0, 0}}, 0),
         false},
        {"equal on every criterion", {SCs, SCo, JL, TR}, tgscEclater, base, false},
        {"0.4 hour less rounds to 0",
         {SCo, AU, AU, AU},
         tgscAucun,
         Totaux({{1, 4, 1}, {2, 0, 0}}, 2.6),
         false},
        {"0.5 hour less rounds to 0",
         {SCo, AU, AU, AU},
         tgscAucun,
         Totaux({{1, 4, 1}, {2, 0, 0}}, 2.5),
         false},
        {"0.6 hour less counts",
         {SCo, AU, AU, AU},
         tgscAucun,
         Totaux({{1, 4, 1}, {2, 0, 0}}, 2.4),
         true},
        {"overlaps neutral without a kind, whatever their rank",
         {SCs, AU, AU, AU},
         tgscAucun,
         Totaux({{1, 4, 0}, {2, 0, 0}}, 3),
         false},
        {"fewer overlaps when they are to be split",
         {SCs, AU, AU, AU},
         tgscEclater,
         Totaux({{1, 4, 0}, {2, 0, 0}}, 3),
         true},
        {"more overlaps when they are to be stacked",
         {SCs, AU, AU, AU},
         tgscSuperposer,
         Totaux({{1, 4, 0}, {2, 0, 0}}, 3),
         false},
        {"an empty rank passes to the next",
         {AU, JL, AU, AU},
         tgscAucun,
         Totaux({{2, 9, 1}, {2, 0, 0}}, 3),
         true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const TComparerStatistiquesConseils k(c.Priorites, c.Genre);
        EXPECT_EQ(k.Compare(base, c.Autre) > 0, c.Meilleure);
    }
    const TComparerStatistiquesConseils k(L{SCo, AU, AU, AU}, tgscAucun);
    // The difference is rounded, not the totals, and halves go to the even number: 2.5 - 1.0 = 1.5
    // gives 2 and 3.5 - 1.0 = 2.5 also gives 2. Rounding the totals first would give 1 and 3.
    EXPECT_EQ(k.Compare(Totaux({}, 2.5), Totaux({}, 1.0)), 2);
    EXPECT_EQ(k.Compare(Totaux({}, 3.5), Totaux({}, 1.0)), 2);
}

// A session whose day is timetable places 3 to 7: a course at timetable slot 0 ends two
// slots before the window, one at slot 9 starts after it.
struct StatistiquesConseils : TResolutionConseilsEssai {
    uint32_t Martin = 0;
    // The parent's setup must come first, because the new session and the teacher are created in
    // the Base it prepares. Session is replaced, so later councils belong to the shorter day.
    void SetUp() override {
        TResolutionConseilsEssai::SetUp();
        Session = NouvelleSession([](TypeSessionConseil &s) {
            s.PlaceRelativeATav = 3;
            s.DureeParJour = 5;
            s.PlacesDansSession = 5 * KJours;
        });
        Martin = Prof(QStringLiteral("Martin"));
    }
    uint32_t ConseilDeMartin(uint32_t AJour, uint32_t AHoraire, bool AObligatoire = true) {
        // Councils are numbered in the session, 5 places a day, whereas P() numbers timetable
        // places. Day 0, slot 2 is session place 2 but timetable slot 5, the slot of the course at
        // P(0, 5).
        const uint32_t c = Conseil(AJour * 5 + AHoraire, Pose, 1);
        Participer(c, G::Professeur, Martin, AObligatoire);
        return c;
    }
};

TEST_F(StatistiquesConseils, JoursLibresTrousEtSuperpositions) {
    // Day 0: a course before the window and one in its slot 2, a council there too.
    CoursDe(Martin, P(0, 0));
    CoursDe(Martin, P(0, 5));
    const uint32_t k1 = ConseilDeMartin(0, 2);
    // Day 1: a course before the window, councils in slots 1 and 4.
    CoursDe(Martin, P(1, 0));
    ConseilDeMartin(1, 1);
    ConseilDeMartin(1, 4);
    // Day 2: no course, three councils on one cell.
    for (int i = 0; i < 3; ++i) ConseilDeMartin(2, 0, i == 0);
    // Day 3: a course after the window only. Day 4: nothing.
    CoursDe(Martin, P(3, 9));

    TMoteurStatistiquesConseils m(*Base, Session);
    m.AnalyserSolutionInitiale();
    const TStatistiquesProfesseur *s = m.Statistiques(Martin);
    ASSERT_TRUE(s);
    // Day 0: 2 before the window + 2 slots; day 1: slots 2-3, then 2 + 1 before.
    EXPECT_EQ(s->TrousDansSession(), (std::vector<int32_t>{4, 2, 3}));
    // The free day is day 4. Day 3 has no council, but its course after the window is enough to
    // make it a working day, without adding a gap.
    EXPECT_EQ(s->NbJoursLibres(), 1);
    EXPECT_EQ(s->GetNbSuperpositionConseils(), 2);
    const double heure = double(Base->ParametresGrille->GetDureePlaceEnMinutes()) / 60.0;
    TCumulStatistiquesRessources t = m.GetCumulStatistiquesRessources();
    ASSERT_EQ(t.NbProfesseurs(), 1);
    // The gap time is the sum 4 + 2 + 3 = 9.
    EXPECT_EQ(t.FItems[0], (TCumulStatistiquesRessource{1, 9, 2}));
    // One course slot lies under a council, so the cancelled time is the length of one slot in
    // hours.
    EXPECT_DOUBLE_EQ(t.GetNbHeuresCoursAnnulees(), heure);

    // The council moves off the course: nothing cancelled, the course alone in slot 2.
    TypeCours c = Base->XiCours->GetExistant(k1);
    c.Place = 4;
    Base->XiCours->Modifier(k1, c);
    // The change in Base is not seen until this analysis. The pointer s taken earlier is read
    // again afterwards and gives the new figures.
    m.AnalyserSolutionCourrante();
    // Day 0 now has its course in slot 2 and its council in slot 4: slot 3 is a new gap of 1,
    // listed before the 4 already there.
    EXPECT_EQ(s->TrousDansSession(), (std::vector<int32_t>{1, 4, 2, 3}));
    EXPECT_DOUBLE_EQ(m.GetCumulStatistiquesRessources().GetNbHeuresCoursAnnulees(), 0.0);
}

// With no teacher there is nothing to average over: the means must come out as 0 and the unchanged
// solution must not pass for a better one.
TEST_F(StatistiquesConseils, SansProfesseurLesChiffresRestentNuls) {
    Conseil(0, Pose, 1);
    TComparateurSolutionsConseils k(*Base, Session, tgscAucun);
    const TypeStatsAmelioration a = k.GetStatsAmelioration();
    EXPECT_EQ(a.NbTrousMoyen, 0);
    EXPECT_EQ(a.NbJoursLibresMoyen, 0);
    EXPECT_EQ(a.NbSuperpositionsConseils, 0);
    EXPECT_FALSE(k.ComparerSolutionCourrante());
}

// The optimiser's controller: every solution the comparator judges better is kept, as an
// improvement.
struct TControleOptimisationEssai : TControleConseilsEssai, IControleOptimiseur {
    using TControleConseilsEssai::TControleConseilsEssai;
    // Counts the iterations reported as finished. It can stay below NbTours(), which also counts
    // an iteration cut short by an interruption.
    int32_t Tours = 0;
    void FinTourOptimisation() override { ++Tours; }
};

TEST_F(OptimisationConseils, BornesEtRefus) {
    TroisConseils(6);
    {
        SCOPED_TRACE("no council: no call at all");
        TPlaceurResoluteurConseil p(*Base, Session, Max(100));
        TControleOptimisationEssai k(*Base);
        int32_t appels = 0;
        k.Interrompre = [&] { return ++appels, false; };
        TOptimiseur o;
        o.Optimiser({}, p, k, 0, nullptr, {});
        EXPECT_EQ(appels, 0);
        EXPECT_TRUE(k.Fins.empty());
    }
    {
        SCOPED_TRACE("a solution moving a council outside the set is refused unasked");
        // Snapshot of the placements: a refused solution must be undone completely, which the
        // comparison at the end of the block verifies.
        const auto avant = Lignes();
        TPlaceurResoluteurConseil p(*Base, Session, Max(100));
        TControleOptimisationEssai k(*Base);
        int32_t demandes = 0;
        // Would accept anything it is asked about, so a count of 0 proves that the refusal came
        // before the controller was consulted.
        k.Accepter = [&](const TCardinalDynArray &) { return ++demandes, 2; };
        TOptimiseur o;
        o.Optimiser({CC}, p, k, 0, nullptr, {});
        EXPECT_EQ(demandes, 0);
        EXPECT_EQ(o.NbTours(), 1);
        EXPECT_EQ(k.Tours, 1);
        // One council: the depth is capped at 1, which the search then reaches.
        ASSERT_EQ(k.Fins.size(), 1u);
        EXPECT_EQ(k.Fins[0].Raison, cResolLimite);
        // Reaching the depth limit does not prove that no solution is left, so the council is not
        // marked as exhausted.
        EXPECT_FALSE(o.Epuises().Contains(CC));
        EXPECT_EQ(Lignes(), avant);
    }
    {
        SCOPED_TRACE("a council with no candidate at all: exhausted after one iteration");
        const uint32_t seul = ConseilDupont(0, APoser);
        Base->XiIndisponibiliteConseil->Creer(TypeIndisponibiliteConseil{0, ConseilDe(seul), 0, 5});
        TPlaceurResoluteurConseil p(*Base, Session, Max(100));
        TControleOptimisationEssai k(*Base);
        TOptimiseur o;
        o.Optimiser({seul}, p, k, 0, nullptr, {});
        EXPECT_EQ(o.NbTours(), 1);
        ASSERT_EQ(k.Fins.size(), 1u);
        // An empty pass is a different ending from the depth limit above: here the search had no
        // place to try.
        EXPECT_EQ(k.Fins[0].Raison, cResolPasseVide);
    }
}

// Two councils of Dupont's, each with free places: the optimiser's runs end at the first
// question when asked to stop, and refuse a forced commit.
TEST_F(OptimisationConseils, Interruptions) {
    const TCardinalDynArray conseils{ConseilDupont(P(0, 0)), ConseilDupont(P(2, 4))};
    const auto avant = Lignes();
    {
        SCOPED_TRACE("an interruption ends the run after its iteration");
        TPlaceurResoluteurConseil p(*Base, Session, Max(1));
        TControleOptimisationEssai k(*Base);
        k.Interrompre = [] { return true; };
        TOptimiseur o;
        o.Optimiser(conseils, p, k, 0, nullptr, {});
        EXPECT_EQ(o.NbTours(), 1);
        // The iteration has started, hence NbTours() of 1, but it is not reported as finished.
        EXPECT_EQ(k.Tours, 0);
        ASSERT_FALSE(k.Fins.empty());
        EXPECT_EQ(k.Fins.back().Raison, cResolAbort);
    }
    {
        SCOPED_TRACE("a commit forced by the developer's switch is an error");
        TPlaceurResoluteurConseil p(*Base, Session, Max(1));
        TControleOptimisationEssai k(*Base);
        k.Accepter = [](const TCardinalDynArray &) { return 0; };
        // The comma expression sets the global switch and then returns false, so the run is not
        // interrupted and goes on to meet the forced commit.
        k.Interrompre = [] { return InterruptionDebug = true, false; };
        TOptimiseur o;
        try {
            o.Optimiser(conseils, p, k, 0, nullptr, {});
            ADD_FAILURE() << "no error";
        } catch (const ENotSupportedException &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Ne pas forcer le commit en optimisation !"));
        }
        // The switch is global and would otherwise stay on for the tests that follow.
        InterruptionDebug = false;
    }
    // Holds for both runs: the interruption and the exception each leave the placements as they
    // were.
    EXPECT_EQ(Lignes(), avant);
}

// Dupont's councils on three days: free days first, the optimiser gathers them, never ends
// worse and stops on its own, even with a controller that keeps every better solution.
TEST_F(OptimisationConseils, JoursLibresEnPremier) {
    InstallerParametres();
    // The priorities are stored before the comparator is built: its constructor receives only the
    // base, the session and the overlap kind, so the ranking has to come from Base.
    Base->ParametresCalculateur->SetChoixOptimConseil(1, JL);
    Base->ParametresCalculateur->SetChoixOptimConseil(2, TR);
    Base->ParametresCalculateur->SetChoixOptimConseil(3, AU);
    Base->ParametresCalculateur->SetChoixOptimConseil(4, AU);
    const TCardinalDynArray conseils{ConseilDupont(P(0, 0)), ConseilDupont(P(2, 4)),
                                     ConseilDupont(P(4, 6))};
    TComparateurSolutionsConseils comparateur(*Base, Session, tgscAucun);
    // Adds up the free days of the teachers so that a solution is summed up in one number.
    const auto libres = [](const TCumulStatistiquesRessources &T) {
        const std::vector<int32_t> v = ExtraitNbJoursLibres(T);
        return std::accumulate(v.begin(), v.end(), 0);
    };
    const int32_t auDebut = libres(comparateur.MeilleureSolution());
    // The councils occupy days 0, 2 and 4 of five, leaving days 1 and 3 free.
    EXPECT_EQ(auDebut, 2);

    TPlaceurResoluteurConseil p(*Base, Session, Max(1));
    TControleOptimisationEssai k(*Base);
    k.Accepter = [&](const TCardinalDynArray &) {
        // The comparator measures what is currently stored in Base, so it has to be called while
        // the proposed solution is in place. 2 keeps the solution as an improvement and 0 refuses
        // it.
        return comparateur.ComparerSolutionCourrante() ? 2 : 0;
    };
    int32_t ameliorations = 0;
    TBatchPosesConseils batch(Base.get(), false);
    TOptimiseur o;
    o.Optimiser(conseils, p, k, 0, &batch, [&] { ++ameliorations; });
    EXPECT_GT(ameliorations, 0);
    EXPECT_GT(batch.Nombre(), 0);
    EXPECT_GE(o.NbTours(), 1);
    // A new engine reads the final placements from Base, so the result does not rest on what the
    // comparator remembered.
    TMoteurStatistiquesConseils m(*Base, Session);
    m.AnalyserSolutionInitiale();
    const int32_t aLaFin = libres(m.GetCumulStatistiquesRessources());
    EXPECT_GT(aLaFin, auDebut);
    // The comparator's best solution must be the one left in Base: a difference would mean that a
    // solution judged better was not kept, or that a refused one was not undone.
    EXPECT_EQ(aLaFin, libres(comparateur.MeilleureSolution()));
}

} // namespace
