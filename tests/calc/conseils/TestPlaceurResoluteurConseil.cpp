/*
 * Tests how the solver moves councils on the timetable, from describing and ranking placements to
 * playing chains of them on a test database. A candidate pairs a coordinate with the councils it
 * pushes out. Listing candidates tries them and undoes the trials, while Poser leaves an accepted
 * one in an open transaction that the caller must end. Situations link moves into a tree through
 * their parent, and Atteindre takes the database from the current situation to another. Several
 * tests compare the rows before and after, since a refusal or an exception must leave them
 * unchanged.
 */
#include "calc/conseils/ResolutionConseilsEssai.h"

#include "calc/conseils/BatchPosesConseils.h"

#include "school/conseils/IndisponibiliteConseil.h"

namespace {

using TPlacement = TypePlacementConseil;
using TSituation = TReplacement<TypePlacementConseil>;

TPlacement A(int32_t AJour, int32_t AHoraire, TCardinalDynArray AGenants = {}) {
    return TPlacement{TypeCoordGrille{AJour, AHoraire}, std::move(AGenants)};
}

struct PlaceurConseil : TResolutionConseilsEssai {};

TEST_F(PlaceurConseil, Textes) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(0));
    const struct {
        TPlacement Placement;
        const char16_t *Texte;
    } cas[] = {
        {A(2, 5, {12, 40}), u"(2,5) déposé 12, 40"},
        {A(0, 3, {7, 9}), u"(0,3) déposé 7, 9"},
        {A(2, 5), u"(2,5)"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(p.DescriptionPlacement(c.Placement), QString::fromUtf16(c.Texte));
    EXPECT_EQ(p.DescriptionCours(12), QStringLiteral("Conseil 12"));

    NumeroReplacementSuivant = 7;
    const auto racine = p.SituationInitiale(12);
    EXPECT_EQ(racine->Description(true, p), QString());
    // The description ends with the situation's number, drawn from this shared counter. Setting it
    // again once the root exists gives s the number 7, whatever the root used up.
    NumeroReplacementSuivant = 7;
    TSituation s(12, A(2, 5, {40}), 0, false, nullptr, racine);
    EXPECT_EQ(s.Description(false, p), QStringLiteral("Conseil 12 posé (2,5) déposé 40  <_7>"));
}

TEST(TriPlacementConseil, Ordre) {
    // G is the left side and D the right; a negative sign puts the left first. In the third case
    // day 1 slot 0 meets day 0 slot 9: the day decides before the slot, so the left comes after
    // and the sign is 1.
    const struct {
        const char *Cas;
        TypeTriPlacementConseil G, D;
        int32_t Signe;
    } cas[] = {
        {"fewer councils moved first, whatever the values", {A(0, 9), -5}, {A(0, 0, {3}), 0}, -1},
        {"the higher value first", {A(0, 4, {3}), -1}, {A(0, 2, {4}), -2}, -1},
        {"then the earlier day", {A(1, 0), 0}, {A(0, 9), 0}, 1},
        {"then the earlier slot", {A(0, 1), 0}, {A(0, 2), 0}, -1},
        {"equal", {A(0, 1, {2}), 0}, {A(0, 1, {2}), 0}, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const int32_t r = ComparerTriPlacementConseil(c.G, c.D);
        EXPECT_EQ((r > 0) - (r < 0), c.Signe);
    }
}

// C fits without moving anyone only at 6.
struct CandidatsConseil : TResolutionConseilsEssai {
    // In this layout A holds slots 1 and 2, B holds 4 and 5, and C needs two slots in a row.
    // Starts 0 to 2 therefore run into A and 3 to 5 into B, while start 6 takes the last two
    // slots, 6 and 7.
    void SetUp() override {
        TResolutionConseilsEssai::SetUp();
        TroisConseils(8);
    }
};

TEST_F(CandidatsConseil, LibresAvantCeuxQuiDeplacent) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    const auto avant = Lignes();
    // Start 6 leads although it is the latest, because it moves no one; the others each move one
    // council and follow in slot order.
    EXPECT_EQ(Candidats(p, CC),
              (std::vector<TPlacement>{A(0, 6), A(0, 0, {CA}), A(0, 1, {CA}), A(0, 2, {CA}),
                                       A(0, 3, {CB}), A(0, 4, {CB}), A(0, 5, {CB})}));
    // Every trial was rolled back.
    EXPECT_EQ(Lignes(), avant);
    EXPECT_GT(p.Compteurs().Essais, 0);
}

TEST_F(CandidatsConseil, Restrictions) {
    const struct {
        const char *Cas;
        int32_t Max;
        TypeEnsembleCardinal DejaPlaces;
        TPlacement Courant;
        TypeProfondeur Profondeur;
        bool BVerrouille;
        std::vector<TPlacement> Attendus;
    } cas[] = {
        {"a maximum of 0 keeps the free places", 0, {}, TPlacement::Depose(), 1, false, {A(0, 6)}},
        {"depth -1 keeps the free places", 100, {}, TPlacement::Depose(), -1, false, {A(0, 6)}},
        {"the current coordinate is not offered again", 0, {}, A(0, 6), 1, false, {}},
        {"a council placed earlier in the chain stays",
         100,
         {0},
         TPlacement::Depose(),
         1,
         false,
         {A(0, 6), A(0, 3, {0}), A(0, 4, {0}), A(0, 5, {0})}},
        {"a locked council stays",
         100,
         {},
         TPlacement::Depose(),
         1,
         true,
         {A(0, 6), A(0, 0, {0}), A(0, 1, {0}), A(0, 2, {0})}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeCours b = Base->XiCours->GetExistant(CB);
        // The cases share one database, so B's state is written in both directions and a lock
        // cannot leak into a later case.
        b.Etat = c.BVerrouille ? Impose : Pose;
        Base->XiCours->Modifier(CB, b);
        // {0} in the table stands for A, a council moved out for B, by case.
        TypeEnsembleCardinal deja;
        if (c.DejaPlaces.Contains(0)) deja.Add(CA);
        std::vector<TPlacement> attendus = c.Attendus;
        // When A was already placed in the chain, 0 becomes B, the one council that may still
        // move, at starts 3 to 5. When B is locked, 0 becomes A, at starts 0 to 2.
        for (TPlacement &a : attendus)
            for (uint32_t &g : a.Genants) g = c.DejaPlaces.Contains(0) ? CB : CA;
        TPlaceurResoluteurConseil p(*Base, Session, Max(c.Max));
        EXPECT_EQ(Candidats(p, CC, deja, c.Courant, c.Profondeur), attendus);
    }
}

// A council unavailable on every day but the first ADays (of five), attended by ANombre
// mandatory teachers.
struct ChoixConseil : TResolutionConseilsEssai {
    uint32_t ConseilSur(uint32_t AJours, uint32_t ANombre) {
        const uint32_t c = Conseil(0, APoser);
        // The names are built from the council's number, so two councils never share a teacher
        // here: council 3 gets P30, P31 and so on.
        for (uint32_t i = 0; i < ANombre; ++i)
            Participer(c, G::Professeur, Prof(QStringLiteral("P%1").arg(c * 10 + i)));
        // With AJours at 2, everything from day 2, slot 0 to the week's last place is blocked,
        // leaving days 0 and 1. When all the days are wanted there is nothing left to block, so no
        // record is created.
        if (AJours < KJours)
            Base->XiIndisponibiliteConseil->Creer(
                TypeIndisponibiliteConseil{0, ConseilDe(c), P(AJours, 0), KJours * KHoraires - 1});
        return c;
    }
};

TEST_F(ChoixConseil, ChoisirAReplacer) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(0));
    const uint32_t a = ConseilSur(2, 3); // 2 days, K = 3 x 2
    const uint32_t b = ConseilSur(3, 2); // 3 days, K = 2 x 2
    const uint32_t c = ConseilSur(1, 4); // 1 day, K = 8
    EXPECT_EQ(p.ChoisirCours({a}), a);
    // More days but the smaller K wins; then the fewest days win whatever K.
    EXPECT_EQ(p.ChoisirCours({a, b}), b);
    EXPECT_EQ(p.ChoisirCours({a, b, c}), c);
    // The chosen council's evaluation serves its listing: its places on its only day.
    const std::vector<TPlacement> l = Candidats(p, c);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(l.empty());
    for (const TPlacement &x : l) EXPECT_EQ(x.Coord.Jour, 0);
}

