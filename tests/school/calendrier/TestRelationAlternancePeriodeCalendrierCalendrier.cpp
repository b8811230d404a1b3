/*
 * Checks the table that links an alternance, a period and a calendar: what it refuses, how its
 * links are looked up, and what it derives from them. Every test starts from a base with one
 * predefined link in calendar 0, to which the fixture adds a calendar, a closed period, an open
 * one and two alternances, all unlinked. The tests then add links in a chosen order and query
 * them, since several answers depend on which other links exist in the same calendar. Two tests
 * also empty a table midway to reach states that ordinary deletion would not allow or that the
 * base does not start with.
 */
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/notation/Evolution.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The shared base's whole-year period linked to the empty alternance in calendar 0, a
// calendar, two terms and two alternances of one's own.
struct TRelationsEssai : ::testing::Test {
    // The base comes first because the members below it are read from it while the fixture is
    // being built.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationAlternancePeriodeCalendrierCalendrier &Relations =
        *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t Annee = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie();
    const uint32_t Vide = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t Hebdo = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    // These stay 0 until SetUp runs, since creating them needs the finished base.
    uint32_t Calendrier = 0, T1 = 0, T2 = 0, A1 = 0, A2 = 0;

    void SetUp() override {
        Calendrier = Base->XiCalendrier->Creer(TypeCalendrier{0, u"Trim"_s, Trimestriel, 1});
        // The first period is closed and the second open, which the closure query on the calendar
        // relies on.
        T1 = Periode(u"T1"_s, 1, 12, true);
        T2 = Periode(u"T2"_s, 13, 24, false);
        A1 = Alternance(u"A1"_s);
        A2 = Alternance(u"A2"_s);
    }
    uint32_t Periode(const QString &ALibelle, uint32_t ADebut, uint32_t AFin, bool ACloturee) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.DomainePeriode.AjouterIntervalle(ADebut, AFin);
        r.EstCloturee = ACloturee;
        return Base->XiPeriodeCalendrier->Creer(r);
    }
    uint32_t Alternance(const QString &ACode) {
        TypeAlternance r;
        Base->XiAlternance->ValeursParDefautDe(r);
        r.Code = ACode;
        return Base->XiAlternance->Creer(r);
    }
    // The arguments go alternance, period, calendar. They share one integer type, so a swapped
    // call would still compile.
    uint32_t Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                  TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur) {
        return Relations.Creer(TypeRelationAlternancePeriodeCalendrierCalendrier{
            0, AOrigine, AAlternance, APeriode, ACalendrier});
    }
};
} // namespace

