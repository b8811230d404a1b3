/*
 * Exercises the calendar and period services: creating calendars from a model, deleting them,
 * splitting periods, and carrying periods through changes to the school year. Each test builds its
 * rows with fixture helpers such as Nouveau, Periode, Lier and CoursDe, calls Calendriers or
 * Periodes, then reads the tables back through Base. Ecoute keeps the calendar notifications as
 * pairs of numbers and kind, and counts the period ones; tests that check them after a long setup
 * reset them first, so that only the call under test shows. For refusals, an Instantane taken
 * before the call is compared with one taken after it, and they must not differ.
 */
#include "services/calendrier/CouleursPeriodes.h"
#include "services/calendrier/EssaiServiceCalendrier.h"
#include "services/calendrier/ServiceJourFerie.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/dates/Calendrier.h"

namespace {

// A label is not a key: the third calendar reuses "Un" and still gets its own number and rank 3.
// Ranks start at 1 and follow the order of creation, and a new calendar is linked to the
// whole-year period.
TEST_F(TEssaiServiceCalendrier, CreerPrendLeRangSuivantEtSesLiensAnnuels) {
    const uint32_t c1 = Nouveau(QStringLiteral("Un"));
    const uint32_t c2 = Nouveau(QStringLiteral("Deux"));
    const uint32_t c3 = Nouveau(QStringLiteral("Un"));
    EXPECT_EQ(Rang(c1), 1u);
    EXPECT_EQ(Rang(c2), 2u);
    EXPECT_EQ(Rang(c3), 3u);
    EXPECT_TRUE(DansCalendrier(Annee(), c3));
    // Three creations add up to three period notifications.
    EXPECT_EQ(Ecoute->Periodes, 3);

    Calendriers->ModifierLibelle(c2, QStringLiteral("Nouveau"));
    EXPECT_EQ(Base->XiCalendrier->GetLibelle(c2), QStringLiteral("Nouveau"));
    // The creations above leave nothing in this list, so the rename is its only entry. ASSERT
    // rather than EXPECT, because the lines below index the list and must not run if it is empty.
    ASSERT_EQ(Ecoute->Calendriers.size(), 1);
    EXPECT_EQ(Ecoute->Calendriers[0].first, TCardinalDynArray{c2});
    EXPECT_EQ(Ecoute->Calendriers[0].second, NCOC_Modifier);
    EXPECT_THROW(Calendriers->ModifierLibelle(999, QStringLiteral("x")),
                 EExceptionArticleInexistant);
}

// The deleted calendar has one period of its own and one shared with c2, so the test can tell a
// period that must go from one that only loses a link. Classes and courses come in two sorts as
// well: those that name c1 and those that name no calendar.
TEST_F(TEssaiServiceCalendrier, SupprimerLePremierRecaleLesRangsEtLeCalendrierParDefaut) {
    const uint32_t c1 = Nouveau(QStringLiteral("Un"));
    const uint32_t c2 = Nouveau(QStringLiteral("Deux"));
    const uint32_t c3 = Nouveau(QStringLiteral("Trois"));
    const uint32_t propre = Periode(QStringLiteral("Propre"), Cycles(1, 5), c1);
    const uint32_t partagee = Periode(QStringLiteral("Partagée"), Cycles(6, 9), c1);
    // Lier takes the alternance, the period and the calendar, in that order. Vide() is the empty
    // alternance, so the period simply becomes part of c2 as well.
    Lier(Vide(), partagee, c2);
    const uint32_t classeDeC1 = ClasseDe(QStringLiteral("6A"), c1);
    const uint32_t classeSans = ClasseDe(QStringLiteral("6B"), 0);
    const uint32_t coursDeC1 = CoursDe(c1);
    const uint32_t coursSans = CoursDe(0);
    // The setup has raised notifications of its own; without this reset the counts and indexes
    // checked below would be off.
    Ecoute->Calendriers.clear();
    Ecoute->Periodes = 0;

    Calendriers->Supprimer(c1);
    EXPECT_FALSE(Base->XiCalendrier->Existe(c1));
    EXPECT_EQ(Rang(c2), 1u);
    EXPECT_EQ(Rang(c3), 2u);
    // Only the deleted calendar is passed on here, not c2 and c3, whose ranks merely move.
    EXPECT_EQ(Disponibilites->Calendriers, TCardinalDynArray{c1});
    // A period goes with its last calendar. The shared one outlives c1 because its link to c2
    // remains.
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(propre));
    EXPECT_TRUE(DansCalendrier(partagee, c2));
    EXPECT_TRUE(
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->RelationsDuCalendrier(c1).isEmpty());
    // Its classes and courses go to the first other calendar, as do those that named none.
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(classeDeC1), c2);
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(classeSans), c2);
    // The reserved class is the exception: it does not take c2 and reads 0 after the deletion,
    // unlike the ordinary class without a calendar.
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(Base->XiClasse->ClasseReservee()),
              0u);
    EXPECT_EQ(Base->XiCours->GetNumeroCalendrier(coursDeC1), c2);
    EXPECT_EQ(Base->XiCours->GetNumeroCalendrier(coursSans), c2);
    // The warning before the row goes, then once after the commit.
    ASSERT_EQ(Ecoute->Calendriers.size(), 2);
    EXPECT_EQ(Ecoute->Calendriers[0].first, TCardinalDynArray{c1});
    EXPECT_EQ(Ecoute->Calendriers[0].second, NCOC_AvantSupprimer);
    // Both calendars that moved up, c2 from 2 to 1 and c3 from 3 to 2, are told in one
    // notification, in rank order.
    EXPECT_EQ(Ecoute->Calendriers[1].first, (TCardinalDynArray{c2, c3}));
    EXPECT_EQ(Ecoute->Calendriers[1].second, NCOC_ModifierRang);
    EXPECT_EQ(Ecoute->Periodes, 1);
}

