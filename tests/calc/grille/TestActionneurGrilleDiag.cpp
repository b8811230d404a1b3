/*
 * Exercises the grid controller TActionneurGrilleDiagPlus, through the subclass TControleur,
 * against a display built in memory. Each test fills a grid, has its blocks rebuilt, takes the
 * grid's interface through Modele, then compares the TypeMajGrille answers, the marks on the
 * blocks and, in some tests, the notices a subscriber received. Markers, the manual course and the
 * diagnostic origin are read from the display's Partie, so controllers on one display work on the
 * same state. Steps inside a test build on the marks and markers left by the earlier ones, so
 * their order counts.
 */
#include "calc/grille/ActionneurGrilleDiag.h"
#include "calc/grille/GrilleEssai.h"

#include <gtest/gtest.h>

using namespace grille_essai;
using namespace Qt::StringLiterals;

namespace {

// Records its placements and draws its manual courses as course 900.
class TControleur : public TActionneurGrilleDiagPlus {
public:
    using TActionneurGrilleDiagPlus::TActionneurGrilleDiagPlus;

    // The attempt is recorded before Refuser is looked at, so a refused placement also adds an
    // entry to Places.
    void PlacerCoursMarque(TypeResultatPlacement &AResultat, TypeGenreRef AGenre, uint32_t ANumero,
                           const TypePosition &APosition, const TypePosition &APositionSelectionnee,
                           TypePlacabiliteInfoCours, bool) override {
        Places.append({ANumero, APosition, APositionSelectionnee});
        // Number 0 is how a refusal is reported: PlacerMarqueur then stays in the mode, as
        // RouteDUnDeplacement checks.
        AResultat.NumeroPlace = Refuser ? 0 : ANumero;
        (void)AGenre;
    }
    // Answers false throughout, so where a test expects EstDiagnosticableInterne to be true, that
    // answer does not come from here.
    bool EstDiagnosticableParmi(const TypeEnsembleInfoCours &) override { return false; }
    TInfoCours *CreerCoursManuel(const TypePosition &APosition) override {
        Dessines.append(APosition);
        // Calls back into the controller while it is still creating the course. The nested call
        // must answer cMajAucune, otherwise one drawing could start another; the flag keeps the
        // result of the last drawing only.
        ReentreeRefusee = MajCreationManuelle(APosition) == cMajAucune;
        return Creer ? new TCours(7, 900, APosition) : nullptr;
    }

    struct TPlacement {
        uint32_t Numero;
        TypePosition Position;
        TypePosition Selection;
    };
    // One entry per call, holding the course's own position and the one selected with the marker,
    // so that a test can compare where it was with where it goes.
    QList<TPlacement> Places;
    QList<TypePosition> Dessines;
    bool Refuser = false;
    bool Creer = true;
    bool ReentreeRefusee = false;
};

TypeEtatsTouches Touches(std::initializer_list<TypeEtatTouche> ATouches) {
    TypeEtatsTouches r;
    for (const TypeEtatTouche t : ATouches) r.Inclure(t);
    return r;
}

// Courses 10 (bands 1 and 2), 11 (band 1) and the auxiliary 12 (band 2).
TImplGrille &Preparer(TAffichage &A, std::vector<int32_t> ATranches = {1, 2}) {
    TImplGrille &g = A.AjouterGrille(ATranches);
    // Pos takes bands, first row and duration, then lanes when given: course 10 fills rows 0-1,
    // course 11 rows 3-4 and course 12 rows 5-6. The frame tests depend on these rows.
    g.Cours = {Declare(10, Pos({1, 2}, 0, 2)), Declare(11, Pos({1}, 3, 2)),
               Declare(12, Pos({2}, 5, 2))};
    // Set before the rebuild below, so that the blocks are made with course 12 already known as
    // auxiliary.
    g.Aux = {12};
    A.Bloc()->RecalculerBlocs(false, false);
    return g;
}

// Gives the marks in a fixed order: 10 in band 1, 10 in band 2, 11 in band 1, 12 in band 2. The
// expected lists are read in that order.
QList<TypeMarqueBloc> Marques(TAffichage &A) {
    QList<TypeMarqueBloc> r;
    for (const auto &[n, t] : {std::pair{10u, 1}, {10u, 2}, {11u, 1}, {12u, 2}})
        r.append(A.BlocDe(n, t)->FMarque);
    return r;
}

TPtr<IInterface> Modele(TAffichage &A) { return TPtr<IInterface>(A.Grilles[0]->CommeInterface()); }

} // namespace

