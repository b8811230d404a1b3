/*
 * Checks how a grid maps its shown indexes to plages, rows, bands and lanes, and how positions and
 * walks over cells use that mapping. The helpers put a TInfoGrilleDim over a ten-row common
 * object, then give it its axes through SetDimensions; the tests query it with fixed values. Axes
 * keep the order in which they are given, so an index is a place on screen, not a rank by number.
 * Later tests cover position arithmetic, subscribers of the common object, grid callbacks and a
 * source part attached to a grid.
 */
#include "calc/grille/InfoGrilleDim.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Ten rows; a sequence starts every third row (0, 3, 6, 9).
class TCommuneEssai : public TInfoCommuneDim {
public:
    TCommuneEssai() { SetNbHoraires(10); }
    // The second argument is ignored: the role depends on the row number alone, so the expected
    // sequence starts can be worked out by hand.
    TypeInfoHoraire GetInfoHoraire(TypeHoraire AHoraire, TypeHoraire) override {
        TypeInfoHoraire r;
        r.RoleSequence = AHoraire % 3 == 0 ? cSequenceDebut : cSequenceAutre;
        return r;
    }
};

// By default the grid shows plage 0, bands 0 to 4, lanes 0 to 2 and rows 2 to 6. Most expected
// indexes below rest on this first row of 2: row 3 has index 1.
TPtr<TInfoGrilleDim> Grille(std::vector<int32_t> ATranches = {0, 1, 2, 3, 4},
                            std::vector<TypeCouloir> ACouloirs = {0, 1, 2},
                            TypeHoraire AHoraireDebut = 2, int32_t ANbHoraires = 5) {
    TPtr<TInfoGrilleDim> g = Creer<TInfoGrilleDim>(TPtr<IInfoCommuneDim>(Creer<TCommuneEssai>()));
    const std::array<TypePlage, 1> plages{0};
    g->SetDimensions(plages, AHoraireDebut, ANbHoraires, ATranches, ACouloirs);
    return g;
}

// The defaults cover rows 3 and 4 of band 1, on plage 0. Lanes come first here, whereas
// TypePosition::Create takes the bands first.
TypePosition Position(TypeCouloirs ACouloirs, TypeHoraire ADebut = 3, TypeHoraire ADuree = 2,
                      TypeEnsembleInteger ATranches = {1}) {
    return TypePosition::Create(ATranches, ACouloirs, 0, ADebut, ADuree);
}

} // namespace