// With no other calendar to hand over to, the class and the course go back to 0, which stands for
// no calendar. A second deletion of the same number throws, and so does 0, which never names a
// row.
TEST_F(TEssaiServiceCalendrier, SupprimerLeSeulCalendrierRendCoursEtClassesSansCalendrier) {
    const uint32_t c = Nouveau(QStringLiteral("Seul"));
    const uint32_t classe = ClasseDe(QStringLiteral("5A"), c);
    const uint32_t cours = CoursDe(c);
    Calendriers->Supprimer(c);
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(classe), 0u);
    EXPECT_EQ(Base->XiCours->GetNumeroCalendrier(cours), 0u);
    EXPECT_THROW(Calendriers->Supprimer(c), EExceptionArticleInexistant);
    EXPECT_THROW(Calendriers->Supprimer(0), EExceptionArticleInexistant);
}

// Deleting a calendar clears the predefined alternances that belong to its model and leaves those
// of the other model. The pair alternances T12, T13 and T23 go along with T1, T2 and T3.
TEST_F(TEssaiServiceCalendrier, SupprimerEffaceLesAlternancesPredefiniesDuModele) {
    struct TCas {
        TypeModeleCalendrier Modele;
        std::vector<TypeOrigineCreationAlternance> Effacees, Gardees;
    };
    const TCas cas[] = {
        {Trimestriel,
         {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12,
          OCA_PreSiTrim_T13, OCA_PreSiTrim_T23},
         {OCA_PreSiSem_S1, OCA_PreSiSem_S2}},
        {Semestriel, {OCA_PreSiSem_S1, OCA_PreSiSem_S2}, {OCA_PreSiTrim_T1, OCA_PreSiTrim_T23}},
    };
    for (const TCas &x : cas) {
        // The counter runs on through both loops, so no two alternances of a case get the same
        // text: the trimester case ends in 1 to 6 after E, then in 7 and 8 after G.
        int code = 0;
        for (const auto genre : x.Effacees)
            Base->XiAlternance->SetNumeroAlternancePredefinie(
                genre, Alternance(QStringLiteral("E%1%2").arg(int(x.Modele)).arg(++code)));
        for (const auto genre : x.Gardees)
            Base->XiAlternance->SetNumeroAlternancePredefinie(
                genre, Alternance(QStringLiteral("G%1%2").arg(int(x.Modele)).arg(++code)));
        // The calendar is made and deleted in one go; the model passed here is what decides which
        // alternances disappear.
        Calendriers->Supprimer(Nouveau(QStringLiteral("M"), x.Modele));
        // 0 means that no alternance holds this origin any more. The streamed number tells which
        // origin failed, since the loop checks several on the same line.
        for (const auto genre : x.Effacees)
            EXPECT_EQ(Base->XiAlternance->NumeroAlternancePredefinie(genre), 0u) << int(genre);
        for (const auto genre : x.Gardees)
            EXPECT_NE(Base->XiAlternance->NumeroAlternancePredefinie(genre), 0u) << int(genre);
    }
}

// The calendar is given a period, a class and a course so that a deletion stopped by the class
// step would have something to undo. Both the tables and the listeners must look as if the call
// had never been made.
TEST_F(TEssaiServiceCalendrier, UnRefusNeLaisseRienEtNeDitRien) {
    const uint32_t c1 = Nouveau(QStringLiteral("Un"));
    Nouveau(QStringLiteral("Deux"));
    Periode(QStringLiteral("Propre"), Cycles(1, 5), c1);
    ClasseDe(QStringLiteral("6A"), c1);
    CoursDe(c1);
    Classes->Refuser = true;
    Ecoute->Calendriers.clear();
    Ecoute->Periodes = 0;
    // Taken after the setup and after Refuser is set, so that any difference comes from the
    // refused deletion alone.
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Calendriers->Supprimer(c1), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // Even the NCOC_AvantSupprimer warning, which comes first in a deletion that succeeds, must
    // not be heard when the deletion fails.
    EXPECT_TRUE(Ecoute->Calendriers.isEmpty());
    EXPECT_EQ(Ecoute->Periodes, 0);
    // The listeners are not left suspended.
    Classes->Refuser = false;
    Calendriers->ModifierLibelle(c1, QStringLiteral("Encore"));
    // Exactly one entry: the rename gets through, and nothing held from the refused deletion comes
    // out late with it.
    EXPECT_EQ(Ecoute->Calendriers.size(), 1);
}

} // namespace

