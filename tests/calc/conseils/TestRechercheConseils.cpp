/*
 * Runs the complete search on three councils and checks what it reports and what it leaves in the
 * database. Lancer takes the councils to place and returns those still remaining, while the
 * control object records how each attempt ended and decides, through its callbacks, whether a
 * solution is accepted or the run stops. An optional batch collects the poses of the run, in an
 * order that allows them to be replayed through the service. The last test uses the variant that
 * aims at one imposed place.
 */
#include "calc/conseils/ResolutionConseilsEssai.h"

#include "calc/conseils/BatchPosesConseils.h"

namespace {

// In a day of six slots C fits only once A or B moves.
struct RechercheConseils : TResolutionConseilsEssai {
    void SetUp() override {
        TResolutionConseilsEssai::SetUp();
        TroisConseils(6);
    }
    // Replays the batch's poses through the service.
    void Rejouer(const TBatchPosesConseils &ABatch) {
        // The order counts: A has to be off before C can take a place that overlaps it.
        for (const TPose<TypePlacementConseil> &p : ABatch) {
            // An invalid coordinate stands for a council taken off. Otherwise day and slot are
            // folded into one place number, day 1 slot 2 giving 8; the factor 6 must follow the
            // day length set in SetUp.
            if (p.Placement.Coord.EstInvalide())
                Service->Depositionner(p.CoursPose, false);
            else
                Service->Placer(p.CoursPose, Pose,
                                uint32_t(p.Placement.Coord.Jour * 6 + p.Placement.Coord.Horaire), 0,
                                false);
        }
    }
};

TEST_F(RechercheConseils, TroisConseilsPlacesEtRejoues) {
    const auto avant = Lignes();
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    TControleConseilsEssai k(*Base);
    TBatchPosesConseils batch(Base.get(), false);
    NumeroReplacementSuivant = 99;
    // The whole run inside one transaction, so that the starting base comes back for the
    // replay.
    const TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
    // C takes start 0 and pushes A out, A goes to 2 and B keeps 4, which fills the day as 0-1, 2-3
    // and 4-5.
    const TypeListeCardinal restants = Lancer(p, k, {CC}, 2, INT_MAX, &batch);
    EXPECT_TRUE(restants.IsEmpty());
    ASSERT_EQ(k.Fins.size(), 1u);
    EXPECT_EQ(k.Fins[0].Cours, CC);
    EXPECT_EQ(k.Fins[0].Raison, cResolSucces);
    // Situations are numbered from 0 at each run: the root is _0.
    EXPECT_TRUE(k.Fins[0].Texte.contains(QStringLiteral("Conseil %1 posé").arg(CC)));
    EXPECT_EQ(Ligne(CC), std::make_pair(Pose, 0u));
    EXPECT_EQ(Ligne(CA), std::make_pair(Pose, 2u));
    EXPECT_EQ(Ligne(CB), std::make_pair(Pose, 4u));
    // A taken off, C placed, A placed.
    EXPECT_EQ(batch.Descriptions(), (QStringList{QStringLiteral("%1 déposé").arg(CA),
                                                 QStringLiteral("%1 posé j 0 h 0").arg(CC),
                                                 QStringLiteral("%1 posé j 0 h 2").arg(CA)}));
    const auto apres = Lignes();
    t->Rollback();
    ASSERT_EQ(Lignes(), avant);
    Rejouer(batch);
    EXPECT_EQ(Lignes(), apres);
}

TEST_F(RechercheConseils, SolutionsRefuseesOuNoeudsEpuises) {
    const struct {
        const char *Cas;
        TypeProfondeur Limite;
        int64_t Noeuds;
        TypeRaisonInterruption Attendu;
    } cas[] = {
        {"no limit: the candidates run out", INT_MAX,
         TPlaceurResoluteurConseil::KNbMaxNoeudsParPasse, cResolPasseVide},
        {"a depth limit cuts the search", 1, TPlaceurResoluteurConseil::KNbMaxNoeudsParPasse,
         cResolLimite},
        {"the node budget of a pass ends it as the limit does", INT_MAX, 2, cResolLimite},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const auto avant = Lignes();
        TPlaceurResoluteurConseil p(*Base, Session, Max(100), c.Noeuds);
        TControleConseilsEssai k(*Base);
        int32_t proposees = 0;
        k.Accepter = [&](const TCardinalDynArray &) { return ++proposees, 0; };
        const TypeListeCardinal restants = Lancer(p, k, {CC}, 0, c.Limite);
        ASSERT_EQ(k.Fins.size(), 1u);
        EXPECT_EQ(k.Fins[0].Raison, c.Attendu);
        // Once the candidates have run out, C leaves the remaining list even though it was not
        // placed. A search cut short by depth or by the node budget proves nothing, so C stays in
        // it.
        EXPECT_EQ(restants.IsEmpty(), c.Attendu == cResolPasseVide);
        EXPECT_EQ(Lignes(), avant);
        // With a budget of two nodes the pass may end before it reaches any solution, so proposals
        // are required just for the larger budgets.
        if (c.Noeuds > 2) {
            EXPECT_GT(proposees, 0);
        }
    }
}

TEST_F(RechercheConseils, InterruptionAuMilieuDUnePasse) {
    const auto avant = Lignes();
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    TControleConseilsEssai k(*Base);
    int32_t questions = 0;
    k.Accepter = [](const TCardinalDynArray &) { return 0; };
    // After pass 0's six questions, in pass 1 once a move has been played.
    k.Interrompre = [&] { return ++questions > 8; };
    // The ninth question is the first to answer yes. The empty list does not mean that C was
    // placed: the last recorded end, filed under council 0, is what reports the abort.
    EXPECT_TRUE(Lancer(p, k, {CC}).IsEmpty());
    ASSERT_FALSE(k.Fins.empty());
    EXPECT_EQ(k.Fins.back().Cours, 0u);
    EXPECT_EQ(k.Fins.back().Raison, cResolAbort);
    EXPECT_EQ(Lignes(), avant);
}

TEST_F(RechercheConseils, SolutionNonDefinitiveEtSituationsNumerotees) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    TControleConseilsEssai k(*Base);
    // Where 0 refuses a solution, 2 takes it as a success but not as final.
    k.Accepter = [](const TCardinalDynArray &) { return 2; };
    TBatchPosesConseils batch(Base.get(), false);
    NumeroReplacementSuivant = 1000;
    const TypeListeCardinal restants = Lancer(p, k, {CC}, 0, INT_MAX, &batch);
    // Kept in the remaining list for another attempt.
    EXPECT_EQ(restants.Items(), TCardinalDynArray{CC});
    ASSERT_EQ(k.Fins.size(), 1u);
    EXPECT_EQ(k.Fins[0].Raison, cResolSucces);
    // The counter stood at 1000 before the run, so a lower value shows that the numbering was
    // restarted.
    EXPECT_LT(NumeroReplacementSuivant, 1000u);
}

