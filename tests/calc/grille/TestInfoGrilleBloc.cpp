#include "calc/grille/GrilleEssai.h"

#include <gtest/gtest.h>

using namespace grille_essai;
using namespace Qt::StringLiterals;

namespace {

TInfoCours *CoursDe(TAffichage &A, uint32_t ANumero) {
    for (TInfoCours *c : A.CommuneBloc()->InfosCours())
        if (c->NumeroRef == ANumero) return c;
    return nullptr;
}

} // namespace

TEST(InfoGrilleBloc, AjoutEtReutilisation) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2});
    a.AjouterGrille({5});
    g.Cours = {Declare(10, Pos({1, 2}, 0, 2))};
    a.Bloc()->RecalculerBlocs(false, false);
    ASSERT_EQ(a.Bloc()->GetBlocs().Count(), 2);
    TInfoCours *existant = CoursDe(a, 10);
    ASSERT_TRUE(existant);
    EXPECT_EQ(existant->RefCount(), 1);

    // An equal course information is reused: the new object goes, the variable takes the
    // existing one, which gains a holder.
    TInfoCours *c = new TCours(7, 10, Pos({1, 2}, 0, 2));
    EXPECT_EQ(a.Bloc()->AjouterCours(c, cBlocNormal), cCoursReutilise);
    EXPECT_EQ(c, existant);
    EXPECT_EQ(existant->RefCount(), 2);
    EXPECT_FALSE(a.CommuneBloc()->LireEtEffacerBlocsTrancheInvalide());

    // On a grid that shows none of its bands: reused, then released again.
    c = new TCours(7, 10, Pos({1, 2}, 0, 2));
    EXPECT_EQ(a.Bloc(1)->AjouterCours(c, cBlocSelectionne), cCoursReutiliseNonMontrable);
    EXPECT_EQ(existant->RefCount(), 2);
    // A new course that no band shows is deleted again.
    c = new TCours(7, 20, Pos({1}, 0, 2));
    EXPECT_EQ(a.Bloc(1)->AjouterCours(c, cBlocNormal), cCoursSupprime);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(CoursDe(a, 20), nullptr);

    // Fewer bands raise the flag, read once.
    c = new TCours(7, 10, Pos({1}, 0, 2));
    a.Bloc()->AjouterCours(c, cBlocNormal);
    EXPECT_TRUE(a.CommuneBloc()->LireEtEffacerBlocsTrancheInvalide());
    EXPECT_FALSE(a.CommuneBloc()->LireEtEffacerBlocsTrancheInvalide());

    // A course that exists only as its simulated copy reuses the copy, which gets no block.
    TInfoCours *simule = new TCours(7, 30, Pos({1}, 4, 1));
    int32_t supprimes = 0;
    simule->DeclarerSimule(500, 7, [&](TypeGenreRef, uint32_t) { ++supprimes; });
    a.Partie->SetCoursNonPlace(simule);
    a.Partie->SetCoursSimule(simule);
    c = new TCours(7, 30, Pos({1}, 5, 1));
    EXPECT_EQ(a.Bloc()->AjouterCours(c, cBlocNormal), cCoursReutilise);
    EXPECT_EQ(c, simule);
    EXPECT_EQ(simule->Position.HoraireDebut, 5);
    EXPECT_TRUE(simule->InfosBlocs.IsEmpty());
    a.Partie->DetruireMarqueursDiagnostic();
    EXPECT_EQ(supprimes, 1);
    EXPECT_EQ(a.Partie->CoursSimule(), nullptr);

    EXPECT_EQ(a.Bloc()->GetNumerosRef(7), (TypeEnsembleCardinal{10}));
    EXPECT_TRUE(g.ContientCours(7, 10));
    EXPECT_FALSE(g.ContientCours(8, 10));
    EXPECT_EQ(a.Bloc()->GetTexteOnglet(0, {}), u"1"_s);
    EXPECT_EQ(a.Bloc()->GetTexteOnglet(9, {}), u"10"_s);
}

