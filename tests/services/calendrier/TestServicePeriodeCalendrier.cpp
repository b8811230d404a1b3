/*
 * Exercises the calendar-period service on the fixture's base: creation from a model, closing,
 * colour, deletion, detaching, duplication, renaming and domain changes. A period belongs to a
 * calendar through rows of the alternance-period-calendar table, so the tests set up links with
 * Lier or Periode, call the service, then read the links back. Refusals and calls that must do
 * nothing are framed by two snapshots whose difference must be the empty string, which catches a
 * partial write as well as a missing exception. The second fixture adds an alternance laid over
 * two periods, for domain changes that have to keep alternances in step.
 */
#include "services/calendrier/EssaiCalendrier.h"

#include "calc/contrats/ExceptionsServices.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"

namespace {

using TEssaiPeriodesCalendrier = TEssaiCalendrier;

TEST_F(TEssaiPeriodesCalendrier, CreerSurModeleSansCalendrierOuAvecUnCalendrierAbsent) {
    TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
    p.Libelle = QStringLiteral("Stage");
    p.DomainePeriode = Cycles(3, 4);
    uint32_t n = 0;
    // Calendar 0 stands for no calendar: the period row is made and no link row goes with it.
    Periodes->CreerSurModele(p, 0, n);
    ASSERT_NE(n, 0u);
    EXPECT_TRUE(
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriode(n).IsEmpty());

    const TInstantaneBase avant = Instantane();
    // Stage is already taken on cycles 3 to 4, so the label changes to leave the absent calendar
    // 999 as the only ground for refusal.
    p.Libelle = QStringLiteral("Autre");
    EXPECT_THROW(Periodes->CreerSurModele(p, 999, n), EExceptionArticleInexistant);
    // A creation in a calendar needs a period row and a link row; the refusal must not leave the
    // first without the second.
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const uint32_t c = Calendrier(QStringLiteral("C"));
    Periodes->CreerSurModele(p, c, n);
    EXPECT_TRUE(DansCalendrier(n, c));
}

TEST_F(TEssaiPeriodesCalendrier, ForcerCreerSurModeleEssaieJusquAQuatreSoulignes) {
    TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
    p.DomainePeriode = Cycles(1, 2);
    uint32_t n = 0;
    const QString libelles[] = {QStringLiteral("X"), QStringLiteral("_X"), QStringLiteral("__X"),
                                QStringLiteral("___X"), QStringLiteral("____X")};
    for (const QString &attendu : libelles) {
        // Each pass asks for plain X again on the same domain, so the labels made by earlier
        // passes are in the way. The third call, for example, finds X and _X taken and settles on
        // __X.
        p.Libelle = QStringLiteral("X");
        Periodes->ForcerCreerSurModele(p, 0, n);
        EXPECT_EQ(LirePeriode(n).Libelle, attendu);
    }
    // All five taken: the table's refusal reaches the caller and nothing is made.
    const TInstantaneBase avant = Instantane();
    p.Libelle = QStringLiteral("X");
    EXPECT_THROW(Periodes->ForcerCreerSurModele(p, 0, n), EOperationImpossibleCS);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiPeriodesCalendrier, LAnneeCompleteNeChangeNiNePart) {
    // One snapshot spans the four refusals, so a write made by any of them before it throws shows
    // up in the difference.
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Periodes->ModifierLibelle(Annee(), QStringLiteral("x")), EResultat);
    EXPECT_THROW(Periodes->ModifierDomaine(Annee(), Cycles(1, 3)), EResultat);
    EXPECT_THROW(Periodes->ModifierEstCloturee(Annee(), true), EResultat);
    EXPECT_THROW(Periodes->Supprimer(Annee()), EResultat);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiPeriodesCalendrier, ClotureNeDitQueLesChangements) {
    const uint32_t c1 = Calendrier(QStringLiteral("C1"));
    const uint32_t c2 = Calendrier(QStringLiteral("C2"));
    const uint32_t p1 = Periode(QStringLiteral("P1"), Cycles(1, 5), c1);
    // P2 and P3 share a calendar so that three changed periods touch only two calendars.
    const uint32_t p2 = Periode(QStringLiteral("P2"), Cycles(6, 9), c2);
    const uint32_t p3 = Periode(QStringLiteral("P3"), Cycles(10, 12), c2);

    // The period is already open, so setting false changes nothing and no listener may be told.
    Periodes->ModifierEstCloturee(p1, false);
    EXPECT_EQ(Ecoute->Periodes, 0);
    EXPECT_TRUE(Ecoute->Calendriers.isEmpty());

    const TCardinalDynArray trois{p1, p2, p3};
    // The whole table gives one notification for the periods and one for the calendars. That
    // second one lists c2 once, although both P2 and P3 belong to it.
    Periodes->ModifierEstClotureeTableau(trois, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(Ecoute->Periodes, 1);
    ASSERT_EQ(Ecoute->Calendriers.size(), 1);
    EXPECT_EQ(Ecoute->Calendriers[0].first, (TCardinalDynArray{c1, c2}));
    EXPECT_EQ(Ecoute->Calendriers[0].second, NCOC_Modifier);
    for (uint32_t p : trois) EXPECT_TRUE(LirePeriode(p).EstCloturee);

    // Reopening P2 alone leaves P1 closed and P2 open. The inversion must then work from each
    // row's own state: one value applied to both would fail one of the two checks below.
    Periodes->ModifierEstCloturee(p2, false);
    const TCardinalDynArray deux{p1, p2};
    Periodes->InverserEstClotureeTableau(deux, OOT_AnnulerSiErreur);
    EXPECT_FALSE(LirePeriode(p1).EstCloturee);
    EXPECT_TRUE(LirePeriode(p2).EstCloturee);
}

TEST_F(TEssaiPeriodesCalendrier, CouleurDeFrequenceSeulementDansLaFrequenceEtDeLAncienneCouleur) {
    const uint32_t p = Periode(QStringLiteral("P"), Cycles(2, 4), 0);
    Periodes->ModifierCouleur(p, 10);
    struct TCas {
        TypeDomaine Frequence;
        TColor Ancienne;
        TColor Attendue;
    };
    // The period covers 2 to 4 in colour 10. Frequency 2 to 3 leaves cycle 4 out, so the colour
    // stays; 1 to 9 contains it, but old colour 11 is not the period's; only the last case meets
    // both conditions and gives 20. The cases share one row, so the one that changes it has to
    // come last.
    const TCas cas[] = {{Cycles(2, 3), 10, 10}, {Cycles(1, 9), 11, 10}, {Cycles(1, 9), 10, 20}};
    for (const TCas &x : cas) {
        Periodes->ActualiserCouleurSurModificationCouleurFrequence(p, x.Frequence, x.Ancienne, 20);
        EXPECT_EQ(LirePeriode(p).Couleur, x.Attendue);
    }
}

TEST_F(TEssaiPeriodesCalendrier, SupprimerDeplaceLesSessionsEtRendLAnneeAuxAlternancesAnnuelles) {
    auto &liens = *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t c = Calendrier(QStringLiteral("C"));
    const uint32_t p = Periode(QStringLiteral("P"), Cycles(1, 5), c);
    const uint32_t h = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    const uint32_t a = Alternance(QStringLiteral("A"));
    // H covers only this period; A too.
    for (const uint32_t l : liens.RelationsDeAlternance(h)) liens.Supprimer({l});
    Lier(h, p, c);
    Lier(a, p, c);
    // The session points at the period by number, so deleting the period has to give it another
    // one; it falls back on the full-year period.
    TypeSessionRencontre s = Base->XiSessionRencontre->Defaut();
    s.Libelle = QStringLiteral("Session");
    s.NumeroPeriodeCalendrier = p;
    const uint32_t session = Base->XiSessionRencontre->Creer(s);

    Periodes->Supprimer(p);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(p));
    EXPECT_EQ(Base->XiSessionRencontre->GetExistant(session).NumeroPeriodeCalendrier, Annee());
    EXPECT_EQ(DomaineAlternance(h), DomainePlein);
    // H gets the year back twice, once outside any calendar (0) and once in the calendar the
    // deleted period belonged to.
    EXPECT_NE(liens.NumeroRelationAlternancePeriodeCalendrier(h, Annee(), 0), 0u);
    EXPECT_NE(liens.NumeroRelationAlternancePeriodeCalendrier(h, Annee(), c), 0u);
    // Another alternance keeps its empty domain.
    EXPECT_TRUE(DomaineAlternance(a).EstVide());
}