TEST(InfoGrilleDim, AxesEtIndices) {
    // No row: the last row is the one before the first, and no row is shown.
    const TPtr<TInfoGrilleDim> vide = Grille({}, {}, 4, 0);
    EXPECT_EQ(vide->GetHoraireFin(), 3);
    EXPECT_EQ(vide->GetNbHoraires(), 0);
    TypeHoraireGrille indice = 0;
    EXPECT_FALSE(vide->HoraireEnIndice(4, indice));
    EXPECT_EQ(indice, 0);
    // With no band to show, the grid counts as ready even though no source is attached.
    EXPECT_TRUE(vide->SourcePrete());
    // A negative row count is brought up to zero.
    EXPECT_EQ(Grille({}, {}, 4, -3)->GetNbHoraires(), 0);

    // Band 5 is third in ascending order but shown at index 3.
    const TPtr<TInfoGrilleDim> g = Grille({9, 1, 7, 5, 3});
    EXPECT_EQ(g->TrancheEnIndice(5), 3);
    EXPECT_EQ(g->TrancheEnIndice(9), 0);
    EXPECT_EQ(g->TrancheEnIndice(4), -1);
    EXPECT_EQ(g->CouloirEnIndice(2), 2);
    EXPECT_EQ(g->CouloirEnIndice(5), -1);
    EXPECT_TRUE(g->HoraireEnIndice(6, indice));
    EXPECT_EQ(indice, 4);
    // The index is written even on failure, as the row minus the first row: 1 - 2 = -1 here, and 4
    // - 4 = 0 for the empty grid above. Callers must test the result and not the index.
    EXPECT_FALSE(g->HoraireEnIndice(1, indice));
    EXPECT_EQ(indice, -1);
    // No IInfoGrilleAvecSource: a grid with bands has no ready source.
    EXPECT_FALSE(g->SourcePrete());

    // Lane 31 stands for an undefined lane, so it is covered although the grid shows only 0, 1 and
    // 2. Otherwise every shown lane must be in the set: {0, 2} fails for want of lane 1, while the
    // extra lane 5 does no harm.
    EXPECT_TRUE(g->CouvreCouloirs(TypeCouloirs{31}));
    EXPECT_TRUE(g->CouvreCouloirs(TypeCouloirs{0, 1, 2, 5}));
    EXPECT_FALSE(g->CouvreCouloirs(TypeCouloirs{0, 2}));
    EXPECT_TRUE(g->IntersecteCouloirs(TypeCouloirs{2, 7}));
    EXPECT_FALSE(g->IntersecteCouloirs(TypeCouloirs{7}));
    bool avant = false;
    bool apres = false;
    EXPECT_TRUE(g->HorairesCaches(avant, apres));
    EXPECT_TRUE(avant);

    // Lanes of 32 and above are shown but belong to no set.
    const TPtr<TInfoGrilleDim> larges = Grille({0}, {1, 40});
    EXPECT_EQ(larges->GetMasqueCouloirs(), TypeCouloirs{1});
    EXPECT_EQ(larges->GetCouloirs().size(), 2);
}

TEST(InfoGrilleDim, CouloirsEntre) {
    // The range follows the shown order 3, 0, 2, 1 and not the lane numbers: from 0 to 1 it also
    // takes lane 2, in whichever order the ends are given. With 5 not shown, the range runs from
    // lane 0 to the last shown lane; with neither end shown it is empty.
    const TPtr<TInfoGrilleDim> g = Grille({0}, {3, 0, 2, 1});
    struct TCas {
        TypeCouloir c1, c2;
        TypeCouloirs attendu;
    };
    const TCas cas[] = {
        {0, 1, {0, 2, 1}}, {1, 0, {0, 2, 1}}, {3, 2, {3, 0, 2}},
        {2, 2, {2}},       {5, 5, {}},        {5, 0, {0, 2, 1}}, // only one shown: to the end
    };
    for (const TCas &c : cas)
        EXPECT_EQ(g->CouloirsEntre(c.c1, c.c2), c.attendu) << int(c.c1) << "-" << int(c.c2);
}