TEST(InfoGrilleBloc, MarquesAuTraversDUnRecalcul) {
    struct TCas {
        const char *Nom;
        bool SelectionTranches;
        uint32_t CoursApres;
        uint32_t Pere;
        TypeMarqueBloc Bande1;
        TypeMarqueBloc Bande2;
    } cas[] = {
        {"par bloc", true, 10, 0, cBlocSelectionne, cBlocNormal},
        {"par cours seul", false, 10, 0, cBlocSelectionne, cBlocSelectionne},
        {"par le père", true, 11, 10, cBlocSelectionne, cBlocNormal},
        {"sans parenté", true, 11, 0, cBlocNormal, cBlocNormal},
    };
    for (const TCas &k : cas) {
        TAffichage a;
        TImplGrille &g = a.AjouterGrille({1, 2});
        g.Cours = {Declare(10, Pos({1, 2}, 0, 2))};
        a.Bloc()->RecalculerBlocs(false, false);
        a.BlocDe(10, 1)->Marquer(cBlocSelectionne);
        g.Cours = {Declare(k.CoursApres, Pos({1, 2}, 0, 2))};
        if (k.Pere) g.Peres[k.CoursApres] = k.Pere;
        a.Bloc()->RecalculerBlocs(true, k.SelectionTranches);
        ASSERT_TRUE(a.BlocDe(k.CoursApres, 1)) << k.Nom;
        EXPECT_EQ(a.BlocDe(k.CoursApres, 1)->FMarque, k.Bande1) << k.Nom;
        EXPECT_EQ(a.BlocDe(k.CoursApres, 2)->FMarque, k.Bande2) << k.Nom;
        EXPECT_EQ(a.CommuneBloc()->InfosCours().Count(), 1) << k.Nom;
    }
}

TEST(InfoGrilleBloc, NotificationsMarquesEtGarde) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2});
    const TPtr<TAbonne> abonne = a.Abonner();
    g.Cours = {Declare(10, Pos({1, 2}, 0, 2)), Declare(11, Pos({2}, 3, 1))};
    a.Bloc()->RecalculerBlocs(false, false);
    abonne->Recus.clear();
    const TPtr<IInfoCommuneBloc> commune = a.CommuneBloc();
    TInfoBloc *b = a.BlocDe(10, 1);
    b->Marquer(cBlocSelectionAux);
    a.BlocDe(11, 2)->Marquer(cBlocGenant);

    // Empty sets of marks: every mark but normal to read, nothing to save.
    EXPECT_EQ(commune->GetBlocsMarques({}).size(), 2);
    EXPECT_EQ(commune->GetInfoCoursMarques({}).Count(), 2);
    EXPECT_EQ(commune->GetBlocsMarques({cBlocGenant}).size(), 1);
    EXPECT_EQ(commune->CreerSauvegardeBlocsMarques({})->Count(), 0);
    const auto sauvegarde = commune->CreerSauvegardeBlocsMarques({cBlocSelectionAux, cBlocGenant});
    EXPECT_EQ(sauvegarde->Tranches({7, 10}, cBlocSelectionAux), (QList<int32_t>{1}));
    EXPECT_EQ(sauvegarde->Tranches({7, 11}, cBlocGenant), (QList<int32_t>{2}));

    // Inhibited: no marking nor deselection notice, the rebuild notice still goes.
    commune->InhiberNotificationsSelection(true);
    const std::array<TInfoBloc *, 1> blocs{b};
    commune->NotifierMarquage(a.Bloc(), blocs, cBlocSelectionne, true);
    commune->NotifierDeselectionComplete(a.Bloc(), blocs, cNotifDeselecSeule);
    EXPECT_EQ(commune->DeselectionnerTousBlocs(true).size(), 1); // the auxiliary one only
    EXPECT_EQ(a.BlocDe(11, 2)->FMarque, cBlocGenant);
    commune->NotifierVueOnglets(true);
    a.Bloc()->RecalculerBlocs(true, true);
    EXPECT_EQ(abonne->Recus, (QStringList{u"onglets 1"_s, u"recalcul"_s}));
    commune->InhiberNotificationsSelection(false);
    const std::array<TInfoBloc *, 1> apres{a.BlocDe(10, 1)};
    commune->NotifierMarquage(a.Bloc(), apres, cBlocSelectionne, true);
    EXPECT_EQ(abonne->Recus.last(), u"marquage 1 x1"_s);

    // A grid that still shows blocks refuses a resize; an empty one accepts it.
    try {
        a.Grilles[0]->Notifier(cNotifGrilleAvantRecalculBlocs);
        ADD_FAILURE() << "no refusal";
    } catch (const ENotSupportedException &e) {
        EXPECT_EQ(e.Message(), u"On ne sait redimensionner qu'une grille vide"_s);
    }
    const TypeEnsembleInfoCours proteges = a.Bloc()->ProtegerInfoCours();
    a.Bloc()->ViderBlocs();
    EXPECT_TRUE(a.Bloc()->EstVideDeBlocs());
    EXPECT_EQ(commune->InfosCours().Count(), 2); // protected
    EXPECT_NO_THROW(a.Grilles[0]->Notifier(cNotifGrilleAvantRecalculBlocs));
    a.Bloc()->DeprotegerInfoCours(proteges);
    EXPECT_EQ(commune->InfosCours().Count(), 0);

    // A display that raises during the rebuild: partly filled, subscribers still told.
    g.Lever = true;
    abonne->Recus.clear();
    EXPECT_THROW(a.Bloc()->RecalculerBlocs(true, true), Exception);
    EXPECT_EQ(abonne->Recus, (QStringList{u"recalcul"_s}));
    EXPECT_TRUE(a.Bloc()->EstVideDeBlocs());
}