// Two controllers, one selecting whole courses and one single blocks, work on the same blocks, so
// each sees the marks the other made.
TEST(ActionneurGrilleDiag, SelectionEtBascule) {
    TAffichage a;
    Preparer(a);
    const TPtr<TAbonne> abonne = a.Abonner();
    TControleur cours(Modele(a), cSelecCours, false);
    TControleur bloc(Modele(a), cSelecBloc, false);

    // With nothing selected, deselecting answers cMajGabarits; the same call further down, with
    // blocks selected, answers cMajTousBlocs.
    EXPECT_EQ(cours.SelectionnerBloc(nullptr, false), cMajGabarits);
    // In block mode only the clicked block is marked: course 10 stays normal in band 2, and only
    // the sender needs redrawing.
    EXPECT_EQ(bloc.SelectionnerBloc(a.BlocDe(10, 1), false), cMajBlocSender);
    EXPECT_EQ(Marques(a),
              (QList<TypeMarqueBloc>{cBlocSelectionne, cBlocNormal, cBlocNormal, cBlocNormal}));
    // Taking course 11 also clears the mark left on course 10 in band 1, which the next list of
    // marks shows as normal.
    EXPECT_EQ(cours.SelectionnerBloc(a.BlocDe(11, 1), false), cMajTousBlocs);
    // An auxiliary course deselects only the auxiliary blocks.
    EXPECT_EQ(cours.SelectionnerBloc(a.BlocDe(12, 2), false), cMajTousBlocs);
    EXPECT_EQ(Marques(a), (QList<TypeMarqueBloc>{cBlocNormal, cBlocNormal, cBlocSelectionne,
                                                 cBlocSelectionAux}));
    EXPECT_EQ(abonne->Recus.last(), u"marquage 2 x1"_s);
    EXPECT_EQ(cours.SelectionnerBloc(nullptr, false), cMajTousBlocs);
    EXPECT_EQ(abonne->Recus.last(), u"deselection 1 x2"_s);

    // Toggling: mixed effects flip each block alone; one effect spreads to the course.
    a.BlocDe(10, 1)->Marquer(cBlocSelectionne);
    // One block is selected and the other is not, so toggling has opposite effects on the two.
    // Course 10 in band 2 must then stay untouched, even in course mode.
    const std::array<TInfoBloc *, 2> deux{a.BlocDe(10, 1), a.BlocDe(11, 1)};
    // Empties the log so that the comparison below sees the notices of this toggle alone.
    abonne->Recus.clear();
    EXPECT_EQ(cours.ToggleSelection(deux, false), cMajTousBlocs);
    EXPECT_EQ(Marques(a),
              (QList<TypeMarqueBloc>{cBlocNormal, cBlocNormal, cBlocSelectionne, cBlocNormal}));
    // The two blocks end with different marks, hence two notices instead of one for the whole
    // toggle.
    EXPECT_EQ(abonne->Recus, (QStringList{u"marquage 0 x1"_s, u"marquage 1 x1"_s}));
    // A single normal block has a single effect, so in course mode band 1 of course 10 is selected
    // along with band 2. The block controller then takes band 2 back alone.
    const std::array<TInfoBloc *, 1> un{a.BlocDe(10, 2)};
    EXPECT_EQ(cours.ToggleSelection(un, false), cMajTousBlocs);
    EXPECT_EQ(a.BlocDe(10, 1)->FMarque, cBlocSelectionne);
    EXPECT_EQ(bloc.ToggleSelection(un, false), cMajBlocSender);
    EXPECT_EQ(a.BlocDe(10, 1)->FMarque, cBlocSelectionne);
    EXPECT_EQ(a.BlocDe(10, 2)->FMarque, cBlocNormal);
    // An empty list of blocks still answers cMajGabarits, unlike the cMajAucune given during a
    // move.
    EXPECT_EQ(bloc.ToggleSelection({}, false), cMajGabarits);

    // Nothing toggles while a course is being moved.
    a.Partie->SetMarqueurDeplacement(
        TMarqueur::CreateDeplacement(a.BlocDe(11, 1)->FInfoCours, {}, {}, true));
    EXPECT_EQ(cours.ToggleSelection(deux, false), cMajAucune);
    // Still selected since the mixed toggle above: the call made during the move changed nothing.
    EXPECT_EQ(a.BlocDe(11, 1)->FMarque, cBlocSelectionne);
}