namespace {

// A year of 38 working weeks, Monday 6 September 2021 to Friday 27 May 2022.
TEST_F(TEssaiDecoupage, TrimestresDe38SemainesEn12Plus12) {
    // The first two trimesters take their set number of weeks, 12 each, and the third takes the
    // rest: 38 - 24 = 14 weeks, from 25 to 38. The same call also creates the alternances, which
    // are found again by their origin.
    uint32_t c = 0;
    Calendriers->CreerCalendrierEtPeriodes(Trimestriel, 0, c);
    EXPECT_EQ(Base->XiCalendrier->GetLibelle(c), QStringLiteral("Trimestriel"));
    const auto periodes = PeriodesDe(c);
    ASSERT_EQ(periodes.size(), 3);
    const TypeDomaine attendus[] = {Cycles(1, 12), Cycles(13, 24), Cycles(25, 38)};
    // These add up to the 38 weeks of the year, 13 + 13 + 12, but do not follow the lengths of the
    // periods, which are 12, 12 and 14 weeks.
    const uint32_t numerateurs[] = {13, 13, 12};
    const TypeOrigineCreationAlternance origines[] = {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2,
                                                      OCA_PreSiTrim_T3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(periodes[i].DomainePeriode, attendus[i]) << i;
        EXPECT_EQ(periodes[i].Libelle, QStringLiteral("Trimestre %1").arg(i + 1));
        EXPECT_EQ(periodes[i].Abreviation, QStringLiteral("T%1").arg(i + 1));
        EXPECT_EQ(periodes[i].OrigineCreation, OCPC_Expl_Trimestriel);
        const uint32_t a = Base->XiAlternance->NumeroAlternancePredefinie(origines[i]);
        // 0 means no alternance has this origin, so the test stops here rather than read a row
        // that does not exist.
        ASSERT_NE(a, 0u);
        const TypeAlternance alt = Base->XiAlternance->GetExistant(a);
        EXPECT_EQ(alt.Code, QStringLiteral("T%1").arg(i + 1));
        EXPECT_EQ(alt.Numerateur, numerateurs[i]);
        EXPECT_EQ(alt.DomaineAlternance, attendus[i]);
    }
    const uint32_t t13 = Base->XiAlternance->NumeroAlternancePredefinie(OCA_PreSiTrim_T13);
    ASSERT_NE(t13, 0u);
    // T13 joins the first and third trimesters: weeks 1 to 12 and 25 to 38, with a gap between
    // them. Its numerator is the sum of theirs, 13 + 12 = 25.
    EXPECT_EQ(DomaineAlternance(t13), attendus[0] + attendus[2]);
    EXPECT_EQ(Base->XiAlternance->GetExistant(t13).Numerateur, 25u);
    // Rank 1: it is the default calendar now.
    EXPECT_EQ(Rang(c), 1u);

    // Run again: the periods are found by weeks and label, the alternances by origin.
    const int32_t alternances = Base->XiAlternance->NombreArticles();
    // Both tables are counted before the second run, so equal counts afterwards show that it added
    // no duplicate rows.
    const int32_t lignes = Base->XiPeriodeCalendrier->NombreArticles();
    const TypeDomaine frequences[] = {DomainePlein, DomainePlein, DomainePlein};
    Periodes->CreerPourCalendrier(Trimestriel, c, Base->ParametresAnnee->GetPremiereDate(),
                                  Base->ParametresAnnee->GetDerniereDate(), frequences);
    EXPECT_EQ(Base->XiAlternance->NombreArticles(), alternances);
    EXPECT_EQ(Base->XiPeriodeCalendrier->NombreArticles(), lignes);
    EXPECT_EQ(PeriodesDe(c).size(), 3);
}

TEST_F(TEssaiDecoupage, UnNombreDeSemainesNulEstRefuseSansRienChanger) {
    struct TCas {
        TypeModeleCalendrier Modele;
        uint32_t T1, T2, S1;
    };
    // Each row sets a single count to 0, and it is one that its model uses: the first or second
    // trimester, or the first semester. The other counts stay valid, so the zero alone explains
    // the refusal.
    const TCas cas[] = {
        {Trimestriel, 0, 12, 19}, {Trimestriel, 12, 0, 19}, {Semestriel, 12, 12, 0}};
    for (const TCas &x : cas) {
        ServicePeriodes->NombreSemainesTrimestre1 = x.T1;
        ServicePeriodes->NombreSemainesTrimestre2 = x.T2;
        ServicePeriodes->NombreSemainesSemestre1 = x.S1;
        // Taken anew for each case, so a difference points to the case that caused it.
        const TInstantaneBase avant = Instantane();
        uint32_t c = 0;
        EXPECT_THROW(Calendriers->CreerCalendrierEtPeriodes(x.Modele, 0, c), EArgumentInvalide);
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    }
    EXPECT_TRUE(Ecoute->Calendriers.isEmpty());
}

// Semesters cut the 38 weeks into 19 and 19; the weekly model gives one period per week, each with
// an alternance coded by the week number.
TEST_F(TEssaiDecoupage, SemestresEtSemaines) {
    uint32_t s = 0;
    Calendriers->CreerCalendrierEtPeriodes(Semestriel, 0, s);
    const auto semestres = PeriodesDe(s);
    ASSERT_EQ(semestres.size(), 2);
    EXPECT_EQ(semestres[0].DomainePeriode, Cycles(1, 19));
    EXPECT_EQ(semestres[1].DomainePeriode, Cycles(20, 38));
    EXPECT_EQ(semestres[1].Libelle, QStringLiteral("Semestre 2"));

    uint32_t h = 0;
    Calendriers->CreerCalendrierEtPeriodes(Hebdomadaire, 0, h);
    const auto semaines = PeriodesDe(h);
    ASSERT_EQ(semaines.size(), 38);
    // The list is indexed from 0 and weeks are numbered from 1, so index 7 is week 8.
    EXPECT_EQ(semaines[7].Libelle, QStringLiteral("Semaine 8"));
    EXPECT_EQ(semaines[7].Abreviation, QStringLiteral("8"));
    EXPECT_EQ(semaines[7].DomainePeriode, Cycles(8, 8));
    const uint32_t a = Base->XiRelationAlternancePeriodeCalendrierCalendrier->AlternanceDePeriode(
        semaines[7].Ident, h);
    // The lookup has its own value for "no alternance to give", which is not a row number; it has
    // to be ruled out before the result is used to read a row.
    ASSERT_NE(a, AucuneAlternanceUnique);
    EXPECT_EQ(Base->XiAlternance->GetExistant(a).Code, QStringLiteral("8"));
}

// The number in the label is the lowest free one, not a running count. After 1, 2 and 3 are given
// and 2 is deleted, the next calendar is called "Personnalisé 2", not "Personnalisé 4".
TEST_F(TEssaiDecoupage, PersonnalisesNumerotesAuPremierNumeroLibre) {
    uint32_t c[3] = {};
    // The loop variable is a reference because the service writes the new number into its last
    // argument; a copy would leave the array at 0.
    for (uint32_t &n : c) Calendriers->CreerCalendrierEtPeriodes(Personnalise, 0, n);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Base->XiCalendrier->GetLibelle(c[i]),
                  QStringLiteral("Personnalisé %1").arg(i + 1));
    // The custom model brings no periods of its own. The whole year is not counted by PeriodesDe.
    EXPECT_TRUE(PeriodesDe(c[0]).isEmpty());
    ASSERT_FALSE(Ecoute->Calendriers.isEmpty());
    EXPECT_EQ(Ecoute->Calendriers.last().first, TCardinalDynArray{c[2]});
    EXPECT_EQ(Ecoute->Calendriers.last().second, NCOC_Creer);

    Calendriers->Supprimer(c[1]);
    uint32_t nouveau = 0;
    Calendriers->CreerCalendrierEtPeriodes(Personnalise, 0, nouveau);
    EXPECT_EQ(Base->XiCalendrier->GetLibelle(nouveau), QStringLiteral("Personnalisé 2"));
}

