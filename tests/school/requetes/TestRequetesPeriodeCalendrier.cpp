/*
 * Checks the queries that name, rank and look up calendar periods, on a small school year whose
 * calendars overlap in weeks. The fixture creates its calendars and periods while it is being
 * constructed, then links them in SetUp. Since the links are made in the reverse of the expected
 * order, a result in the right order shows that the query sorts. Tests that need more periods or
 * links add them through the fixture's helpers.
 */
#include "school/requetes/RequetesPeriodeCalendrier.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/types/SemainesEssai.h"

#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/OrigineCreationAlternance.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Two calendars: K1 with periods A (weeks 1-2) and B (weeks 3-5), K2 with period C (weeks
// 2-3, between A and B in domain order); the three in one alternance, linked C, B, A.
struct TPeriodesEssai : TAnneeScolaireEssai {
    TRequetesPeriodeCalendrier &Q = *Base->RequetesPeriodeCalendrier;
    TXiRelationAlternancePeriodeCalendrierCalendrier &L =
        *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    uint32_t Annee = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie();
    uint32_t Alternance = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    // Members are initialised in the order they are declared, so the calendars and periods must
    // stay below Base's references and before anything that uses their numbers. The helpers called
    // here rely on Base alone, which the parent struct has already built.
    uint32_t K1 = Calendrier(u"K1"_s), K2 = Calendrier(u"K2"_s);
    uint32_t A = Periode(u"A"_s, Semaines(1, 2)), B = Periode(u"B"_s, Semaines(3, 5));
    uint32_t C = Periode(u"C"_s, Semaines(2, 3));

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        Lier(C, K2);
        Lier(B, K1);
        Lier(A, K1);
    }
    uint32_t Calendrier(const QString &ALibelle) {
        // The row count grows with each creation, so successive calendars get increasing ranks: K2
        // ranks one above K1.
        const uint32_t rang = uint32_t(Base->XiCalendrier->NombreArticles() + 100);
        return Base->XiCalendrier->Creer(TypeCalendrier{0, ALibelle, Personnalise, rang});
    }
    uint32_t Periode(const QString &ALibelle, TypeDomaine ADomaine, bool ACloturee = false) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.DomainePeriode = ADomaine;
        r.EstCloturee = ACloturee;
        return Base->XiPeriodeCalendrier->Creer(r);
    }
    // Needs Alternance to be set, and ties every link to that one alternance.
    uint32_t Lier(uint32_t APeriode, uint32_t ACalendrier) {
        return L.Creer(TypeRelationAlternancePeriodeCalendrierCalendrier{
            0, OCRAPCC_Utilisateur, Alternance, APeriode, ACalendrier});
    }
};
} // namespace

TEST_F(TPeriodesEssai, Libelles) {
    // ab lists B before A on purpose: the labels below must still read A, B.
    const uint32_t a[] = {A}, ab[] = {B, A}, ac[] = {A, C}, avecAnnee[] = {A, Annee};
    EXPECT_EQ(Q.LibellePeriodesActives(a), u"Période active : A"_s);
    EXPECT_EQ(Q.LibellePeriodesActives(ab), u"Périodes actives : A, B"_s);
    // An empty list takes the plural wording, with nothing after the colon.
    EXPECT_EQ(Q.LibellePeriodesActives({}), u"Périodes actives : "_s);

    // A and B both belong to K1, which is named once. As soon as the whole year is among the
    // periods, its own label replaces the calendar names.
    EXPECT_EQ(Q.LibelleCalendriersDesPeriodes(ab), u"K1"_s);
    EXPECT_EQ(Q.LibelleCalendriersDesPeriodes(ac), u"K1, K2"_s);
    EXPECT_EQ(Q.LibelleCalendriersDesPeriodes(avecAnnee), u"Année Complète"_s);
    const uint32_t seule[] = {Periode(u"D"_s, Semaines(6, 6))};
    EXPECT_EQ(Q.LibelleCalendriersDesPeriodes(seule), QString());

    // A link to the whole year is left out.
    Lier(Annee, K2);
    // Periods of one calendar are joined by a plus sign and calendars are separated by a comma, so
    // K1 gives "A + B" and K2 gives "C".
    EXPECT_EQ(Q.LibelleAlternance(Alternance), u"A + B, C"_s);
    EXPECT_EQ(Q.LibelleAlternance(999), QString());
}