TEST_F(CandidatsConseil, PoserRefusOuExceptionLaisseLaBase) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    const auto avant = Lignes();
    uint32_t frac = 1;
    bool aReplacer = true;
    {
        SCOPED_TRACE("accepted: left open for the search");
        TPtr<ITransactionBase> t = p.Poser(CC, A(0, 0, {CA}), frac, aReplacer);
        ASSERT_TRUE(t);
        EXPECT_EQ(frac, 0u);
        EXPECT_FALSE(aReplacer);
        EXPECT_EQ(Ligne(CA).first, APoser);
        EXPECT_EQ(Ligne(CC), std::make_pair(Pose, 0u));
        t->Rollback();
        EXPECT_EQ(Lignes(), avant);
    }
    {
        SCOPED_TRACE("a council the service will not take off");
        Service->Refuses = {CB};
        // A refusal gives back an empty pointer, so the caller has nothing to roll back: Poser
        // itself must restore A if it went off before B was refused.
        EXPECT_FALSE(p.Poser(CC, A(0, 3, {CA, CB}), frac, aReplacer));
        EXPECT_EQ(Lignes(), avant);
        // Nor is the candidate offered.
        for (const TPlacement &x : Candidats(p, CC)) EXPECT_FALSE(x.Genants.contains(CB));
        Service->Refuses.clear();
    }
    {
        SCOPED_TRACE("the placement raises after the councils in the way went off");
        Service->LeverAuPlacer = CC;
        // The exception reaches the caller without any transaction to end, so Poser has to undo
        // the removal of A on its way out.
        EXPECT_THROW(p.Poser(CC, A(0, 0, {CA}), frac, aReplacer), EEtapeRefusee);
        EXPECT_EQ(Lignes(), avant);
    }
}