// Changing the model gives back a number, and everything is then read through it rather than
// through c. The first calendar is there to show that the changed one keeps rank 2 instead of
// being given another place.
TEST_F(TEssaiDecoupage, ChangerModeleGardeLeRangEtLesCours) {
    uint32_t premier = 0, c = 0;
    Calendriers->CreerCalendrierEtPeriodes(Personnalise, 0, premier);
    Calendriers->CreerCalendrierEtPeriodes(Personnalise, 0, c);
    const uint32_t cours = CoursDe(c);
    Ecoute->Calendriers.clear();
    uint32_t nouveau = 0;
    Calendriers->ChangerModele(c, Semestriel, nouveau);
    EXPECT_EQ(Base->XiCalendrier->GetExistant(nouveau).ModeleCalendrier, Semestriel);
    EXPECT_EQ(Rang(nouveau), 2u);
    EXPECT_EQ(Rang(premier), 1u);
    EXPECT_EQ(Base->XiCours->GetNumeroCalendrier(cours), nouveau);
    EXPECT_EQ(PeriodesDe(nouveau).size(), 2);
    // The listener hears one NCOC_ChangerModele, with no separate entry for a deletion or a
    // creation.
    ASSERT_EQ(Ecoute->Calendriers.size(), 1);
    EXPECT_EQ(Ecoute->Calendriers[0].first, TCardinalDynArray{nouveau});
    EXPECT_EQ(Ecoute->Calendriers[0].second, NCOC_ChangerModele);
    // A try block instead of EXPECT_THROW because the message is checked too; ADD_FAILURE catches
    // the case where nothing is thrown.
    try {
        Calendriers->ChangerModele(999, Semestriel, nouveau);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur calendrier inexistant"));
    }
}

// Follows one period through three alternances, A, B and the empty one, and checks at each change
// that the weeks move with it. The course must take the new alternance whenever it was on the old
// one over the period's weeks.
TEST_F(TEssaiDecoupage, ModifierAlternanceDUnePeriodeEtDeSesCours) {
    const uint32_t c = Nouveau(QStringLiteral("C"));
    const uint32_t p = Periode(QStringLiteral("P"), Cycles(1, 10), c);
    const uint32_t a = Alternance(QStringLiteral("A"));
    const uint32_t cours = CoursDe(c);
    {
        TypeCours r = Base->XiCours->GetExistant(cours);
        // The course is given exactly the weeks of the period, 1 to 10, which is what ties it to
        // the changes made below.
        r.DomainePotentiel = Cycles(1, 10);
        Base->XiCours->Modifier(cours, r);
    }
    const uint32_t b = Alternance(QStringLiteral("B"));
    Periodes->ModifierAlternance(p, a);
    EXPECT_EQ(DomaineAlternance(a), Cycles(1, 10));
    EXPECT_EQ(Base->XiRelationAlternancePeriodeCalendrierCalendrier->AlternanceDePeriode(p, c), a);
    {
        TypeCours r = Base->XiCours->GetExistant(cours);
        // The course is put on A by hand, so that the change from A to B has a course to carry
        // along.
        r.NumeroAlternance = a;
        Base->XiCours->Modifier(cours, r);
    }
    // From A to B: A covered this period alone and loses it, the course over the period's
    // weeks follows.
    Periodes->ModifierAlternance(p, b);
    EXPECT_TRUE(DomaineAlternance(a).EstVide());
    EXPECT_EQ(DomaineAlternance(b), Cycles(1, 10));
    EXPECT_EQ(Base->XiCours->GetExistant(cours).NumeroAlternance, b);
    // Back to the empty alternance.
    Periodes->ModifierAlternance(p, Vide());
    EXPECT_TRUE(DomaineAlternance(b).EstVide());
    EXPECT_EQ(Base->XiCours->GetExistant(cours).NumeroAlternance, Vide());
    // After three changes there is still one relation for this period and calendar: each change
    // replaces the alternance instead of adding a link.
    EXPECT_EQ(
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->RelationsDePeriodeEtCalendrier(p, c)
            .size(),
        1);
}

} // namespace

namespace {

// Rebuilds the periods of the calendar that has the given model, using the current week counts.
// With the first trimester cut to 10 weeks and the second still at 12, they become weeks 1 to 10
// and 11 to 22.
TEST_F(TEssaiDecoupage, ReinitialiserDeModeleRefaitLesPeriodesSurLesNouvellesDates) {
    uint32_t c = 0, autre = 0;
    Calendriers->CreerCalendrierEtPeriodes(Trimestriel, 0, c);
    Calendriers->CreerCalendrierEtPeriodes(Personnalise, 0, autre);
    const uint32_t t1 = PeriodesDe(c)[0].Ident;
    // The first trimester is shared: the other calendar keeps a copy.
    Lier(Vide(), t1, autre);
    ServicePeriodes->NombreSemainesTrimestre1 = 10;
    // Only the rebuild may be counted, not the two creations above.
    Ecoute->Calendriers.clear();
    const TypeDomaine frequences[] = {DomainePlein, DomainePlein, DomainePlein};
    Calendriers->ReinitialiserDeModele(Trimestriel, Base->ParametresAnnee->GetPremiereDate(),
                                       Base->ParametresAnnee->GetDerniereDate(), frequences);
    const auto periodes = PeriodesDe(c);
    ASSERT_EQ(periodes.size(), 3);
    EXPECT_EQ(periodes[0].DomainePeriode, Cycles(1, 10));
    EXPECT_EQ(periodes[1].DomainePeriode, Cycles(11, 22));
    EXPECT_EQ(PeriodesDe(autre).size(), 1);
    // The copy kept by the other calendar has the weeks from before the rebuild, 1 to 12, not the
    // new 1 to 10.
    EXPECT_EQ(PeriodesDe(autre)[0].DomainePeriode, Cycles(1, 12));
    // The whole-year link survives the rebuild. It does not appear among the three periods because
    // PeriodesDe leaves it out.
    EXPECT_TRUE(DansCalendrier(Annee(), c));
    // Only the rebuilt calendar is announced, although the other one now holds a copy of a period.
    ASSERT_EQ(Ecoute->Calendriers.size(), 1);
    EXPECT_EQ(Ecoute->Calendriers[0].first, TCardinalDynArray{c});

    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Calendriers->ReinitialiserDeModele(Personnalise, 0, 0, frequences), EResultat);
    EXPECT_THROW(Calendriers->ReinitialiserDeModele(Semestriel, 0, 0, frequences), EResultat);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

} // namespace