TEST(InfoGrilleBloc, BlocsDeTranchesQuittees) {
    // A course that keeps a holder and loses a band: its block of that band is set aside and
    // freed with the grid layer (AddressSanitizer watches the blocks still listed).
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2});
    a.AjouterGrille({1, 2}).Cours = {Declare(10, Pos({1, 2}, 0, 2))};
    g.Cours = {Declare(10, Pos({1, 2}, 0, 2))};
    a.Bloc(0)->RecalculerBlocs(false, false);
    a.Bloc(1)->RecalculerBlocs(false, false);
    TInfoCours *c = CoursDe(a, 10);
    EXPECT_EQ(c->RefCount(), 2);
    c->Position.Tranches = {1};
    g.Cours = {Declare(10, Pos({1}, 0, 2))};
    a.Bloc(0)->RecalculerBlocs(true, true);
    EXPECT_EQ(c->InfosBlocs.Count(), 1);
    EXPECT_EQ(a.Bloc(0)->GetBlocs().Count(), 1);
    // The other grid still lists the block it showed until its own rebuild.
    a.Bloc(1)->PurgerInfoBloc(a.Bloc(1)->GetBlocs().Item(1));
    EXPECT_EQ(a.Bloc(1)->GetBlocs().Count(), 1);
}

TEST(InfoGrilleDiag, NotificationsEtMarqueurs) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2});
    const TPtr<TAbonne> premier = a.Abonner(false);
    const TPtr<TAbonne> second = a.Abonner(true);
    EXPECT_FALSE(a.Partie->NotifierDiagnostic(cEnDiagModifie, a.Diag()));
    EXPECT_EQ(premier->Recus, (QStringList{u"diagnostic 2"_s}));
    EXPECT_TRUE(second->Recus.isEmpty());
    a.Partie->NotifierApresPlacement(4);
    EXPECT_EQ(second->Recus, (QStringList{u"place 4"_s}));

    // The best place: none for an empty position.
    a.Partie->SetMeilleurePosition(TypePosition());
    EXPECT_EQ(a.Partie->MarqueurMeilleurePlace(), nullptr);
    a.Partie->SetMeilleurePosition(Pos({1}, 3, 1));
    ASSERT_TRUE(a.Partie->MarqueurMeilleurePlace());
    EXPECT_EQ(a.Partie->MarqueurMeilleurePlace()->InfoCours(), nullptr);

    // A moving course that is no longer valid after a rebuild takes its marker with it.
    g.Cours = {Declare(10, Pos({1, 2}, 0, 2))};
    g.DeclarerDeplace = true;
    a.Bloc()->RecalculerBlocs(false, false);
    auto *c = static_cast<TCours *>(CoursDe(a, 10));
    a.Partie->SetMarqueurDeplacement(TMarqueur::CreateDeplacement(c, {}, {}, true));
    EXPECT_EQ(c->RefCount(), 2);
    EXPECT_EQ(a.Diag()->InfoCoursDeplace(), c);
    EXPECT_TRUE(a.Diag()->EstTrancheDuDeplacement(2));
    EXPECT_FALSE(a.Diag()->EstTrancheDuDeplacement(3));
    a.Bloc()->RecalculerBlocs(true, true);
    ASSERT_TRUE(a.Partie->MarqueurDeplacement()); // still valid: kept, with its holder
    EXPECT_EQ(c->RefCount(), 2);
    c->Valide = false;
    EXPECT_EQ(a.Diag()->InfoCoursDeplace(), nullptr);
    a.Bloc()->RecalculerBlocs(true, true);
    EXPECT_EQ(a.Partie->MarqueurDeplacement(), nullptr);
}