// Blocks are marked here by genre, number and band instead of by pointer. Course 11 shares band 3
// with course 10, which shows that the number and the band must both match.
TEST(ActionneurGrilleDiag, MarquageParReferences) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2, 3});
    g.Cours = {Declare(10, Pos({1, 2, 3}, 0, 2)), Declare(11, Pos({3}, 3, 1))};
    a.Bloc()->RecalculerBlocs(false, false);
    TControleur c(Modele(a), cSelecBloc, false);
    const std::array<uint32_t, 1> dix{10};
    const std::array<int32_t, 1> trois{3};
    EXPECT_EQ(c.MarquerCours(7, dix, trois, cBlocGenant), cMajTousBlocs);
    EXPECT_EQ(a.BlocDe(10, 3)->FMarque, cBlocGenant);
    EXPECT_EQ(a.BlocDe(10, 1)->FMarque, cBlocNormal);
    EXPECT_EQ(a.BlocDe(11, 3)->FMarque, cBlocNormal);
    const std::array<uint32_t, 1> absent{99};
    // This form takes no bands. A number that matches no course is no error: nothing is marked and
    // nothing is to be redrawn.
    EXPECT_EQ(c.MarquerCours(7, absent, cBlocGenant), cMajAucune);
    EXPECT_EQ(c.MarquerTousCours(7, cBlocPermutable), cMajTousBlocs);
    for (TInfoBloc *b : a.Bloc()->GetBlocs()) EXPECT_EQ(b->FMarque, cBlocPermutable);
    // The courses answer to genre 7, so asking for genre 8 reaches none of them.
    EXPECT_EQ(c.MarquerTousCours(8, cBlocNormal), cMajAucune);

    // Diagnosable with exactly one course selected, not with auxiliary marks alone.
    c.MarquerTousCours(7, cBlocNormal);
    EXPECT_FALSE(c.EstDiagnosticableInterne(nullptr));
    a.BlocDe(10, 1)->Marquer(cBlocSelectionAux);
    EXPECT_FALSE(c.EstDiagnosticableInterne(nullptr));
    // Two blocks of course 10 now carry marks, one auxiliary and one selected, but they belong to
    // one course, so the answer becomes true.
    a.BlocDe(10, 2)->Marquer(cBlocSelectionne);
    EXPECT_TRUE(c.EstDiagnosticableInterne(nullptr));
    // Course 11 is not selected, only marked cBlocGenant, and that is enough to turn the answer
    // back to false.
    a.BlocDe(11, 3)->Marquer(cBlocGenant);
    EXPECT_FALSE(c.EstDiagnosticableInterne(nullptr));
}