TEST_F(TEssaiPeriodesCalendrier, DetacherDesAutresCalendriersDonneUneCopieAuxAutres) {
    const uint32_t c1 = Calendrier(QStringLiteral("C1"));
    const uint32_t c2 = Calendrier(QStringLiteral("C2"));
    const uint32_t p = Periode(QStringLiteral("X"), Cycles(1, 5), c1);
    // Takes the first suffixed label on the same domain, so the copy made further down must go on
    // to another name.
    Periode(QStringLiteral("X_1"), Cycles(1, 5), 0);
    // A single calendar, or a reference it is not in: nothing.
    const TInstantaneBase avant = Instantane();
    Periodes->DetacherDesAutresCalendriers(p, c1);
    Periodes->DetacherDesAutresCalendriers(p, c2);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // A plain link, with Vide() as its alternance, is enough to put the period in a second
    // calendar, so there is now something to detach.
    Lier(Vide(), p, c2);
    Periodes->DetacherDesAutresCalendriers(p, c1);
    EXPECT_TRUE(DansCalendrier(p, c1));
    EXPECT_FALSE(DansCalendrier(p, c2));
    // X and X_1 are both taken on cycles 1 to 5. The next suffix is added to the last label tried
    // rather than replacing its suffix, hence X_1_2 and not X_2.
    const uint32_t copie =
        Base->XiPeriodeCalendrier->NumeroPeriodeDeDomaineEtLibelle(Cycles(1, 5), "X_1_2");
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(DansCalendrier(copie, c2));
}