TEST(InfoGrilleDim, CellulesDansLesDeuxSens) {
    const TPtr<TInfoGrilleDim> g = Grille({4, 8});
    // Each index is looked up on its own axis: band index 1 is band 8, row index 2 is row 2 + 2 =
    // 4, lane index 1 is lane 1.
    const TypeCelluleMaster m = g->CelluleGrilleEnMaster(TypeCelluleGrille{1, 0, 2, 1});
    EXPECT_EQ(m, TypeCelluleMaster::Create(8, 0, 4, 1));
    TypeCelluleGrille retour;
    EXPECT_TRUE(g->CelluleMasterEnGrille(m, retour));
    EXPECT_EQ(retour, (TypeCelluleGrille{1, 0, 2, 1}));

    // Indexes outside the arrays give the invalid values, not a read outside.
    const TypeCelluleMaster hors = g->CelluleGrilleEnMaster(TypeCelluleGrille{7, 3, 0, 12});
    EXPECT_EQ(hors.Tranche, -1);
    EXPECT_EQ(hors.Plage, -1);
    EXPECT_EQ(hors.Couloir, 31);
    EXPECT_EQ(g->CelluleGrilleEnMaster(TypeCelluleGrille{-1, 0, 0, 31}).Tranche, -1);
    EXPECT_EQ(g->GetInfoTrancheGrille(9).TexteLong, QString());
    // The text uses the band number found at index 1, not the index itself.
    EXPECT_EQ(g->GetInfoTrancheGrille(1).TexteLong, u"Tranche 8"_s);
    EXPECT_EQ(g->GetInfoHoraireGrille(-1).RoleSequence, cSequenceAutre);
    EXPECT_EQ(g->GetLibellePlageGrille(0), u"Plage 0"_s);
    EXPECT_EQ(g->GetLibellePlageGrille(1), QString());

    // A band of -1 and a lane of 31 stay undefined; a band not shown fails.
    EXPECT_TRUE(g->CelluleMasterEnGrille(TypeCelluleMaster::Create(-1, 0, 3, 31), retour));
    EXPECT_EQ(retour.TrancheGrille, -1);
    EXPECT_EQ(retour.CouloirGrille, 31);
    EXPECT_FALSE(g->CelluleMasterEnGrille(TypeCelluleMaster::Create(5, 0, 3, 0), retour));
    // Band 4 is shown, but row 0 lies above the first shown row 2, and that is enough to fail.
    EXPECT_FALSE(g->CelluleMasterEnGrille(TypeCelluleMaster::Create(4, 0, 0, 0), retour));

    EXPECT_EQ(m.ToString(), u"T 8, P 0 H 4, C 1"_s);
    EXPECT_TRUE(TypeCelluleMaster().EstInvalide());
    EXPECT_TRUE(TypeCelluleGrille().EstInvalide());
    // Lane before row.
    EXPECT_LT(TypeCelluleMaster::Create(1, 0, 9, 0), TypeCelluleMaster::Create(1, 0, 0, 1));
}

TEST(InfoGrilleDim, DebutsDeSequence) {
    // Rows 2 to 6 shown: the start at row 0 comes first as -2, then rows 3 and 6.
    EXPECT_EQ(Grille()->GetHorairesGrilleDebutSequence(), (TypeListeInteger{-2, 1, 4}));
    // The shown rows begin on a start.
    EXPECT_EQ(Grille({0}, {0}, 3, 4)->GetHorairesGrilleDebutSequence(), (TypeListeInteger{0, 3}));
    // Rows 3 to 6 hold two starts, at 3 and 6; no earlier start is added, because the first shown
    // row is one itself.
    EXPECT_EQ(Grille({0}, {0}, 3, 4)->GetNbSequencesVisibles(), 2);
}

