/*
 * Checks the calendar period table of a school test base: its defaults and uniqueness rules, its
 * label and abbreviation lists, then its domain and closure queries. Each test runs on a fresh
 * base that already holds one predefined whole-year period, and adds periods through a helper that
 * starts from the table's own defaults. The numbers returned by creation are fed to the queries,
 * with 99 serving as a number that no row has. Lists are compared element by element, so their
 * order is part of what is checked.
 */
#include "school/calendrier/PeriodeCalendrier.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/calendrier/OrigineCreationPeriodeCalendrier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in declaration order: the reference needs the base, and the predefined
// number is read through the reference. Reordering them would read an unset member.
struct TPeriodesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPeriodeCalendrier &Periodes = *Base->XiPeriodeCalendrier;
    const uint32_t Annee = Periodes.NumeroPeriodePredefinie();
    uint32_t Creer(const QString &ALibelle, TypeDomaine ADomaine, const QString &AAbreviation = {},
                   bool ACloturee = false) {
        TypePeriodeCalendrier r;
        // The defaults go in first and the arguments replace four fields, so the origin stays the
        // user one.
        Periodes.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.DomainePeriode = ADomaine;
        r.Abreviation = AAbreviation;
        r.EstCloturee = ACloturee;
        return Periodes.Creer(r);
    }
    static TypeDomaine Cycles(uint32_t ADebut, uint32_t AFin) {
        TypeDomaine d;
        // Both bounds belong to the interval: 1 to 12 contains cycle 12 but not 13.
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    }
};
} // namespace

TEST_F(TPeriodesEssai, ParDefautEtCles) {
    TypePeriodeCalendrier r;
    Periodes.ValeursParDefautDe(r);
    EXPECT_EQ(r.Couleur, 0x0066CC);
    EXPECT_EQ(r.OrigineCreation, OCPC_Utilisateur);
    EXPECT_FALSE(r.EstCloturee);

    const uint32_t t1 = Creer(u"T1"_s, Cycles(1, 12));
    // Label and domain form the key together, so the same label is accepted below once the domain
    // runs to 13.
    EXPECT_THROW(Creer(u"T1"_s, Cycles(1, 12)), EExceptionCreationImpossible);
    EXPECT_NE(Creer(u"T1"_s, Cycles(1, 13)), 0u);
    // A second whole-year period is refused.
    Periodes.ValeursParDefautDe(r);
    r.OrigineCreation = OCPC_Pre_AnneeComplete;
    r.Libelle = u"Autre année"_s;
    // The same label and domain pass just below under another origin, so it is the origin that
    // causes this refusal.
    EXPECT_THROW(Periodes.Creer(r), EExceptionCreationImpossible);
    // The examples may repeat.
    r.OrigineCreation = OCPC_Expl_Trimestriel;
    EXPECT_NE(Periodes.Creer(r), 0u);
    // A new label is needed because the row just created holds the previous label with the same
    // domain.
    r.Libelle = u"Autre exemple"_s;
    EXPECT_NE(Periodes.Creer(r), 0u);

    EXPECT_EQ(Periodes.NumeroPeriodeDeDomaineEtLibelle(Cycles(1, 12), u"T1"_s), t1);
    EXPECT_EQ(Periodes.NumeroPeriodeDeDomaineEtLibelle(Cycles(1, 12), u"T2"_s), 0u);
    // Domains are matched by equality, not overlap: the period over 1 to 13 is left out.
    EXPECT_EQ(Periodes.PeriodesDeDomaine(Cycles(1, 12)), TableauCardinal({t1}));
}

