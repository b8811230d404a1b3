/*
 * Exercises the service that manages the links between alternances, periods and calendars:
 * deletion, the yearly links of a calendar, detaching, copying, replacing a period and regrouping
 * links for a merge. Periode places a period in a calendar with a plain link, one whose alternance
 * is Vide(), and Lier adds further links; the expected counts rest on that plain link being there.
 * An alternance's domain follows the periods it is still linked to, so several tests read it after
 * links have gone.
 */
#include "services/calendrier/EssaiCalendrier.h"

#include "data/tables/coeur/CustomXi.h"

namespace {

using TEssaiLiensCalendrier = TEssaiCalendrier;

TEST_F(TEssaiLiensCalendrier, SupprimerRameneLeDomaineDeLAlternanceAuxPeriodesRestantes) {
    const uint32_t c = Calendrier(QStringLiteral("C"));
    const uint32_t p1 = Periode(QStringLiteral("P1"), Cycles(1, 10), c);
    const uint32_t p2 = Periode(QStringLiteral("P2"), Cycles(11, 20), c);
    const uint32_t a = Alternance(QStringLiteral("A"));
    const uint32_t l1 = Lier(a, p1, c);
    const uint32_t l2 = Lier(a, p2, c);

    // Losing P1 leaves A linked to P2 alone, so its domain is worked out again from what remains:
    // 11 to 20.
    Liens->Supprimer(l1);
    EXPECT_EQ(DomaineAlternance(a), Cycles(11, 20));
    EXPECT_FALSE(Base->XiRelationAlternancePeriodeCalendrierCalendrier->Existe(l1));
    // The last link gone, the alternance covers nothing.
    Liens->Supprimer(l2);
    EXPECT_TRUE(DomaineAlternance(a).EstVide());
}

TEST_F(TEssaiLiensCalendrier, SupprimerRetireLaCouvertureDUnePeriodeQuiASaPropreAlternance) {
    const uint32_t c = Calendrier(QStringLiteral("C"));
    const uint32_t p1 = Periode(QStringLiteral("P1"), Cycles(1, 10), c);
    const uint32_t p2 = Periode(QStringLiteral("P2"), Cycles(11, 20), c);
    const uint32_t a = Alternance(QStringLiteral("A"));
    const uint32_t propre = Alternance(QStringLiteral("B"));
    Lier(a, p1, c);
    const uint32_t l2 = Lier(a, p2, c);
    // Gives P1 an alternance that covers it alone. That is what makes A redundant once A has lost
    // P2.
    Lier(propre, p1, c);

    Liens->Supprimer(l2);
    // A kept P1 alone, which has an alternance of its own: A's cover goes too.
    EXPECT_TRUE(
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->RelationsDeAlternance(a).isEmpty());
    EXPECT_TRUE(DomaineAlternance(a).EstVide());
    // B lost no link, so its domain is left as it was, still the default one.
    EXPECT_EQ(DomaineAlternance(propre), TypeDomaine());
}

TEST_F(TEssaiLiensCalendrier, CreerAnnuellesCalendrierSelonLeCalendrier) {
    auto &liens = *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t c = Calendrier(QStringLiteral("C"));
    const uint32_t h = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    // Makes two links to the full-year period in this calendar, one for the empty alternance and
    // one for the predefined H. Their origins differ, which tells the plain link from the yearly
    // one.
    Liens->CreerAnnuellesCalendrier(c);
    const uint32_t plain = liens.NumeroRelationAlternancePeriodeCalendrier(Vide(), Annee(), c);
    ASSERT_NE(plain, 0u);
    EXPECT_EQ(liens.GetExistant(plain).OrigineCreation, OCRAPCC_Pre_AltVidePeAnnuelle);
    const uint32_t annuel = liens.NumeroRelationAlternancePeriodeCalendrier(h, Annee(), c);
    ASSERT_NE(annuel, 0u);
    EXPECT_EQ(liens.GetExistant(annuel).OrigineCreation, OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
    // A second call makes nothing.
    const int32_t nombre = liens.NombreArticles();
    Liens->CreerAnnuellesCalendrier(c);
    EXPECT_EQ(liens.NombreArticles(), nombre);
    EXPECT_THROW(Liens->CreerAnnuellesCalendrier(c + 100), EExceptionArticleInexistant);
}

TEST_F(TEssaiLiensCalendrier, DetacherSupprimeLaPeriodeQuandCEstSonSeulCalendrier) {
    const uint32_t c1 = Calendrier(QStringLiteral("C1"));
    const uint32_t c2 = Calendrier(QStringLiteral("C2"));
    const uint32_t seule = Periode(QStringLiteral("Seule"), Cycles(1, 5), c1);
    const uint32_t partagee = Periode(QStringLiteral("Partagée"), Cycles(6, 9), c1);
    // This period is now in both calendars while the other is only in c1, so the same call has a
    // different outcome for each.
    Lier(Vide(), partagee, c2);

    // Not in the calendar: nothing changes.
    const TInstantaneBase avant = Instantane();
    Liens->DetacherPeriodeCalendrierDuCalendrier(seule, c2);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // c2 still holds this period, so only its place in c1 goes and the period row survives.
    Liens->DetacherPeriodeCalendrierDuCalendrier(partagee, c1);
    EXPECT_FALSE(DansCalendrier(partagee, c1));
    EXPECT_TRUE(DansCalendrier(partagee, c2));
    // c1 was this period's last calendar, so the detaching deletes the period row itself.
    Liens->DetacherPeriodeCalendrierDuCalendrier(seule, c1);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(seule));
}

TEST_F(TEssaiLiensCalendrier, CopierNeRefaitPasUnLienExistant) {
    auto &liens = *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t c = Calendrier(QStringLiteral("C"));
    const uint32_t source = Periode(QStringLiteral("S"), Cycles(1, 5), c);
    const uint32_t cible = Periode(QStringLiteral("T"), Cycles(6, 9), c);
    const uint32_t a = Alternance(QStringLiteral("A"));
    // The source now has two links in c, its plain one and this one. The target already has a
    // plain link of its own.
    Lier(a, source, c);
    Liens->Copier(c, source, cible);
    const TCardinalDynArray deCible = liens.RelationsDePeriodeEtCalendrier(cible, c);
    // Copying both source links blindly would give three. The plain one exists already, so the
    // target ends with its own plus the copied one.
    ASSERT_EQ(deCible.size(), 2);
    const uint32_t copie = liens.NumeroRelationAlternancePeriodeCalendrier(a, cible, c);
    ASSERT_NE(copie, 0u);
    // The copied link is marked as the user's.
    EXPECT_EQ(liens.GetExistant(copie).OrigineCreation, OCRAPCC_Utilisateur);
}

TEST_F(TEssaiLiensCalendrier, RemplacerDonneLaPlaceEtLesAlternancesALaNouvellePeriode) {
    auto &liens = *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t c = Calendrier(QStringLiteral("C"));
    const uint32_t ancienne = Periode(QStringLiteral("A"), Cycles(1, 5), c);
    // Made without a calendar, so whatever links it has after the replacement came from the old
    // period.
    const uint32_t nouvelle = Periode(QStringLiteral("N"), Cycles(1, 5), 0);
    const uint32_t a = Alternance(QStringLiteral("X"));
    Lier(a, ancienne, c);
    // With false as the last argument the old period is not kept. Both its links in c, the plain
    // one and the one to a, pass to the new period.
    Liens->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(ancienne, c, nouvelle, false);
    // Its links all moved, the old period has left the calendar.
    EXPECT_FALSE(DansCalendrier(ancienne, c));
    EXPECT_TRUE(DansCalendrier(nouvelle, c));
    EXPECT_NE(liens.NumeroRelationAlternancePeriodeCalendrier(a, nouvelle, c), 0u);
    EXPECT_NE(liens.NumeroRelationAlternancePeriodeCalendrier(Vide(), nouvelle, c), 0u);

    // Kept in the calendar, the old period gets a plain link, which the detaching takes away
    // again: the calendar was its only one, so it goes.
    const uint32_t autre = Periode(QStringLiteral("Autre"), Cycles(1, 5), 0);
    Liens->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(nouvelle, c, autre, true);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(nouvelle));
    // The link to a has now moved twice, from the first period to the second and then to this one.
    EXPECT_NE(liens.NumeroRelationAlternancePeriodeCalendrier(a, autre, c), 0u);
}