// Situations of the search on councils: going back and forth between them commits,
// rolls back and replays only what differs.
TEST_F(CandidatsConseil, AllerASituation) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    TPtr<TTraceurItems> t = Creer<TTraceurItems>(std::set<int64_t>{-1});
    const TTraceSquelette trace(t.get());
    const auto avant = Lignes();
    const TPtr<ITransactionBase> passe = Base->DebuterTransaction(false);
    // courante must match what the database holds, because Atteindre works out from it which moves
    // to undo, and updates it as it goes.
    IReplacement<TPlacement> racine = p.SituationInitiale(CC), courante = racine;
    auto situation = [&](uint32_t ACours, TPlacement APlacement, IReplacement<TPlacement> AP) {
        return std::make_shared<TSituation>(ACours, APlacement, 0, false, nullptr, AP);
    };
    // Empties the trace as it reads it, so each call reports just the rollbacks since the previous
    // one; the calls that ignore the result serve as a reset.
    auto rollbacks = [&] {
        QStringList r = t->Lignes.filter(QStringLiteral("(rollback"));
        t->Lignes.clear();
        return r;
    };

    EXPECT_TRUE(racine->Atteindre(courante, p, false, trace));
    EXPECT_TRUE(rollbacks().isEmpty());

    // C at 0 moving A, A at 2, then (three deep) C's neighbour: nothing needed.
    const auto s1 = situation(CC, A(0, 0, {CA}), racine);
    const auto s2 = situation(CA, A(0, 2), s1);
    const auto s3 = situation(CB, A(0, 6), s2);
    ASSERT_TRUE(s3->Atteindre(courante, p, false, trace));
    EXPECT_EQ(courante, s3);
    EXPECT_EQ(Ligne(CA), std::make_pair(Pose, 2u));
    EXPECT_EQ(Ligne(CB), std::make_pair(Pose, 6u));
    rollbacks();

    {
        SCOPED_TRACE("a sibling: one move undone, one played");
        const auto s3b = situation(CB, A(0, 4), s2);
        ASSERT_TRUE(s3b->Atteindre(courante, p, false, trace));
        EXPECT_EQ(rollbacks(), QStringList{QStringLiteral("    (rollback 1 noeuds)")});
        EXPECT_EQ(Ligne(CB), std::make_pair(Pose, 4u));
        ASSERT_TRUE(s3->Atteindre(courante, p, false, trace));
        rollbacks();
    }
    {
        SCOPED_TRACE("a sibling of the grandparent: three undone, one replayed");
        const auto s1b = situation(CC, A(0, 6), racine);
        ASSERT_TRUE(s1b->Atteindre(courante, p, false, trace));
        // s3 and s1b have only the root in common, so the moves of B, A and C are all undone
        // before C is played at 6. A and B are then back at their first places, 1 and 4.
        EXPECT_EQ(rollbacks(), QStringList{QStringLiteral("    (rollback 3 noeuds)")});
        EXPECT_EQ(Ligne(CA), std::make_pair(Pose, 1u));
        EXPECT_EQ(Ligne(CB), std::make_pair(Pose, 4u));
        EXPECT_EQ(Ligne(CC), std::make_pair(Pose, 6u));
    }
    {
        SCOPED_TRACE("a known move that can no longer be played");
        Service->Refuses = {CA};
        // Getting to s2 from s1b means replaying s1, which takes A off. That move worked before,
        // so a refusal now means that the search state is inconsistent and raises, where a new
        // move would just return false.
        EXPECT_THROW(s2->Atteindre(courante, p, false, trace), EResoluteurBug);
        Service->Refuses.clear();
    }
    {
        SCOPED_TRACE("a new move refused: false, the base at the last step reached");
        Service->Refuses = {CB};
        // After the exception, the position and the database are brought back to the root
        // together, by hand; changing one without the other would make the next Atteindre start
        // from a wrong state.
        courante = racine;
        passe->Rollback();
        const TPtr<ITransactionBase> seconde = Base->DebuterTransaction(false);
        const auto refuse = situation(CC, A(0, 3, {CB}), racine);
        EXPECT_FALSE(refuse->Atteindre(courante, p, false, trace));
        EXPECT_EQ(courante, racine);
        seconde->Rollback();
        Service->Refuses.clear();
    }
    EXPECT_EQ(Lignes(), avant);
}