TEST(InfoGrilleDim, ZoneDePosition) {
    struct TCas {
        const char *nom;
        std::vector<TypeCouloir> couloirsGrille;
        TypePosition position;
        bool rogner;
        int32_t drapeaux;
        TypeZoneGrillePosition zone;
    };
    // Zones read as plage, row, row count, band, first lane, last lane, all but the count being
    // indexes. Among these cases, 1 marks a position with nothing shown, 2 one that starts above,
    // 4 one that ends below, and 16 lanes split by a shown lane. Rows 0 to 3 give index 0 - 2 = -2
    // and 4 rows; clipped, they leave rows 2 and 3, so index 0 and 2 rows. Lanes 0 and 2 are not
    // split when lane 1 is not shown. In the last case, 20 + 2147483637 exceeds the 32-bit maximum
    // by 10.
    const TCas cas[] = {
        {"entière", {0, 1, 2}, Position({0, 1, 2}), false, 0, {0, 1, 2, 1, 0, 2}},
        {"couloirs disjoints", {0, 1, 2}, Position({0, 2}), false, 16 | 8, {0, 1, 2, 1, 0, 2}},
        {"quatre couloirs", {0, 1, 2, 3}, Position({0, 2}), false, 16 | 8, {0, 1, 2, 1, 0, 2}},
        {"couloirs 0 et 2 seuls", {0, 2}, Position({0, 2}), false, 0, {0, 1, 2, 1, 0, 1}},
        {"rognée au-dessus", {0, 1, 2}, Position({0, 1, 2}, 0, 4), true, 2, {0, 0, 2, 1, 0, 2}},
        {"non rognée", {0, 1, 2}, Position({0, 1, 2}, 0, 4), false, 2, {0, -2, 4, 1, 0, 2}},
        {"débordant en bas", {0, 1, 2}, Position({0, 1, 2}, 5, 4), true, 4, {0, 3, 2, 1, 0, 2}},
        {"hors des lignes", {0, 1, 2}, Position({0, 1, 2}, 8, 1), false, 4 | 1, {0, 6, 1, 1, 0, 2}},
        {"sans couloir", {0, 1, 2}, Position({5}), false, 1 | 8, {0, 1, 2, 1, -1, -1}},
        // A damaged duration near 2^31 ends below the grid; its end does not wrap.
        {"durée énorme",
         {0, 1, 2},
         Position({0, 1, 2}, 20, 2147483647 - 10),
         false,
         4 | 1,
         {0, 18, 2147483647 - 10, 1, 0, 2}},
    };
    for (const TCas &c : cas) {
        const TPtr<TInfoGrilleDim> g = Grille({0, 1, 2, 3, 4}, c.couloirsGrille);
        TypeZoneGrillePosition z;
        EXPECT_EQ(g->ZoneDePosition(c.position, 1, c.rogner, z), c.drapeaux) << c.nom;
        EXPECT_EQ((std::array{z.PlageGrille, z.HoraireGrille, z.NbHoraires, z.TrancheGrille,
                              z.PremierCouloirGrille, z.DernierCouloirGrille}),
                  (std::array{c.zone.PlageGrille, c.zone.HoraireGrille, c.zone.NbHoraires,
                              c.zone.TrancheGrille, c.zone.PremierCouloirGrille,
                              c.zone.DernierCouloirGrille}))
            << c.nom;
    }
    const TPtr<TInfoGrilleDim> g = Grille();
    TypeZoneGrillePosition z;
    // Band 7 is not shown: the band index is -1 and only flag 1 is set.
    EXPECT_EQ(g->ZoneDePosition(Position({0}), 7, false, z), 1);
    EXPECT_EQ(z.TrancheGrille, -1);
    // Visible on one band is enough; split lanes are not visible.
    EXPECT_TRUE(g->PositionVisible(Position({0}, 3, 2, {7, 1})));
    EXPECT_FALSE(g->PositionVisible(Position({0, 2}, 3, 2, {1})));
    EXPECT_FALSE(g->PositionVisible(Position({0}, 3, 2, {7})));
}