TEST_F(TPeriodesEssai, PeriodesDesCalendriers) {
    // Domain order: A, C, B.
    EXPECT_EQ(Q.RangPeriodeDansCalendrier(K1, A), 1);
    EXPECT_EQ(Q.RangPeriodeDansCalendrier(K1, B), 2);
    // C is not linked to K1 but still gets a rank: in the order A, C, B, one period of K1 stands
    // at or before it. A number that matches no period gets 0.
    EXPECT_EQ(Q.RangPeriodeDansCalendrier(K1, C), 1);
    EXPECT_EQ(Q.RangPeriodeDansCalendrier(K1, 999), 0);

    // Week 3 is also in C, but C belongs to K2, so K1 answers B. Weeks outside K1's periods,
    // negative or too large give 0 rather than an error.
    const struct {
        int32_t Semaine;
        uint32_t Periode;
    } semaines[] = {{2, A}, {3, B}, {6, 0}, {0, 0}, {-1, 0}, {64, 0}};
    for (const auto &s : semaines)
        EXPECT_EQ(Q.PeriodeDuCalendrierContenantSemaine(K1, s.Semaine), s.Periode) << s.Semaine;
    // A calendar of the whole year alone keeps it.
    const uint32_t k3 = Calendrier(u"K3"_s);
    Lier(Annee, k3);
    EXPECT_EQ(Q.PeriodeDuCalendrierContenantSemaine(k3, 10), Annee);

    // Weeks 2-3 touch A by week 2 and B by week 3, so both come back. The partial query wants more
    // than an overlap: week 5 lies inside B, while neither A nor B covers both weeks 2 and 3.
    EXPECT_EQ(Q.PeriodesDuCalendrierSurDomaine(K1, Semaines(2, 3)), (TypeListeCardinal{A, B}));
    EXPECT_EQ(Q.PeriodesPartiellesDuCalendrierSurDomaine(K1, Semaines(5, 5)), TypeListeCardinal{B});
    EXPECT_EQ(Q.PeriodesPartiellesDuCalendrierSurDomaine(K1, Semaines(2, 3)), TypeListeCardinal{});

    TypeListeDomaine domaines{Semaines(1, 2), Semaines(3, 5)};
    EXPECT_EQ(Q.CalendriersAvecDomaines(domaines), TypeEnsembleCardinal{K1});
    // A calendar must have all the listed domains. Weeks 2-3 exist only in K2 and the other two
    // only in K1, so adding them leaves no calendar. An empty list also matches none, not all.
    domaines.Append(Semaines(2, 3));
    EXPECT_EQ(Q.CalendriersAvecDomaines(domaines), TypeEnsembleCardinal{});
    EXPECT_EQ(Q.CalendriersAvecDomaines(TypeListeDomaine{Semaines(7, 8)}), TypeEnsembleCardinal{});
    EXPECT_EQ(Q.CalendriersAvecDomaines({}), TypeEnsembleCardinal{});

    EXPECT_EQ(Q.DomainesDesPeriodesDuCalendrier(K1),
              (TypeListeDomaine{Semaines(1, 2), Semaines(3, 5)}));
}

// A closed period must lie strictly inside the new bounds; one whose domain is empty has no
// dates and never counts.
TEST_F(TPeriodesEssai, PeriodesClotureesHorsDates) {
    Periode(u"Vide"_s, TypeDomaine(), true);
    // At this point the period without weeks is the only closed one, as the fixture's periods are
    // created open.
    EXPECT_FALSE(Q.ExistePeriodeClotureeHorsDates(J(2021, 8, 1), J(2021, 9, 10)));
    Periode(u"Close"_s, Semaines(1, 1), true);
    const TDateTime lundi = Dates.PremierJourSemaine(1), vendredi = Dates.DernierJourSemaine(1);
    EXPECT_FALSE(Q.ExistePeriodeClotureeHorsDates(lundi - 1, vendredi + 1));
    // Touching a bound is enough to count as outside: the period starts on lundi, so a lower bound
    // of lundi fails where lundi - 1 passed. The upper bound behaves the same way.
    EXPECT_TRUE(Q.ExistePeriodeClotureeHorsDates(lundi, vendredi + 1));
    EXPECT_TRUE(Q.ExistePeriodeClotureeHorsDates(lundi - 1, vendredi));
}