TEST_F(TPeriodesEssai, LibellesEtAbreviations) {
    EXPECT_EQ(Periodes.LibellePeriode(Annee), u"Année Complète"_s);
    EXPECT_EQ(Periodes.AbreviationPeriode(Annee), u"AC"_s);
    EXPECT_EQ(Periodes.LibellePeriode(99), QString());
    EXPECT_EQ(Periodes.LibellePeriode(0), QString());

    // Created out of domain order; the texts follow it.
    const uint32_t t3 = Creer(u"T3"_s, Cycles(25, 36), u" \tT3\n"_s);
    const uint32_t t1 = Creer(u"T1"_s, Cycles(1, 12), u"T1"_s);
    const uint32_t t2 = Creer(u"T2"_s, Cycles(13, 24), u"  "_s);
    const uint32_t sans = Creer(QString(), Cycles(1, 2));
    // The limit counts periods after sorting: three periods with a limit of 2 give the first two
    // and an ellipsis. Exactly two give no ellipsis, and 0 lifts the limit.
    EXPECT_EQ(Periodes.ChaineLibellesPeriodes({t3, t1, t2}, 2), u"T1, T2, ..."_s);
    EXPECT_EQ(Periodes.ChaineLibellesPeriodes({t3, t1}, 2), u"T1, T3"_s);
    EXPECT_EQ(Periodes.ChaineLibellesPeriodes({t3, t1, t2}, 0), u"T1, T2, T3"_s);
    // A period without label adds no separator.
    EXPECT_EQ(Periodes.ChaineLibellesPeriodes({sans, t1}, 0), u"T1"_s);
    // The blanks around T3 are gone, the blank abbreviation of t2 and the missing 99 add neither
    // text nor separator.
    EXPECT_EQ(Periodes.ChaineAbreviationsPeriodes({t3, t2, t1, 99}), u"T1, T3"_s);
}

TEST_F(TPeriodesEssai, DomainesEtClotures) {
    const uint32_t t1 = Creer(u"T1"_s, Cycles(1, 12), {}, true);
    const uint32_t t2 = Creer(u"T2"_s, Cycles(13, 24));
    EXPECT_TRUE(Periodes.EstCloturee(t1));
    EXPECT_FALSE(Periodes.EstCloturee(t2));
    // A missing period counts as closed, unlike the other tests on 99 below, which answer false.
    EXPECT_TRUE(Periodes.EstCloturee(99));
    EXPECT_EQ(Periodes.PeriodesCloturees(), TableauCardinal({t1}));
    EXPECT_EQ(Periodes.PeriodesNonPredefinies(), TableauCardinal({t1, t2}));
    TCardinalDynArray closes;
    EXPECT_TRUE(Periodes.PeriodesClotureesParmi({t2, t1}, closes));
    EXPECT_EQ(closes, TableauCardinal({t1}));
    EXPECT_FALSE(Periodes.PeriodesClotureesParmi({t2}, closes));
    // The output list is rewritten even when the answer is false: it still held t1 from the call
    // before.
    EXPECT_TRUE(closes.isEmpty());
    EXPECT_TRUE(Periodes.UnePeriodeEstCloturee({t2, t1}));
    EXPECT_FALSE(Periodes.UnePeriodeEstCloturee({t2}));

    // One shared cycle is enough: 1 to 12 and 12 to 13 meet at 12.
    EXPECT_TRUE(Periodes.PeriodeRencontreDomaine(t1, Cycles(12, 13)));
    EXPECT_FALSE(Periodes.PeriodeRencontreDomaine(t1, Cycles(13, 14)));
    EXPECT_FALSE(Periodes.PeriodeRencontreDomaine(99, Cycles(1, 62)));
    EXPECT_TRUE(Periodes.PeriodeContientCycle(t1, 12));
    EXPECT_FALSE(Periodes.PeriodeContientCycle(t1, 13));
    EXPECT_FALSE(Periodes.PeriodeContientCycle(t1, 1000));
    EXPECT_TRUE(Periodes.PeriodeIncluseDansDomaine(t1, Cycles(1, 20)));
    EXPECT_FALSE(Periodes.PeriodeIncluseDansDomaine(t1, Cycles(5, 20)));
    EXPECT_FALSE(Periodes.PeriodeIncluseDansDomaine(t1, Cycles(30, 40)));
    EXPECT_EQ(Periodes.DomaineDePeriode(99), TypeDomaine());
    // The missing 99 is skipped, and 1 to 12 joined with 13 to 24 equals the single interval 1 to
    // 24.
    EXPECT_EQ(Periodes.DomaineDesPeriodes({t2, 99, t1}), Cycles(1, 24));
    EXPECT_EQ(Periodes.DomaineDesPeriodesTriees({t2, 99, t1}), Cycles(1, 24));
}