TEST_F(TEssaiPeriodesCalendrier, DupliquerPrendLaPlaceDeLaSource) {
    const uint32_t c1 = Calendrier(QStringLiteral("C1"));
    const uint32_t c2 = Calendrier(QStringLiteral("C2"));
    const uint32_t p = Periode(QStringLiteral("P"), Cycles(1, 5), c1);
    Lier(Vide(), p, c2);
    uint32_t copie = 0;
    Periodes->Dupliquer(p, c2, false, copie);
    // The copy has the same domain as P, so it can't have the same label and gets one underscore.
    // It takes over c2 only; the source stays in c1.
    EXPECT_EQ(LirePeriode(copie).Libelle, QStringLiteral("_P"));
    EXPECT_TRUE(DansCalendrier(copie, c2));
    EXPECT_FALSE(DansCalendrier(p, c2));
    EXPECT_TRUE(DansCalendrier(p, c1));
}

TEST_F(TEssaiPeriodesCalendrier, RenommerAvecFusionLaisseLAncienLibelleAuxAutresCalendriers) {
    const uint32_t c1 = Calendrier(QStringLiteral("C1"));
    const uint32_t c2 = Calendrier(QStringLiteral("C2"), Trimestriel);
    const uint32_t p = Periode(QStringLiteral("P"), Cycles(1, 5), c1);
    Lier(Vide(), p, c2);
    // The rename applies to c1 alone: p keeps its number and takes the new label there, while c2
    // is handed a new period with the old label and domain.
    Periodes->ModifierLibelleAvecFusionCalendrier(p, QStringLiteral("Neuf"), c1);
    EXPECT_EQ(LirePeriode(p).Libelle, QStringLiteral("Neuf"));
    EXPECT_EQ(LirePeriode(p).LibelleRacine, QStringLiteral("Neuf"));
    EXPECT_FALSE(DansCalendrier(p, c2));
    // Looking up the old label can only find the copy here, since p itself is now called Neuf.
    const uint32_t copie =
        Base->XiPeriodeCalendrier->NumeroPeriodeDeDomaineEtLibelle(Cycles(1, 5), "P");
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(DansCalendrier(copie, c2));

    // Closed: nothing, no error.
    Periodes->ModifierEstCloturee(p, true);
    // Taken after the closing, so that the closing itself does not count as a difference.
    const TInstantaneBase avant = Instantane();
    Periodes->ModifierLibelleAvecFusionCalendrier(p, QStringLiteral("Autre"), c1);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

} // namespace