TEST_F(CandidatsConseil, CollecterAReplacer) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    {
        SCOPED_TRACE("a root lists its council");
        TypeEnsembleCardinal places;
        TCardinalDynArray aPlacer;
        p.SituationInitiale(CC)->CollecterCoursAReplacer(places, aPlacer, p);
        EXPECT_EQ(aPlacer, TCardinalDynArray{CC});
        EXPECT_TRUE(places.IsEmpty());
    }
    {
        SCOPED_TRACE("C moved A and B out, A placed since: B only");
        const auto racine = p.SituationInitiale(CC);
        const auto s1 =
            std::make_shared<TSituation>(CC, A(0, 2, {CA, CB}), 0, false, nullptr, racine);
        const auto s2 = std::make_shared<TSituation>(CA, A(0, 0), 0, false, nullptr, s1);
        TypeEnsembleCardinal places;
        TCardinalDynArray aPlacer;
        // The chain is read from s2 up to the root: A counts as placed, then s1 adds C as placed
        // and names A and B as moved out. A is already placed, so B alone remains. No move is
        // played.
        s2->CollecterCoursAReplacer(places, aPlacer, p);
        EXPECT_EQ(aPlacer, TCardinalDynArray{CB});
        EXPECT_EQ(places.Items(), (TCardinalDynArray{CA, CC}));
    }
}

} // namespace