TEST(InfoGrilleDim, PositionsChevaucheesEgalesEtAgrandies) {
    struct TCas {
        TypePosition a, b;
        bool chevauchent;
    };
    // Lanes are compared as a span from lowest to highest: {1} meets {0, 2} without sharing a
    // lane, while {0, 1} and {2, 3} stay apart. Rows 3 and 4 meet a position starting at 4 but not
    // one starting at 5. Plage, rows, bands and lanes are tested in both argument orders below,
    // since overlap must be symmetric.
    const TCas cas[] = {
        {Position({1}), Position({0, 2}), true},
        {Position({0, 1}), Position({2, 3}), false},
        {Position({2, 3}), Position({0, 1}), false},
        {Position({1}), Position({1}, 5, 1), false}, // rows do not meet
        {Position({1}), Position({1}, 4, 1), true},
        {Position({1}), Position({1}, 3, 2, {2}), false}, // no common band
        {Position({1}, 0, 2147483647), Position({1}, 2000000000, 1), true},
    };
    for (const TCas &c : cas) {
        EXPECT_EQ(TypePosition::SeChevauchent(c.a, c.b), c.chevauchent);
        EXPECT_EQ(TypePosition::SeChevauchent(c.b, c.a), c.chevauchent);
    }
    EXPECT_TRUE(TypePosition::SontEgales(Position({1}), Position({1})));
    EXPECT_FALSE(TypePosition::SontEgales(Position({1}), Position({1}, 3, 3)));

    TypePosition vide = TypePosition::PositionVide();
    EXPECT_TRUE(vide.EstVide());
    EXPECT_EQ(vide.TrancheUnique(), -1);
    EXPECT_EQ(vide.HoraireFin(), -1);
    // Growing an empty position takes over the other's rows and lanes, but only the requested band
    // 5 out of {2, 5, 8}.
    vide.Grow(Position({1}, 3, 2, {2, 5, 8}), 5);
    EXPECT_EQ(vide.Tranches, TypeEnsembleInteger{5});
    EXPECT_EQ(vide.Duree, 2);

    TypePosition p = Position({1}, 3, 2, {4, 2});
    // With several bands, the lowest one is returned.
    EXPECT_EQ(p.TrancheUnique(), 2);
    // A band of -1 adds all the bands. Rows 3 to 4 joined with 1 to 2 give a start of 1 and a
    // duration of 4; lanes are united without filling the gap at 2.
    p.Grow(Position({3}, 1, 2, {7}), -1);
    EXPECT_EQ(p.HoraireDebut, 1);
    EXPECT_EQ(p.Duree, 4);
    EXPECT_EQ(p.Tranches, (TypeEnsembleInteger{2, 4, 7}));
    EXPECT_EQ(p.Couloirs, (TypeCouloirs{1, 3}));
    TypePosition autrePlage = Position({2}, 0, 9);
    autrePlage.Plage = 1;
    // A position on another plage leaves this one unchanged, since one row range cannot span two
    // plages.
    p.Grow(autrePlage, -1);
    EXPECT_EQ(p.Duree, 4);
    // A hull beyond 2^31 rows saturates instead of wrapping.
    p.Grow(Position({1}, 3, 2147483647), 2);
    EXPECT_EQ(p.Duree, 2147483647);
}

namespace {

class TAbonneEssai : public TObjetInterfacable, public IAbonneGrilleDim {
    TAV_INTERFACES(TAbonneEssai, TObjetInterfacable, IAbonneGrilleDim)
public:
    TAbonneEssai() : TObjetInterfacable(true) {}
    void InfoCommuneDetruite() override { ++Detruite; }
    void NotifierCommune(QRect &ARect) override { Zones.append(ARect); }
    int32_t Detruite = 0;
    QList<QRect> Zones;
};

// A part attached to a grid that supplies the source interface; the grid's SourcePrete answer then
// follows Prete.
class TSourceEssai : public TInfoGrille_Impl, public IInfoGrilleAvecSource {
    TAV_INTERFACES(TSourceEssai, TInfoGrille_Impl, IInfoGrilleAvecSource)
public:
    using TInfoGrille_Impl::TInfoGrille_Impl;
    bool EstSourcePrete() override { return Prete; }
    TInfoGrilleDim *Racine() const { return FRacine; }
    bool Prete = true;
};

} // namespace