TEST(InfoGrilleDiag, CoursSimuleRendu) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2});
    const TPtr<TAbonne> abonne = a.Abonner();
    g.Cours = {Declare(10, Pos({1}, 0, 2))};
    a.Bloc()->RecalculerBlocs(false, false);
    abonne->Recus.clear();
    TInfoCours *original = CoursDe(a, 10);

    // The simulated copy, shown with a block of its own.
    TInfoCours *simule = new TCours(7, 10, Pos({1, 2}, 4, 2));
    QList<uint32_t> supprimes;
    simule->DeclarerSimule(500, 7, [&](TypeGenreRef, uint32_t N) { supprimes.append(N); });
    EXPECT_TRUE(a.Partie->AjouterInfoCours(simule));
    simule->InstancierInfoBloc(2);
    a.Partie->SetCoursSimule(simule);
    EXPECT_EQ(abonne->Recus, (QStringList{u"tmp 500 3"_s}));
    EXPECT_EQ(a.CommuneBloc()->InfosCours().Count(), 2);

    // Back to nil: its temporary course goes and its block returns to the copied course.
    a.Partie->SetCoursSimule(nullptr);
    EXPECT_EQ(supprimes, (QList<uint32_t>{500}));
    EXPECT_EQ(a.CommuneBloc()->InfosCours().Count(), 1);
    ASSERT_EQ(original->InfosBlocs.Count(), 2);
    EXPECT_EQ(original->InfosBlocs.Item(1)->FInfoCours, original);
    EXPECT_EQ(original->InfosBlocs.Item(1)->FTranche, 2);
}

TEST(InfoGrilleDiag, PositionsEtRetaillages) {
    TAffichage a;
    a.AjouterGrille({1, 2}, {0, 1, 2}, 0, 10);
    a.AjouterGrille({1}, {0, 1}, 7, 3);
    const TPtr<IInfoGrilleDiag> d = a.Diag();

    // Default positions: from the first shown row, else ending on the last one, never
    // before row 0.
    struct TCasDefaut {
        size_t Grille;
        TypeHoraire Duree;
        TypeHoraire Debut;
    } defauts[] = {{0, 2, 0}, {1, 2, 7}, {1, 4, 6}, {1, 12, 0}};
    for (const TCasDefaut &k : defauts) {
        a.Partie->Duree = k.Duree;
        const TypePosition p = a.Diag(k.Grille)->GetPositionParDefaut(7, 1);
        EXPECT_EQ(p.HoraireDebut, k.Debut) << k.Grille << " " << k.Duree;
        EXPECT_EQ(p.Couloirs, TypeCouloirs{0});
        EXPECT_EQ(p.Plage, 0);
    }
    EXPECT_FALSE(d->ValiderPosition(Pos({1}, 0, 12), nullptr));
    EXPECT_TRUE(d->ValiderPosition(Pos({1}, 8, 2), nullptr));
    EXPECT_FALSE(d->ValiderPosition(Pos({1}, 9, 2), nullptr));

    // Cells: the start moves back so that the course ends on the last shown row.
    TypePlage plage = 0;
    TypeHoraire debut = 0;
    int32_t tranche = 0;
    TypeCouloirs couloirs{0};
    d->CelluleVersPosition(TypeCelluleGrille{1, 0, 8, 1}, 4, plage, debut, tranche, couloirs);
    EXPECT_EQ(debut, 6);
    EXPECT_EQ(tranche, 2);
    EXPECT_EQ(couloirs, TypeCouloirs{1});
    couloirs = TypeCouloirs{1, 2};
    d->CelluleVersPosition(TypeCelluleGrille{5, 3, 2, 9}, 1, plage, debut, tranche, couloirs);
    EXPECT_EQ(plage, -1);
    EXPECT_EQ(tranche, -1);
    EXPECT_EQ(debut, 2);
    EXPECT_EQ((couloirs), (TypeCouloirs{1, 2}));
    a.Diag(1)->CelluleVersPosition(TypeCelluleGrille{0, 0, 1, 0}, 12, plage, debut, tranche,
                                   couloirs);
    EXPECT_EQ(debut, 7); // not before the first shown row

    // Without a diagnostic every resize inside the grid is accepted.
    TCours c(7, 10, Pos({1}, 4, 2, {1}));
    c.InstancierInfoBloc(1)->Marquer(cBlocSelectionne);
    std::unique_ptr<TMarqueur> m(TMarqueur::CreateDeplacement(&c, {}, {}, true));
    bool avant = false, apresDebut = false, avantFin = false, apres = false;
    d->DeterminerRetaillabiliteHorairesMarqueur(*m, avant, apresDebut, avantFin, apres);
    EXPECT_TRUE(avant && apresDebut && avantFin && apres);
    bool plusG = false, moinsG = true, moinsD = true, plusD = false;
    d->DeterminerRetaillabiliteCouloirsMarqueur(*m, plusG, moinsG, moinsD, plusD);
    EXPECT_TRUE(plusG && plusD);
    EXPECT_FALSE(moinsG || moinsD);
    EXPECT_TRUE(d->ValiderRetaillageMarqueur(Pos({1}, 0, 10), m.get()));

    // A diagnostic that refuses ends past row 5: the end can no longer move later.
    a.Partie->ValiderRetaillage = [](const TypePosition &P) { return P.HoraireFin() <= 5; };
    a.Partie->GetDiagnostic(d);
    EXPECT_TRUE(d->EstOrigineDiagnostic());
    EXPECT_FALSE(a.Diag(1)->EstOrigineDiagnostic());
    d->DeterminerRetaillabiliteHorairesMarqueur(*m, avant, apresDebut, avantFin, apres);
    EXPECT_TRUE(avant);
    EXPECT_FALSE(apres);
    // When it refuses the current position, any resize is accepted.
    m->PositionnerMarqueur(Pos({1}, 6, 2, {1}));
    EXPECT_TRUE(d->ValiderRetaillageMarqueur(Pos({1}, 6, 3), m.get()));
    a.Partie->GetDiagnostic(nullptr);
    EXPECT_EQ(a.Partie->GetOrigineDiagnostic(), nullptr);
}