TEST_F(TEssaiLiensCalendrier, ReunionRegroupeLesLiensSurLaDestination) {
    auto &liens = *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t c = Calendrier(QStringLiteral("C"));
    const uint32_t p1 = Periode(QStringLiteral("P1"), Cycles(1, 5), c);
    const uint32_t p2 = Periode(QStringLiteral("P2"), Cycles(6, 9), c);
    const uint32_t a1 = Alternance(QStringLiteral("A1"));
    const uint32_t a2 = Alternance(QStringLiteral("A2"));
    Lier(a1, p1, c);
    Lier(a2, p2, c);
    // The destination P1 is itself in the list of periods to merge, so the service has to cope
    // with a source that is also the target.
    const TCardinalDynArray deux{p1, p2};
    Liens->ReaffecterLesAlternancesPourReunionPeriodes(deux, p1, c);
    // Each period had an alternance of its own: both go; P2's plain link moves to P1 only
    // where P1 has none already, so it stays on P2.
    EXPECT_TRUE(liens.RelationsDeAlternance(a1).isEmpty());
    EXPECT_TRUE(liens.RelationsDeAlternance(a2).isEmpty());
    // Each period had two links in c before the call, its plain one and its alternance's, so one
    // each means that only the alternances' links went.
    EXPECT_EQ(liens.RelationsDePeriodeEtCalendrier(p1, c).size(), 1);
    EXPECT_EQ(liens.RelationsDePeriodeEtCalendrier(p2, c).size(), 1);
}

TEST_F(TEssaiLiensCalendrier, LeLienPredefiniNePartPas) {
    // The predefined link is protected: the service refuses with a result error and the base stays
    // as it was.
    const uint32_t predefini =
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->NumeroRelationPredefinie();
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Liens->Supprimer(predefini), EResultat);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

} // namespace