TEST(InfoGrilleDim, AbonnesNotificationsEtParties) {
    const TPtr<TAbonneEssai> abonne = Creer<TAbonneEssai>();
    const TPtr<TObjetInterfacable> autre = Creer<TObjetInterfacable>(true);
    {
        const TPtr<TCommuneEssai> commune = Creer<TCommuneEssai>();
        // The subscriber is listed twice, around an object that does not implement
        // IAbonneGrilleDim. Duplicates are kept, so one Notifier call reaches the subscriber
        // twice, and the other object is passed over.
        const std::array<TPtr<IInterface>, 3> abonnes{TPtr<IInterface>(abonne->CommeInterface()),
                                                      TPtr<IInterface>(autre->CommeInterface()),
                                                      TPtr<IInterface>(abonne->CommeInterface())};
        commune->Abonner(abonnes);
        QRect zone(1, 2, 3, 4);
        commune->Notifier(zone);
        EXPECT_EQ(abonne->Zones, (QList<QRect>{zone, zone}));
        // Passing the subscriber once removes both of its entries and leaves the other object's.
        // The next Abonner call adds a single entry, hence one destruction notice when the block
        // ends.
        commune->Desabonner(std::span(abonnes).subspan(2));
        EXPECT_EQ(commune->GetAbonnes().size(), 1);
        commune->Abonner(std::span(abonnes).first(1));
        EXPECT_EQ(commune->GetInfoTranche(12).TexteCourt, u"12"_s);
    }
    // The common object was freed at the closing brace; the subscriber is declared outside the
    // block so that it is still there to be told.
    EXPECT_EQ(abonne->Detruite, 1);

    // Callbacks, with their inhibition; the part answers its interface for the grid.
    const TPtr<TInfoGrilleDim> g = Grille();
    QList<int32_t> recues;
    g->AjouterNotifications({[&](TypeNotifGrilleInterne ANotif) { recues.append(ANotif); }});
    const std::array<int32_t, 1> tranches{3};
    g->SetDimensions({}, 0, 1, tranches, {});
    g->InhiberNotifications(true);
    // A notification sent while inhibited is dropped, not delayed: it does not turn up once the
    // inhibition is lifted.
    g->Notifier(cNotifGrilleSource);
    g->InhiberNotifications(false);
    g->Notifier(cNotifGrilleRecalculInterne);
    EXPECT_EQ(recues, (QList<int32_t>{cNotifGrilleDimensions, cNotifGrilleRecalculInterne}));

    const TPtr<TSourceEssai> source = Creer<TSourceEssai>(g.get());
    EXPECT_EQ(source->Racine(), g.get());
    EXPECT_TRUE(g->SourcePrete());
    // Readiness is asked of the part at each call, so the change shows without any notification.
    source->Prete = false;
    EXPECT_FALSE(g->SourcePrete());
    EXPECT_TRUE(Supports<IInfoGrilleDim>(TPtr<IInterface>(source->CommeInterface())));
}

TEST(InfoGrilleDim, RoutinesEtParcours) {
    EXPECT_EQ(IntegersConsecutifs(3, 3), (QList<int32_t>{3, 4, 5}));
    EXPECT_TRUE(IntegersConsecutifs(3, -1).isEmpty());
    EXPECT_EQ(CouloirsEnTableau(TypeCouloirs{5, 0, 31}), (QList<TypeCouloir>{0, 5, 31}));
    // Plages are compared first and rows only when the plages are equal, so (0, 9) comes before
    // (1, 0).
    EXPECT_TRUE(CellulePrecedeOuEgale(0, 9, 1, 0));
    EXPECT_TRUE(CellulePrecedeOuEgale(1, 2, 1, 2));
    EXPECT_FALSE(CellulePrecedeOuEgale(1, 3, 1, 2));

    // Two plages of three rows, from (0, 1) to beyond the end: five cells.
    const TPtr<TInfoGrilleDim> g = Grille();
    const std::array<TypePlage, 2> plages{4, 6};
    const std::array<int32_t, 1> tranches{0};
    g->SetDimensions(plages, 0, 3, tranches, {});
    TypeParcoursGrille parcours;
    // Init only sets the start; the first Suivant call delivers that cell, so Plage and Horaire
    // are read after it. The walk yields plage indexes 0 and 1, not the plage numbers 4 and 6, and
    // the end bound (9, 0) is cut back to the last cell.
    parcours.Init(0, 1, *g);
    QList<QPair<int32_t, int32_t>> cellules;
    while (parcours.Suivant(9, 0)) cellules.append({parcours.Plage, parcours.Horaire});
    EXPECT_EQ(cellules, (QList<QPair<int32_t, int32_t>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    parcours.Init(1, 2, *g);
    // The start (1, 2) lies after the end (0, 0), so the walk yields no cell at all.
    EXPECT_FALSE(parcours.Suivant(0, 0));
}