TEST(ActionneurGrilleDiag, CadreDeSelection) {
    TAffichage a;
    Preparer(a);
    TControleur c(Modele(a), cSelecBloc, false);
    // Both are passed by reference and rewritten by the call, so they start from values that
    // differ from those expected.
    int32_t curseur = 0, seuil = 5;
    QString bulle;
    // Ctrl without the left button starts nothing; the frame needs both.
    EXPECT_EQ(c.DemandeSelectionZone(Touches({ssCtrl}), {}, nullptr, curseur, seuil, bulle),
              cZoneInactive);
    EXPECT_EQ(c.DemandeSelectionZone(Touches({ssLeft, ssCtrl}), {}, nullptr, curseur, seuil, bulle),
              cZoneActiveCadre);
    EXPECT_EQ(curseur, -3);
    // The frame drops the threshold to 0, whereas drawing a manual course leaves it at 5.
    EXPECT_EQ(seuil, 0);

    // Rows 2 to 5 of both bands, drawn either way: course 11 (rows 3-4) is inside.
    struct TCas {
        // Cells are given as band, plage, row and lane. Either corner may come first.
        TypeCelluleMaster De;
        TypeCelluleMaster A;
        // Course 11 starts at row 3 and lasts 2, which gives 5: it fits a frame whose last row is
        // 5, but not one whose last row is 4.
        bool Dedans11;
    } cas[] = {
        {TypeCelluleMaster::Create(1, 0, 2, 0), TypeCelluleMaster::Create(2, 0, 5, 2), true},
        {TypeCelluleMaster::Create(2, 0, 5, 2), TypeCelluleMaster::Create(1, 0, 2, 0), true},
        // Ending on the frame's last row is outside: start + duration passes it.
        {TypeCelluleMaster::Create(2, 0, 4, 2), TypeCelluleMaster::Create(1, 0, 2, 0), false},
        // Lane 1 onwards on band 1: course 11 uses lane 0.
        {TypeCelluleMaster::Create(1, 0, 2, 1), TypeCelluleMaster::Create(2, 0, 6, 2), false},
    };
    for (const TCas &k : cas) {
        // Working copies, since the call takes its cells by reference and the last check compares
        // them with the originals.
        TypeCelluleMaster de = k.De, vers = k.A;
        const TypeMajGrille r = c.SelectionZone(false, de, vers, {});
        EXPECT_EQ(a.BlocDe(11, 1)->FMarque == cBlocSelectionne, k.Dedans11);
        EXPECT_EQ(a.BlocDe(10, 1)->FMarque, cBlocNormal);
        // Marks carry over from case to case. The second case selects what the first already did,
        // so whether blocks change depends on the case before, and both answers are accepted.
        EXPECT_TRUE(r == cMajTousBlocs || r == cMajFondGrille);
        EXPECT_EQ(de, k.De); // the view's cells are left as they were
    }
    // Row 9 lies below every course. The first call settles the marks, so the second has nothing
    // to change and only the background is redrawn.
    TypeCelluleMaster de = TypeCelluleMaster::Create(2, 0, 9, 2), vers = de;
    c.SelectionZone(true, de, vers, {});
    EXPECT_EQ(c.SelectionZone(true, de, vers, {}), cMajFondGrille);

    // Bands and lanes are sorted independently, but a row goes with its plage. Row 7 comes out
    // first here because it belongs to plage 1, while row 4 belongs to plage 2.
    TypeCelluleMaster p, d;
    TActionneurGrilleDiagPlus::OrdonnerCellules(TypeCelluleMaster::Create(1, 2, 4, 3),
                                                TypeCelluleMaster::Create(3, 1, 7, 0), p, d);
    EXPECT_EQ(p, TypeCelluleMaster::Create(1, 1, 7, 0));
    EXPECT_EQ(d, TypeCelluleMaster::Create(3, 2, 4, 3));
    // Both cells are in plage 1, so the rows are now sorted as well: 4 first, 7 last.
    TActionneurGrilleDiagPlus::OrdonnerCellules(TypeCelluleMaster::Create(3, 1, 4, 2),
                                                TypeCelluleMaster::Create(1, 1, 7, 0), p, d);
    EXPECT_EQ(p, TypeCelluleMaster::Create(1, 1, 4, 0));
    EXPECT_EQ(d, TypeCelluleMaster::Create(3, 1, 7, 2));
}