TEST_F(TRelationsEssai, ParDefautEtRefus) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    Relations.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCRAPCC_Utilisateur);
    EXPECT_EQ(r.NumeroAlternance, Vide);
    EXPECT_EQ(r.NumeroPeriodeCalendrier, Annee);
    EXPECT_EQ(r.NumeroCalendrier, 0u);

    Lier(A1, T1, Calendrier);
    EXPECT_THROW(Lier(A1, T1, Calendrier), EExceptionCreationImpossible);
    // The predefined link already holds this origin. The same three numbers pass on the next line
    // under an example origin, which may repeat.
    EXPECT_THROW(Lier(A1, T2, 0, OCRAPCC_Vide), EExceptionCreationImpossible);
    EXPECT_NE(Lier(A1, T2, 0, OCRAPCC_Expl_Hebdo), 0u);
    EXPECT_NE(Lier(A2, T2, 0, OCRAPCC_Expl_Hebdo), 0u);
    const struct {
        uint32_t alternance, periode, calendrier;
    } invalides[] = {{0, T1, 0}, {99, T1, 0}, {A2, 0, 0}, {A2, 99, 0}, {A2, T1, 99}};
    for (const auto &c : invalides)
        EXPECT_THROW(Lier(c.alternance, c.periode, c.calendrier), EExceptionReferencementInvalide)
            << c.alternance << " " << c.periode << " " << c.calendrier;
    // A link still names this period, so the deletion is refused.
    EXPECT_THROW(Base->XiPeriodeCalendrier->Supprimer(TCardinalDynArray{T1}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TRelationsEssai, Recherches) {
    const uint32_t r1 = Lier(A1, T1, Calendrier);
    const uint32_t r2 = Lier(A2, T2, Calendrier);
    const uint32_t r3 = Lier(A1, T2, 0);
    const uint32_t predefinie = Relations.NumeroRelationPredefinie();
    // The two lookups find the same link but take calendar and period in opposite orders, which
    // the compiler cannot check.
    EXPECT_EQ(Relations.NumeroRelation(A1, Calendrier, T1), r1);
    EXPECT_EQ(Relations.NumeroRelationAlternancePeriodeCalendrier(A1, T1, Calendrier), r1);
    EXPECT_EQ(Relations.NumeroRelation(A1, 0, T1), 0u);
    EXPECT_EQ(Relations.NumeroRelationDOrigine(OCRAPCC_Vide), predefinie);
    // Three user links exist, yet the answer is 0: this lookup gives a number only where the
    // origin designates a single link.
    EXPECT_EQ(Relations.NumeroRelationDOrigine(OCRAPCC_Utilisateur), 0u);
    // The link in calendar 0 comes first although it was created last, so the order is not that of
    // creation.
    EXPECT_EQ(Relations.RelationsDeAlternance(A1), TableauCardinal({r3, r1}));
    EXPECT_EQ(Relations.RelationsDuCalendrier(Calendrier), TableauCardinal({r1, r2}));
    EXPECT_EQ(Relations.RelationsDePeriode(T2), TableauCardinal({r3, r2}));
    EXPECT_EQ(Relations.RelationsDePeriodeEtCalendrier(T2, 0), TableauCardinal({r3}));
    EXPECT_EQ(Relations.RelationsDAlternanceDansCalendrier(A1, Calendrier), TableauCardinal({r1}));
    EXPECT_EQ(Relations.NombreRelationsDAlternanceDansCalendrier(A1, 0), 1);
    EXPECT_TRUE(Relations.EstPeriodeDuCalendrier(T1, Calendrier));
    EXPECT_FALSE(Relations.EstPeriodeDuCalendrier(T1, 0));
    EXPECT_TRUE(Relations.UnePeriodeEstLieeAuCalendrier(0, {T1, T2}));
    // The whole-year period is linked in calendar 0 alone.
    EXPECT_FALSE(Relations.UnePeriodeEstLieeAuCalendrier(Calendrier, {Annee}));

    EXPECT_EQ(Relations.CalendriersDePeriode(T2), TypeEnsembleCardinal({0, Calendrier}));
    EXPECT_EQ(Relations.CalendriersDePeriodes({T1, Annee}), TypeEnsembleCardinal({0, Calendrier}));
    // T2 is linked in calendar 0 as well, through r3, so only T1 belongs to this calendar alone.
    EXPECT_EQ(Relations.PeriodesPropresAuCalendrier(Calendrier), TypeEnsembleCardinal({T1}));
    TypeDomaine attendu;
    // A1 covers 1 to 12 in one calendar and 13 to 24 in calendar 0; the domain joins both whatever
    // the calendar.
    attendu.AjouterIntervalle(1, 24);
    EXPECT_EQ(Relations.DomaineAlternance(A1), attendu);
    // An alternance without links has an empty domain, which is not an error.
    EXPECT_EQ(Relations.DomaineAlternance(Hebdo), TypeDomaine());
    EXPECT_EQ(Relations.PeriodeDuCalendrierContenantCycle(Calendrier, 13), T2);
    // Cycle 30 lies beyond both periods, and a miss yields 0.
    EXPECT_EQ(Relations.PeriodeDuCalendrierContenantCycle(Calendrier, 30), 0u);
    // One closed period, T1, is enough even though T2 is open.
    EXPECT_TRUE(Relations.CalendrierAPeriodeCloturee(Calendrier));
    TypeDomaine cycle5;
    cycle5.AjouterCycle(5);
    // Cycle 5 falls in 1 to 12 but not in 13 to 24, hence one period.
    EXPECT_EQ(Relations.NombrePeriodesDuCalendrierSurDomaine(Calendrier, cycle5), 1);
    // A linked period gone (an emptied table) is an error, not an empty domain.
    Base->XiPeriodeCalendrier->Vider();
    EXPECT_THROW(Relations.DomaineAlternance(A1), EExceptionArticleInexistant);
}

TEST_F(TRelationsEssai, PeriodePredefinieDansLeCalendrier) {
    using enum TypeModePeriodePredefinie;
    Lier(Vide, Annee, Calendrier);
    // In automatic mode the predefined period counts only while the calendar has no other. Once T1
    // is linked below it drops out, and only the mode that asks for it explicitly still returns
    // both.
    EXPECT_EQ(Relations.PeriodesDuCalendrier(Calendrier, mppAutomatique),
              TypeEnsembleCardinal({Annee}));
    EXPECT_EQ(Relations.PeriodesDuCalendrier(Calendrier, mppSans), TypeEnsembleCardinal());
    Lier(A1, T1, Calendrier);
    EXPECT_EQ(Relations.PeriodesDuCalendrier(Calendrier, mppAutomatique),
              TypeEnsembleCardinal({T1}));
    EXPECT_EQ(Relations.PeriodesDuCalendrier(Calendrier, mppAvec),
              TypeEnsembleCardinal({Annee, T1}));
    EXPECT_EQ(Relations.NombrePeriodesDuCalendrier(Calendrier, mppAvec), 2);
}

TEST_F(TRelationsEssai, AlternanceDePeriode) {
    // The whole year's only alternance in calendar 0 is the empty one, which the period
    // lacks: no single alternance.
    EXPECT_EQ(Relations.AlternanceDePeriode(T1, Calendrier), AucuneAlternanceUnique);
    // Without any, like the whole year: the weekly alternance.
    Base->XiRelationAlternancePeriodeCalendrierCalendrier->Vider();
    // The table is now empty, so neither T1 nor the whole year offers an alternance and the weekly
    // one is the fallback.
    EXPECT_EQ(Relations.AlternanceDePeriode(T1, Calendrier), Hebdo);

    // A1 is T1's only alternance there, and T1 its only period.
    Lier(A1, T1, Calendrier);
    EXPECT_EQ(Relations.AlternancesDePeriodeDansCalendrier(T1, Calendrier), TableauCardinal({A1}));
    EXPECT_EQ(Relations.AlternanceDePeriode(T1, Calendrier), A1);
    // Once A1 spans two periods of the calendar it stands for neither.
    Lier(A1, T2, Calendrier);
    // The filter looks at the alternance's other links in the calendar, so adding a link for T2
    // changes the answer for T1. The fallback then gives the weekly alternance again.
    EXPECT_TRUE(Relations.AlternancesDePeriodeDansCalendrier(T1, Calendrier).isEmpty());
    EXPECT_EQ(Relations.AlternanceDePeriode(T1, Calendrier), Hebdo);
    // Two alternances of their own: no single one.
    Lier(A2, T1, 0);
    const uint32_t a3 = Alternance(u"A3"_s);
    Lier(a3, T1, 0);
    EXPECT_EQ(Relations.AlternanceDePeriode(T1, 0), AucuneAlternanceUnique);
}