TEST(InfoGrilleDiag, DeselectionHorsDiagnostic) {
    TAffichage a;
    TImplGrille &g = a.AjouterGrille({1, 2});
    g.Cours = {Declare(10, Pos({1, 2}, 0, 2)), Declare(11, Pos({1}, 3, 2)),
               Declare(12, Pos({2}, 5, 2))};
    a.Bloc()->RecalculerBlocs(false, false);
    auto marquer = [&] {
        a.BlocDe(10, 1)->Marquer(cBlocSelectionne);
        a.BlocDe(10, 2)->Marquer(cBlocSelectionne);
        a.BlocDe(11, 1)->Marquer(cBlocGenant);
        a.BlocDe(12, 2)->Marquer(cBlocSelectionAux);
    };
    auto marques = [&] {
        return QList<TypeMarqueBloc>{a.BlocDe(10, 1)->FMarque, a.BlocDe(10, 2)->FMarque,
                                     a.BlocDe(11, 1)->FMarque, a.BlocDe(12, 2)->FMarque};
    };
    TInfoCours *c = a.BlocDe(10, 1)->FInfoCours;
    // The course diagnosed keeps its blocks outside the bands left out; the others lose
    // their marks but the auxiliary ones.
    marquer();
    const std::array<int32_t, 1> deux{2};
    a.Partie->DeselectionnerBlocsNonDiagnostiques(c, deux);
    EXPECT_EQ(marques(), (QList<TypeMarqueBloc>{cBlocSelectionne, cBlocNormal, cBlocNormal,
                                                cBlocSelectionAux}));
    // No band left out: the course diagnosed is not looked at.
    marquer();
    a.Partie->DeselectionnerBlocsNonDiagnostiques(c, {});
    EXPECT_EQ(marques(), (QList<TypeMarqueBloc>{cBlocSelectionne, cBlocSelectionne, cBlocNormal,
                                                cBlocSelectionAux}));
    // A manual course only loses the bands left out from its position.
    TCours manuel(7, 900, Pos({1, 2}, 0, 1));
    manuel.DeclarerManuel([](TypeGenreRef, uint32_t) {});
    marquer();
    a.Partie->DeselectionnerBlocsNonDiagnostiques(&manuel, deux);
    EXPECT_EQ(manuel.Position.Tranches, (TypeEnsembleInteger{1}));
    EXPECT_EQ(marques(), (QList<TypeMarqueBloc>{cBlocSelectionne, cBlocSelectionne, cBlocGenant,
                                                cBlocSelectionAux}));
}