namespace {

// An alternance A covering P1 (cycles 1 to 10) and P2 (11 to 20) in the single calendar C, with a
// domain of 1 to 20. Members are initialised in declaration order after the base fixture, so C
// must stay ahead of the periods that use it, and the constructor body can link them all.
struct TEssaiDomaineEtAlternances : TEssaiCalendrier {
    uint32_t C = Calendrier(QStringLiteral("C"));
    uint32_t P1 = Periode(QStringLiteral("P1"), Cycles(1, 10), C);
    uint32_t P2 = Periode(QStringLiteral("P2"), Cycles(11, 20), C);
    uint32_t A = Alternance(QStringLiteral("A"));
    TEssaiDomaineEtAlternances() {
        Lier(A, P1, C);
        Lier(A, P2, C);
        // Sets the domain to the union of the two periods, so that links and domain agree before
        // each test. The lambda reads the stored row and changes only that field.
        Base->XiAlternance->Modifier(A, [&] {
            TypeAlternance a = Base->XiAlternance->GetExistant(A);
            a.DomaineAlternance = Cycles(1, 20);
            return a;
        }());
    }
    bool Couvre(uint32_t APeriode) const {
        return Base->XiRelationAlternancePeriodeCalendrierCalendrier
                   ->NumeroRelationAlternancePeriodeCalendrier(A, APeriode, C) != 0;
    }
};

TEST_F(TEssaiDomaineEtAlternances, RetrecirDansLesPlagesGardeLesLiens) {
    // Cycles 1 to 8 still lie within A's 1 to 20, so nothing has to give way: A keeps its domain
    // even though no period covers 9 and 10 any more.
    Periodes->ModifierDomaineAvecModificationAlternances(P1, Cycles(1, 8));
    EXPECT_EQ(LirePeriode(P1).DomainePeriode, Cycles(1, 8));
    EXPECT_TRUE(Couvre(P1));
    EXPECT_EQ(DomaineAlternance(A), Cycles(1, 20));
}

TEST_F(TEssaiDomaineEtAlternances, GrandirAuDelaFaitGrandirLAlternanceDUnSeulCalendrier) {
    // Cycle 25 lies outside A's 1 to 20. A serves calendar C alone, so it can be widened to 1 to
    // 25 and the link kept.
    Periodes->ModifierDomaineAvecModificationAlternances(P2, Cycles(11, 25));
    EXPECT_TRUE(Couvre(P2));
    EXPECT_EQ(DomaineAlternance(A), Cycles(1, 25));
}

TEST_F(TEssaiDomaineEtAlternances, GrandirAuDelaRetireLaPeriodeDUneAlternancePartagee) {
    const uint32_t autre = Calendrier(QStringLiteral("Autre"));
    // A now serves a second calendar too, and widening it would change that one as well. The
    // service drops A's link to P2 instead and leaves the link to P1 alone.
    Lier(A, Periode(QStringLiteral("P3"), Cycles(1, 20), autre), autre);
    Periodes->ModifierDomaineAvecModificationAlternances(P2, Cycles(11, 25));
    EXPECT_FALSE(Couvre(P2));
    EXPECT_TRUE(Couvre(P1));
}

} // namespace