TEST_F(RechercheConseils, PlacerEtAmenager) {
    {
        SCOPED_TRACE("C at B's place: B and then A make way");
        const TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
        // The last argument is the imposed place, 4, which is day 0 slot 4.
        TPlacerAmenagerConseil p(*Base, Session, Max(100), 4);
        TControleConseilsEssai k(*Base);
        Lancer(p, k, {CC}, 3);
        ASSERT_EQ(k.Fins.size(), 1u);
        EXPECT_EQ(k.Fins[0].Raison, cResolSucces);
        // C at 4 pushes B out, B at 0 pushes A out, and A settles at 2.
        EXPECT_EQ(Ligne(CC), std::make_pair(Pose, 4u));
        EXPECT_EQ(Ligne(CB).second, 0u);
        EXPECT_EQ(Ligne(CA).second, 2u);
        t->Rollback();
    }
    {
        SCOPED_TRACE("B locked: the place cannot be freed");
        TypeCours b = Base->XiCours->GetExistant(CB);
        b.Etat = Impose;
        Base->XiCours->Modifier(CB, b);
        // Taken after the lock is written, so that the final comparison bears on the search alone.
        const auto avant = Lignes();
        TPlacerAmenagerConseil p(*Base, Session, Max(100), 4);
        EXPECT_EQ(p.CoordCible(), (TypeCoordGrille{0, 4}));
        TControleConseilsEssai k(*Base);
        Lancer(p, k, {CC}, 3);
        ASSERT_EQ(k.Fins.size(), 1u);
        EXPECT_EQ(k.Fins[0].Raison, cResolPasseVide);
        EXPECT_EQ(Lignes(), avant);
    }
}

} // namespace