namespace {

// The year opens on 13 September instead of 6 September, so old week 2 becomes week 1 and every
// later week drops by one. Trimesters 1-12, 13-24 and 25-38 become 1-11, 12-23 and 24-37: the
// first loses its dropped week, the others keep their length.
TEST_F(TEssaiDecoupage, LeDebutDAnneeReculeDUneSemaine) {
    uint32_t trimestres = 0, hebdo = 0;
    Calendriers->CreerCalendrierEtPeriodes(Trimestriel, 0, trimestres);
    Calendriers->CreerCalendrierEtPeriodes(Hebdomadaire, 0, hebdo);
    const uint32_t perso = Nouveau(QStringLiteral("Perso"));
    const uint32_t rentree = Periode(QStringLiteral("Rentrée"), Cycles(1, 1), perso);
    Periode(QStringLiteral("Milieu"), Cycles(2, 20), perso);
    Periode(QStringLiteral("Fin"), Cycles(21, 38), perso);
    const uint32_t t1 = Base->XiAlternance->NumeroAlternancePredefinie(OCA_PreSiTrim_T1);
    // Has to be read before the new first date is set, since afterwards the query answers for the
    // new year. The update needs the old start to work out how far the weeks have moved.
    const TDateTime ancienDebut = Base->RequetesDatesCycles->PremierJourSemaine(1);

    Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 13));
    Base->ParametresAnnee->SetNombreSemaines(37);
    // The settings already hold the new year; the arguments describe the old one, its start and
    // its 38 weeks.
    Periodes->MettreAJourSurModificationAnneeScolaireEnCours(ancienDebut, 38);

    const auto t = PeriodesDe(trimestres);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].DomainePeriode, Cycles(1, 11));
    EXPECT_EQ(t[1].DomainePeriode, Cycles(12, 23));
    EXPECT_EQ(t[2].DomainePeriode, Cycles(24, 37));
    // The predefined alternance follows its period, so the two still cover the same weeks.
    EXPECT_EQ(DomaineAlternance(t1), Cycles(1, 11));
    // The period wholly in the dropped week goes.
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(rentree));
    const auto p = PeriodesDe(perso);
    ASSERT_EQ(p.size(), 2);
    // "Milieu" goes from 2-20 to 1-19 and "Fin" from 21-38 to 20-37, both moved by one week with
    // their length unchanged.
    EXPECT_EQ(p[0].DomainePeriode, Cycles(1, 19));
    EXPECT_EQ(p[1].DomainePeriode, Cycles(20, 37));
    // The weekly calendar is rebuilt over the new weeks, not shifted.
    const auto semaines = PeriodesDe(hebdo);
    ASSERT_EQ(semaines.size(), 37);
    EXPECT_EQ(semaines[0].Libelle, QStringLiteral("Semaine 1"));
    EXPECT_EQ(semaines[36].DomainePeriode, Cycles(37, 37));
}

} // namespace

namespace {

// The counterpart of the test above: when the start stays and the year only gets shorter, the
// weekly periods are kept and the last one is dropped, which leaves 37 of the 38.
TEST_F(TEssaiDecoupage, SansDeplacementNiAllongementLesSemainesNeSontPasRefaites) {
    uint32_t hebdo = 0;
    Calendriers->CreerCalendrierEtPeriodes(Hebdomadaire, 0, hebdo);
    const uint32_t semaine1 = PeriodesDe(hebdo)[0].Ident;
    const TDateTime debut = Base->RequetesDatesCycles->PremierJourSemaine(1);
    // The year ends a week earlier: the end does not grow, the start stays.
    Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 5, 20));
    Periodes->MettreAJourSurModificationAnneeScolaireEnCours(debut, 38);
    const auto semaines = PeriodesDe(hebdo);
    ASSERT_EQ(semaines.size(), 37);
    // The same row number as before the update shows that week 1 was kept. A rebuilt calendar
    // could show the same weeks and labels, so those alone would prove nothing.
    EXPECT_EQ(semaines[0].Ident, semaine1);
    EXPECT_EQ(semaines[36].DomainePeriode, Cycles(37, 37));
}

} // namespace

namespace {

// Weekly periods take the colour of the frequency that their week belongs to. Odd weeks are given
// to QZ1 with colour 111 and even weeks to QZ2 with 222, so week 3 must turn 111 and week 4 must
// turn 222.
TEST_F(TEssaiDecoupage, LesSemainesSuiventLesFrequences) {
    uint32_t hebdo = 0;
    Calendriers->CreerCalendrierEtPeriodes(Hebdomadaire, 0, hebdo);
    const auto avant = PeriodesDe(hebdo);
    const uint32_t s3 = avant[2].Ident, s4 = avant[3].Ident;
    // Week 4 renamed by a user: its label stays, its colour follows.
    Periodes->ModifierLibelle(s4, QStringLiteral("Stage"));
    TypeDomaine impaires;
    // Bit c stands for week c, so this sets 1, 3, 5 and so on up to 61. The 1 must be 64 bits
    // wide: shifting a plain int by 32 or more is undefined.
    for (uint32_t c = 1; c <= 62; c += 2) impaires.Valeur |= uint64_t(1) << c;
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, impaires);
    // The complement of the odd weeks, so no week falls into both frequencies and its colour is
    // never ambiguous.
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, DomainePlein - impaires);
    Base->ParametresAnnee->SetCouleurFrequence(TypeFrequencePlace::QZ1, 111);
    Base->ParametresAnnee->SetCouleurFrequence(TypeFrequencePlace::QZ2, 222);
    Ecoute->Periodes = 0;
    Calendriers->MettreAJourHebdomadaireSurChangementFrequences();
    EXPECT_EQ(LirePeriode(s3).Couleur, 111);
    EXPECT_EQ(LirePeriode(s4).Couleur, 222);
    EXPECT_EQ(LirePeriode(s4).Libelle, QStringLiteral("Stage"));
    EXPECT_EQ(LirePeriode(s3).Libelle, QStringLiteral("Semaine 3"));
    // One notification for the whole update, although more than one week changed colour.
    EXPECT_EQ(Ecoute->Periodes, 1);

    // A period of two weeks is left alone; without a weekly calendar the change is refused.
    const uint32_t deux = Periode(QStringLiteral("Deux"), Cycles(5, 6), hebdo);
    const TypePeriodeCalendrier lu = LirePeriode(deux);
    Periodes->MettreAJourHebdoSelonFrequence(deux);
    EXPECT_EQ(LirePeriode(deux).Couleur, lu.Couleur);
    // Covers a single week, so it is not passed over as the period above is. It has to be the lack
    // of a weekly calendar, deleted on the next line, that makes the call throw.
    const uint32_t libre = Periode(QStringLiteral("Libre"), Cycles(7, 7), 0);
    Calendriers->Supprimer(hebdo);
    EXPECT_THROW(Periodes->MettreAJourHebdoSelonFrequence(libre), EResultat);
}

} // namespace