// DemandeSelectionZone comes before each new drawing, because the keys it receives decide what
// SelectionZone does with the same cells.
TEST(ActionneurGrilleDiag, DessinDUnCoursManuel) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2, 3}, {0, 1, 2}, 0, 10, {0, 1});
    (void)g;
    const TPtr<TAbonne> abonne = a.Abonner();
    TControleur c(Modele(a), cSelecCours, false);
    int32_t curseur = 0, seuil = 5;
    // Starts non-empty to show that the call clears it.
    QString bulle = u"x"_s;
    const TypeCelluleMaster debut = TypeCelluleMaster::Create(1, 0, 4, 0);

    // Across two plages: up to the grid's row count.
    EXPECT_EQ(c.DemandeSelectionZone(Touches({ssLeft}), debut, nullptr, curseur, seuil, bulle),
              cZoneActive);
    EXPECT_EQ(curseur, 26);
    EXPECT_EQ(seuil, 5);
    EXPECT_TRUE(bulle.isEmpty());
    TypeCelluleMaster de = debut, vers = TypeCelluleMaster::Create(1, 1, 2, 0);
    c.SelectionZone(false, de, vers, {});
    ASSERT_EQ(c.Dessines.size(), 1);
    EXPECT_EQ(c.Dessines[0].HoraireDebut, 4);
    // Rows 4 to 10 make 10 - 4 + 1 = 7; the target cell's row 2 belongs to the other plage and
    // does not bound the course.
    EXPECT_EQ(c.Dessines[0].Duree, 7);
    EXPECT_EQ(c.Dessines[0].Tranches, (TypeEnsembleInteger{1}));
    EXPECT_TRUE(c.ReentreeRefusee);
    // Past the day's rows: not diagnosed, the course made goes at once.
    EXPECT_EQ(a.Partie->CoursManuel(), nullptr);
    EXPECT_EQ(abonne->Recus.filter(u"tmp"_s), (QStringList{u"tmp 900 2"_s, u"tmp 0 1"_s}));

    // With Shift every band: a position of several bands creates nothing.
    EXPECT_EQ(
        c.DemandeSelectionZone(Touches({ssLeft, ssShift}), debut, nullptr, curseur, seuil, bulle),
        cZoneActive);
    de = debut;
    vers = TypeCelluleMaster::Create(1, 0, 5, 0);
    EXPECT_EQ(c.SelectionZone(false, de, vers, {}), cMajAucune);
    // CreerCoursManuel was not even called, since the count is still that of the first drawing.
    EXPECT_EQ(c.Dessines.size(), 1);

    // Drawn in one plage, then stretched: the manual course follows.
    c.DemandeSelectionZone(Touches({ssLeft}), debut, nullptr, curseur, seuil, bulle);
    de = debut;
    vers = TypeCelluleMaster::Create(1, 0, 5, 0);
    EXPECT_EQ(c.SelectionZone(false, de, vers, {}), cMajModeDiag);
    // Kept across the stretch below, to show that the same course is resized and not replaced.
    TInfoCours *manuel = a.Partie->CoursManuel();
    ASSERT_TRUE(manuel);
    EXPECT_EQ(manuel->Placabilite(), cInfoCoursManuel);
    ASSERT_TRUE(a.Partie->MarqueurDeplacement());
    vers = TypeCelluleMaster::Create(1, 0, 7, 0);
    EXPECT_EQ(c.SelectionZone(false, de, vers, {}), cMajGabarits);
    EXPECT_EQ(c.Dessines.size(), 2);
    // Rows 4 to 7 make 7 - 4 + 1 = 4. The course and the marker's selected position must both
    // follow, or the marker would place a length other than the one drawn.
    EXPECT_EQ(manuel->Position.Duree, 4);
    EXPECT_EQ(a.Partie->MarqueurDeplacement()->PositionSelectionnee().Duree, 4);
    EXPECT_EQ(c.QuitterModeDiagnostic(), cMajModeDiag);
    EXPECT_EQ(a.Partie->CoursManuel(), nullptr);
    // Two notices for each of the two courses made: one when it appears, one when it goes.
    EXPECT_EQ(abonne->Recus.filter(u"tmp"_s).size(), 4);
}