namespace {

// Adds a calendar that is ready before each test body. Its initialiser calls Nouveau during
// construction, after the base constructor but before googletest runs SetUp, so the base fixture
// must have its services ready by the end of its constructor.
struct TEssaiScission : TEssaiDecoupage {
    uint32_t C = Nouveau(QStringLiteral("C"));
    // The calendar's periods but the whole year, by number.
    QList<TypePeriodeCalendrier> SiennesParNumero(uint32_t ACalendrier) const {
        QList<TypePeriodeCalendrier> r;
        for (const uint32_t p :
             Base->XiRelationAlternancePeriodeCalendrierCalendrier->PeriodesDuCalendrier(
                 ACalendrier, TypeModePeriodePredefinie::mppSans))
            r.append(LirePeriode(p));
        return r;
    }
};

// The requested weeks go to a new period and the old row keeps its number with what is left: 1-12
// split at 9-12 leaves 1-8. Suffix A goes to the new period and B to the rest, even though the new
// one comes later in the year.
TEST_F(TEssaiScission, ScinderSansLibelleSuffixeLesDeuxMoities) {
    const uint32_t t1 = Periode(QStringLiteral("Trimestre 1"), Cycles(1, 12), C);
    Periodes->ModifierAbreviation(t1, QStringLiteral("T1"));
    const uint32_t a = Alternance(QStringLiteral("A"));
    // Gives the period an alternance, so that the test can check that the new half inherits it in
    // the same calendar.
    Lier(a, t1, C);
    Ecoute->Calendriers.clear();
    uint32_t nouvelle = 0;
    Calendriers->ScinderNouvellePeriode(C, QString(), Cycles(9, 12), nouvelle);
    const TypePeriodeCalendrier n = LirePeriode(nouvelle), reste = LirePeriode(t1);
    EXPECT_EQ(n.DomainePeriode, Cycles(9, 12));
    EXPECT_EQ(n.Libelle, QStringLiteral("Trimestre 1A"));
    EXPECT_EQ(n.Abreviation, QStringLiteral("1A"));
    EXPECT_EQ(reste.DomainePeriode, Cycles(1, 8));
    EXPECT_EQ(reste.Libelle, QStringLiteral("Trimestre 1B"));
    EXPECT_EQ(reste.Abreviation, QStringLiteral("1B"));
    EXPECT_NE(Base->XiRelationAlternancePeriodeCalendrierCalendrier
                  ->NumeroRelationAlternancePeriodeCalendrier(a, nouvelle, C),
              0u);
    EXPECT_EQ(Ecoute->Calendriers.size(), 1);

    // With a label: it names the new period, whose abbreviation is its last two characters.
    Calendriers->ScinderNouvellePeriode(C, QStringLiteral("Stage"), Cycles(1, 2), nouvelle);
    EXPECT_EQ(LirePeriode(nouvelle).Libelle, QStringLiteral("Stage"));
    EXPECT_EQ(LirePeriode(nouvelle).Abreviation, QStringLiteral("ge"));
    // The remainder from the first split is cut again: 1-8 loses 1-2 and keeps 3-8 under the same
    // number.
    EXPECT_EQ(LirePeriode(t1).DomainePeriode, Cycles(3, 8));
}

// A label ending in a digit gets a letter, A or B; one ending in a letter, or an empty one, gets 1
// or 2. Leading underscores are dropped. A one-character abbreviation takes the suffix itself, E
// giving E2, while with a longer one the result is the last two characters of the new label:
// "Stage1" gives "e1", not the "t1" that "St" would.
TEST_F(TEssaiScission, SuffixesDesMoities) {
    const struct {
        const char *Libelle, *Abreviation;
        bool Seconde;
        const char *LibelleApres, *AbreviationApres;
    } cas[] = {
        {"Trimestre 1", "T1", false, "Trimestre 1A", "1A"},
        {"Trimestre 1", "T1", true, "Trimestre 1B", "1B"},
        {"Stage", "St", false, "Stage1", "e1"},
        {"__Stage", "E", true, "Stage2", "E2"},
        {"", "", false, "1", "1"},
    };
    for (const auto &c : cas) {
        TypePeriodeCalendrier p;
        p.Libelle = QString::fromUtf8(c.Libelle);
        p.Abreviation = QString::fromUtf8(c.Abreviation);
        // Works in place on p and needs no table, so each row of the list starts from a fresh
        // period.
        EXPECT_TRUE(TServiceCalendrier::SuffixerLibellesScission(p, c.Seconde));
        EXPECT_EQ(p.Libelle, QString::fromUtf8(c.LibelleApres)) << c.Libelle;
        EXPECT_EQ(p.Abreviation, QString::fromUtf8(c.AbreviationApres)) << c.Libelle;
    }
}

// Two cases where the period to be cut must not be touched itself: the whole year, and a period
// that another calendar also uses. In both, the calendar gets a copy and the copy is cut.
TEST_F(TEssaiScission, ScinderLAnneeSeuleOuUnePeriodePartagee) {
    uint32_t nouvelle = 0;
    Calendriers->ScinderNouvellePeriode(C, QStringLiteral("Milieu"), Cycles(10, 20), nouvelle);
    const auto siennes = SiennesParNumero(C);
    ASSERT_EQ(siennes.size(), 2);
    // A copy of the whole year holds every other week.
    const TypePeriodeCalendrier clone =
        siennes[0].Ident == LirePeriode(nouvelle).Ident ? siennes[1] : siennes[0];
    // The remainder need not be in one piece: taking out 10 to 20 leaves weeks 1-9 and 21-38 in a
    // single period.
    EXPECT_EQ(clone.DomainePeriode, Base->RequetesDomaines->DomaineAnnee() - Cycles(10, 20));
    EXPECT_NE(clone.Couleur, LirePeriode(nouvelle).Couleur);

    // Shared with another calendar: this one gets its own copy, which is cut.
    const uint32_t autre = Nouveau(QStringLiteral("Autre"));
    const uint32_t partagee = Periode(QStringLiteral("P"), Cycles(1, 12), autre);
    const uint32_t k = Nouveau(QStringLiteral("K"));
    Lier(Vide(), partagee, k);
    Calendriers->ScinderNouvellePeriode(k, QString(), Cycles(1, 4), nouvelle);
    EXPECT_EQ(LirePeriode(partagee).DomainePeriode, Cycles(1, 12));
    EXPECT_FALSE(DansCalendrier(partagee, k));
    // Starts as the empty domain, and the union grows from there. Ending at exactly 1 to 12 shows
    // that the cut neither lost nor added a week.
    TypeDomaine couvert;
    for (const auto &p : SiennesParNumero(k)) couvert = couvert + p.DomainePeriode;
    EXPECT_EQ(couvert, Cycles(1, 12));
    EXPECT_EQ(SiennesParNumero(k).size(), 2);
}

// Each bad request gets its own message. Weeks 13-24 are all of T2, so nothing would be left over;
// 10-14 straddles T1 and T2 and lies inside neither. Calendar 0 is a bad argument, while 999 is a
// row that does not exist and raises a different exception.
TEST_F(TEssaiScission, LesRefusNeChangentRien) {
    Periode(QStringLiteral("T1"), Cycles(1, 12), C);
    Periode(QStringLiteral("T2"), Cycles(13, 24), C);
    const TInstantaneBase avant = Instantane();
    const struct {
        uint32_t Calendrier;
        TypeDomaine Domaine;
        const char *Message;
    } cas[] = {
        {C, TypeDomaine(), "Le domaine spécifié est vide"},
        {0, Cycles(1, 2), "Le calendrier est obligatoire"},
        {C, Cycles(13, 24), "La période spécifiée existe déjà sur ce calendrier"},
        {C, Cycles(10, 14), "Le domaine spécifié n'est pas une scission de période existante"},
    };
    uint32_t nouvelle = 0;
    for (const auto &c : cas) {
        try {
            Calendriers->ScinderNouvellePeriode(c.Calendrier, QString(), c.Domaine, nouvelle);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    EXPECT_THROW(Calendriers->ScinderNouvellePeriode(999, QString(), Cycles(1, 2), nouvelle),
                 EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiScission, LaCouleurProposeeEviteLesVoisinesEtLesPlusPortees) {
    // The palette is indexed from 0, so c7 is the seventh colour, at index 6.
    const TColor c7 = PaletteCouleursPeriodes[6], c8 = PaletteCouleursPeriodes[7],
                 c9 = PaletteCouleursPeriodes[8];
    const uint32_t avant = Periode(QStringLiteral("Avant"), Cycles(1, 4), C);
    const uint32_t apres = Periode(QStringLiteral("Après"), Cycles(9, 12), C);
    Periodes->ModifierCouleur(avant, c7);
    Periodes->ModifierCouleur(apres, c8);
    // The neighbours' colours are left out, then the one to avoid.
    EXPECT_EQ(CouleurProposeePourPeriode(*Base, C, 0, Cycles(5, 8)), c9);
    EXPECT_EQ(CouleurProposeePourPeriode(*Base, C, c9, Cycles(5, 8)), PaletteCouleursPeriodes[9]);
    // Away from them, the least worn wins, the earlier on ties.
    EXPECT_EQ(CouleurProposeePourPeriode(*Base, C, 0, Cycles(20, 21)), c9);
    const uint32_t autre = Periode(QStringLiteral("Loin"), Cycles(30, 31), C);
    Periodes->ModifierCouleur(autre, c9);
    // Weeks 30 and 31 are no neighbours of 20 and 21, so c9 is not excluded here. It loses only
    // because it is now worn once and index 9 is not.
    EXPECT_EQ(CouleurProposeePourPeriode(*Base, C, 0, Cycles(20, 21)), PaletteCouleursPeriodes[9]);
    // Every candidate excluded or worn... none left only when all ten are out.
    EXPECT_NE(CouleurProposeePourPeriode(*Base, C, 0, TypeDomaine()), 0);
}

} // namespace

namespace {

// Records the holiday change of the test split.
class TFauxJourFerie : public TServiceJourFerie {
    TAV_CLASSE(TFauxJourFerie, TServiceJourFerie)
public:
    using TServiceJourFerie::TServiceJourFerie;
    // Copies of what the service passed. The spans are only views, and their data may be gone by
    // the time the test reads it.
    QList<TypeIntervalDateTime> Retires, Ajoutes;
    // Records the two lists and does nothing else: no holiday is written, and the final bool
    // reference keeps the value the caller gave it. The unnamed arguments are not checked.
    void ModifierLesDatesFeriees(const TypeDateEffet &,
                                 std::span<const TypeIntervalDateTime> ARetirer,
                                 std::span<const TypeIntervalDateTime> AAjouter, bool, bool, bool,
                                 bool, std::span<const TypeVacanceScolaire>, bool &) override {
        Retires = {ARetirer.begin(), ARetirer.end()};
        Ajoutes = {AAjouter.begin(), AAjouter.end()};
    }
};

// The test model replaces the holidays and creates six periods with fixed weeks, the last starting
// at week 21. It is tried first on a year of 20 weeks, where that period would start past the end,
// then on the full 38.
TEST_F(TEssaiDecoupage, LeDecoupageDeTestRemplaceLesFeriesEtFaitSixPeriodes) {
    const auto feries = ::Creer<TFauxJourFerie>(&Liste, Base.get());
    TRequetesDatesCycles &dates = *Base->RequetesDatesCycles;
    uint32_t c = 0;
    // A year too short for the last specification: nothing is left of the split.
    const TDateTime derniere = Base->ParametresAnnee->GetDerniereDate();
    // The last date and the number of weeks are set to agree: counting from 6 September, week 20
    // runs from Monday 17 to Friday 21 January. Both are put back together before the second
    // attempt.
    Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 1, 21));
    Base->ParametresAnnee->SetNombreSemaines(20);
    dates.Invalider();
    const TInstantaneBase avant = Instantane();
    try {
        Calendriers->CreerCalendrierEtPeriodes(PourTestAuto, 0, c);
        ADD_FAILURE() << "accepté";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Un des domaines de périodes dépasse la fin d'année"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    Base->ParametresAnnee->SetDerniereDate(derniere);
    Base->ParametresAnnee->SetNombreSemaines(38);
    // The week dates are read just below, so the query is invalidated once more after the year's
    // bounds are restored.
    dates.Invalider();

    Calendriers->CreerCalendrierEtPeriodes(PourTestAuto, 0, c);
    ASSERT_EQ(feries->Retires.size(), 1);
    EXPECT_EQ(feries->Retires[0].DateDebut, dates.PremierJourSemaine(1));
    ASSERT_EQ(feries->Ajoutes.size(), 1);
    // The added holiday runs from the first day of week 14 to the first day of week 23; both
    // bounds are starts of weeks.
    EXPECT_EQ(feries->Ajoutes[0].DateDebut, dates.PremierJourSemaine(14));
    EXPECT_EQ(feries->Ajoutes[0].DateFin, dates.PremierJourSemaine(23));
    const auto periodes = PeriodesDe(c);
    ASSERT_EQ(periodes.size(), 6);
    EXPECT_EQ(periodes[0].Libelle, QStringLiteral("TestNormal1"));
    EXPECT_EQ(periodes[0].DomainePeriode, Cycles(1, 10));
    EXPECT_EQ(periodes[1].Abreviation, QStringLiteral("M1"));
    // The last one stops at the year's end.
    EXPECT_EQ(periodes[5].DomainePeriode, Cycles(21, 38));
    const uint32_t n1 = Base->XiRelationAlternancePeriodeCalendrierCalendrier->AlternanceDePeriode(
        periodes[0].Ident, c);
    ASSERT_NE(n1, AucuneAlternanceUnique);
    EXPECT_EQ(Base->XiAlternance->GetExistant(n1).Code, QStringLiteral("N1"));
    EXPECT_EQ(DomaineAlternance(n1), Cycles(1, 10));
}

// Passing false starts the new year without the old periods: every calendar is deleted. Courses
// survive if they fit the reference weeks, but lose their calendar.
TEST_F(TEssaiDecoupage, UneNouvelleAnneeSansLesPeriodes) {
    const uint32_t c1 = Nouveau(QStringLiteral("Un"));
    const uint32_t c2 = Nouveau(QStringLiteral("Deux"));
    const uint32_t horsReference = CoursDe(c1);
    const uint32_t garde = CoursDe(c2);
    {
        TypeCours r = Base->XiCours->GetExistant(horsReference);
        // Weeks 30 to 38 share nothing with the first reference domain, 1 to 20, so this course is
        // deleted. The other one keeps the weeks it was made with.
        r.DomainePotentiel = Cycles(30, 38);
        Base->XiCours->Modifier(horsReference, r);
    }
    const TypeDomaine references[] = {Cycles(1, 20), Cycles(1, 38)};
    const TypeDomaine frequences[] = {DomainePlein, DomainePlein, DomainePlein};
    Periodes->MettreAJourSurChangementAnneeScolaire(
        false, references, 38, 38, Base->ParametresAnnee->GetPremiereDate(),
        Base->ParametresAnnee->GetDerniereDate(), frequences);
    EXPECT_EQ(Base->XiCalendrier->NombreArticles(), 0);
    EXPECT_FALSE(Base->XiCours->Existe(horsReference));
    // Asserted, because the next line reads the row.
    ASSERT_TRUE(Base->XiCours->Existe(garde));
    EXPECT_EQ(Base->XiCours->GetExistant(garde).NumeroCalendrier, 0u);
}

// Passing true keeps the periods and fits them to the new number of weeks. The three calls take
// the year from 36 to 40 weeks, then to 30, then to 20; each one starts from what the one before
// left.
TEST_F(TEssaiDecoupage, UneNouvelleAnneeAvecLesPeriodes) {
    const uint32_t c = Nouveau(QStringLiteral("C"));
    const uint32_t debut = Periode(QStringLiteral("Début"), Cycles(1, 20), c);
    const uint32_t fin = Periode(QStringLiteral("Fin"), Cycles(21, 36), c);
    const uint32_t apres = Periode(QStringLiteral("Après"), Cycles(37, 38), c);
    // Closed beforehand so that the test can see the new year open it again.
    Periodes->ModifierEstCloturee(debut, true);
    const TypeDomaine frequences[] = {DomainePlein, DomainePlein, DomainePlein};
    // Two more weeks: the period ending on the old last week runs to the new one.
    Periodes->MettreAJourSurChangementAnneeScolaire(
        true, {}, 40, 36, Base->ParametresAnnee->GetPremiereDate(),
        Base->ParametresAnnee->GetDerniereDate(), frequences);
    EXPECT_FALSE(LirePeriode(debut).EstCloturee);
    // The new count, 40, is passed before the old one, 36. "Fin" ended on week 36 and is stretched
    // to 40, while "Début", ending at 20, would stay as it is.
    EXPECT_EQ(LirePeriode(fin).DomainePeriode, Cycles(21, 40));
    // Fewer weeks: a period starting after the new end goes, one crossing it is cut.
    Periodes->MettreAJourSurChangementAnneeScolaire(
        true, {}, 30, 40, Base->ParametresAnnee->GetPremiereDate(),
        Base->ParametresAnnee->GetDerniereDate(), frequences);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(apres));
    // From 40 weeks to 30, "Fin" crosses the new end and is cut from 21-40 to 21-30; "Début" ends
    // before it and is untouched.
    EXPECT_EQ(LirePeriode(fin).DomainePeriode, Cycles(21, 30));
    EXPECT_EQ(LirePeriode(debut).DomainePeriode, Cycles(1, 20));

    // A calendar left with one real period falls back to the whole year.
    Periodes->MettreAJourSurChangementAnneeScolaire(
        true, {}, 20, 30, Base->ParametresAnnee->GetPremiereDate(),
        Base->ParametresAnnee->GetDerniereDate(), frequences);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(fin));
    // At 20 weeks "Fin" goes because it starts at 21. "Début" still fits, but as the only period
    // left it is removed too, and the whole year takes its place.
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(debut));
    EXPECT_TRUE(DansCalendrier(Annee(), c));
}

} // namespace