// Follows one move from selection to placement, then checks each way out of the mode: placement,
// refused diagnostic and destruction of the controller. The inner scope ends the controller's life
// while the display is still there to be examined.
TEST(ActionneurGrilleDiag, RouteDUnDeplacement) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2});
    g.Cours = {Declare(10, Pos({1}, 2, 2)), Declare(11, Pos({2}, 5, 2))};
    g.DeclarerDeplace = true;
    a.Bloc()->RecalculerBlocs(false, false);
    a.Partie->Meilleure = Pos({1}, 6, 2);
    const TPtr<TAbonne> abonne = a.Abonner();
    {
        TControleur c(Modele(a), cSelecCours, false);
        // Filled with non-zero values to show that PlacerMarqueur resets the result even when it
        // places nothing.
        TypeResultatPlacement resultat{1, 2, 3};
        EXPECT_EQ(c.PlacerMarqueur(false, resultat), cMajAucune); // outside the mode
        EXPECT_EQ(resultat.NumeroPlace, 0u);

        TInfoBloc *b = a.BlocDe(10, 1);
        EXPECT_EQ(c.SelectionnerBloc(b, false), cMajTousBlocs);
        EXPECT_TRUE(c.EstDiagnosticableInterne(b->FInfoCours));
        // Enters the mode: the move marker, the best place marker taken from Meilleure and the
        // diagnostic origin are all set by this call.
        EXPECT_EQ(c.DiagnostiquerPremier(b->FInfoCours), cMajModeDiag);
        TMarqueur *m = a.Partie->MarqueurDeplacement();
        ASSERT_TRUE(m);
        ASSERT_TRUE(a.Partie->MarqueurMeilleurePlace());
        EXPECT_EQ(a.Partie->MarqueurMeilleurePlace()->PositionMarqueur().HoraireDebut, 6);
        EXPECT_TRUE(a.Diag()->EstOrigineDiagnostic());

        // The grids rebuilt during the move keep the marker and the selection.
        a.Bloc()->RecalculerBlocs(true, true);
        ASSERT_EQ(a.Partie->MarqueurDeplacement(), m);
        // The block is looked up again, because b was obtained before the rebuild.
        EXPECT_EQ(a.BlocDe(10, 1)->FMarque, cBlocSelectionne);

        m->PositionnerMarqueur(Pos({1}, 6, 2));
        EXPECT_EQ(c.RediagnostiquerMarqueur(cRediagnosticInchange, -1, -1), cMajBlocsEtFond);
        EXPECT_EQ(c.RediagnostiquerMarqueur(cRediagnosticForce, -1, -1), cMajBlocsEtFond);

        // Refused: the mode stays. Accepted: placed, told, and the mode ends.
        c.Refuser = true;
        EXPECT_EQ(c.PlacerMarqueur(true, resultat), cMajAucune);
        EXPECT_TRUE(a.Partie->MarqueurDeplacement());
        c.Refuser = false;
        abonne->Recus.clear();
        EXPECT_EQ(c.PlacerMarqueur(false, resultat), cMajModeDiag);
        // The refused attempt was recorded too, so the accepted one is at index 1.
        ASSERT_EQ(c.Places.size(), 2);
        EXPECT_EQ(c.Places[1].Numero, 10u);
        // Row 2 is where the course stood and row 6 where the marker was put; the two positions
        // must not be swapped.
        EXPECT_EQ(c.Places[1].Position.HoraireDebut, 2);
        EXPECT_EQ(c.Places[1].Position.Tranches, (TypeEnsembleInteger{1}));
        EXPECT_EQ(c.Places[1].Selection.HoraireDebut, 6);
        EXPECT_EQ(resultat.NumeroPlace, 10u);
        // The order is part of the check: the notice of the diagnostic's end comes before that of
        // the placement.
        EXPECT_EQ(abonne->Recus, (QStringList{u"diagnostic 0"_s, u"place 10"_s}));
        EXPECT_EQ(a.Partie->MarqueurDeplacement(), nullptr);
        EXPECT_EQ(a.Partie->MarqueurMeilleurePlace(), nullptr);
        EXPECT_EQ(a.Partie->GetOrigineDiagnostic(), nullptr);

        // Back in the mode, the controller's destruction leaves it.
        EXPECT_EQ(c.DiagnostiquerPremier(a.BlocDe(10, 1)->FInfoCours), cMajModeDiag);
        // A refused diagnostic leaves the mode at once.
        a.Partie->GetDiagnostic(nullptr);
        // Without a diagnostic, the forced call below cannot stay in the mode and must remove the
        // marker.
        a.Partie->AvecDiagnostic = false;
        EXPECT_EQ(c.RediagnostiquerMarqueur(cRediagnosticForce, -1, -1), cMajModeDiag);
        EXPECT_EQ(a.Partie->MarqueurDeplacement(), nullptr);
        // Allowed again so that the mode can be entered once more, which leaves something for the
        // destructor to undo.
        a.Partie->AvecDiagnostic = true;
        EXPECT_EQ(c.DiagnostiquerPremier(a.BlocDe(10, 1)->FInfoCours), cMajModeDiag);
    }
    EXPECT_EQ(a.Partie->MarqueurDeplacement(), nullptr);
    EXPECT_EQ(a.Partie->GetOrigineDiagnostic(), nullptr);
    // Courses 10 and 11 alone remain: the diagnostic left no extra course behind.
    EXPECT_EQ(a.CommuneBloc()->InfosCours().Count(), 2);
}
