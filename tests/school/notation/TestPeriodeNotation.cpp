/*
 * Checks marking periods, both the official ones (terms, semesters, whole year) and those a user
 * adds. SetUp fixes the dates of the school year and then reads the numbers registered for the six
 * official periods, which the tests compare with. Official periods take their dates from the
 * year's settings, while others use their own dates or fall back to the whole year. The tests then
 * cover lookups by date, conversion between kinds of period, marking intervals and protection
 * against deletion. The registrations are state beside the rows, and they must follow a rollback
 * and a clearing of the table.
 */
#include "school/notation/PeriodeNotation.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/OrigineCreationPeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/DatePeriode.h"
#include "school/types/GenreNotation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// A year from 1 September 2021 to 1 July 2022; each end date of a first period is the
// next period's first day.
struct TPeriodesNotationEssai : ::testing::Test {
    // Base must stay declared before Periodes: members are initialised in declaration order and
    // the reference is taken from it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPeriodeNotation &Periodes = *Base->XiPeriodeNotation;
    uint32_t T1 = 0, T2 = 0, T3 = 0, S1 = 0, S2 = 0, AC = 0;

    void SetUp() override {
        TParametresAnnee &a = *Base->ParametresAnnee;
        // The closing dates differ on purpose-built days: 30, 29 and 28 June for the third term,
        // second semester and whole year, against 1 July for the year itself. A wrong source for
        // an end date thus shows up in the result.
        a.SetPremiereDate(J(2021, 9, 1));
        a.SetDerniereDate(J(2022, 7, 1));
        a.SetDateFinPeriodeNotation(PremierTrimestre, J(2021, 12, 1));
        a.SetDateFinPeriodeNotation(SecondTrimestre, J(2022, 3, 1));
        a.SetDateFinPeriodeNotation(TroisiemeTrimestre, J(2022, 6, 30));
        a.SetDateFinPeriodeNotation(PremierSemestre, J(2022, 2, 1));
        a.SetDateFinPeriodeNotation(SecondSemestre, J(2022, 6, 29));
        a.SetDateFinPeriodeNotation(PeriodeContinue, J(2022, 6, 28));
        T1 = Periodes.GetPeriodeOfficielle(PremierTrimestre);
        T2 = Periodes.GetPeriodeOfficielle(SecondTrimestre);
        T3 = Periodes.GetPeriodeOfficielle(TroisiemeTrimestre);
        S1 = Periodes.GetPeriodeOfficielle(PremierSemestre);
        S2 = Periodes.GetPeriodeOfficielle(SecondSemestre);
        AC = Periodes.GetPeriodeOfficielle(PeriodeContinue);
    }
    // Starts from the table's defaults, then overrides the fields under test. A date left at 0
    // means the period has no date of its own on that side.
    uint32_t Creer(const QString &ALibelle, TypeOrigineCreationPeriodeNotation AOrigine,
                   TDateTime ADebut = 0, TDateTime AFin = 0) {
        TypePeriodeNotation r;
        Periodes.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        r.Modifiable = true;
        return Periodes.Creer(r);
    }
};
} // namespace

TEST_F(TPeriodesNotationEssai, ParDefautEtCles) {
    TypePeriodeNotation r;
    Periodes.ValeursParDefautDe(r);
    EXPECT_TRUE(r.PublicationWeb);
    EXPECT_EQ(r.OrigineCreation, OCPN_Utilisateur);
    // The user's origin may repeat, as U1 and U2 show below, so it is the label, already taken by
    // the first term, that is refused.
    EXPECT_THROW(Creer(u"Trimestre 1"_s, OCPN_Utilisateur), EExceptionCreationImpossible);
    // Here the label is free and the origin is the duplicate: the second term already holds it.
    EXPECT_THROW(Creer(u"Autre"_s, OCPN_Pre_Trimestre2), EExceptionCreationImpossible);
    Creer(u"U1"_s, OCPN_Utilisateur);
    Creer(u"U2"_s, OCPN_Utilisateur);
    EXPECT_EQ(Periodes.NumeroDOrigine(OCPN_Pre_Semestre2), S2);
    // Zero covers two situations: the user's origin is shared by U1 and U2 and so designates no
    // single period, and no period has the OCPN_Expl_CCF origin.
    EXPECT_EQ(Periodes.NumeroDOrigine(OCPN_Utilisateur), 0u);
    EXPECT_EQ(Periodes.NumeroDOrigine(OCPN_Expl_CCF), 0u);
}

TEST_F(TPeriodesNotationEssai, Dates) {
    const uint32_t libre = Creer(u"Libre"_s, OCPN_Utilisateur);
    const uint32_t datee = Creer(u"Datée"_s, OCPN_Expl_HorsPeriode, J(2021, 10, 4), J(2021, 10, 8));
    // The setting of 1 December ends the first term on 30 November and starts the second on 1
    // December. The last period of each kind has no successor, so its setting is its last day
    // unchanged: 30 June for T3. The undated period spans the whole year.
    const struct {
        const uint32_t *numero;
        TDateTime debut, fin;
    } cas[] = {
        {&T1, J(2021, 9, 1), J(2021, 11, 30)},  {&T2, J(2021, 12, 1), J(2022, 2, 28)},
        {&T3, J(2022, 3, 1), J(2022, 6, 30)},   {&S1, J(2021, 9, 1), J(2022, 1, 31)},
        {&S2, J(2022, 2, 1), J(2022, 6, 29)},   {&AC, J(2021, 9, 1), J(2022, 6, 28)},
        {&libre, J(2021, 9, 1), J(2022, 7, 1)},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Periodes.GetDateDebut(*c.numero), c.debut) << *c.numero;
        EXPECT_EQ(Periodes.GetDateFin(*c.numero), c.fin) << *c.numero;
    }
    EXPECT_EQ(Periodes.GetDateDebut(datee), J(2021, 10, 4));
    EXPECT_EQ(Periodes.GetDateDebut(99), 0.0);
    // An official period's own dates are not read.
    TypePeriodeNotation r = *Periodes.Get(T2);
    // The row of T2 now says 15 September, yet its start must still be 1 December, from the
    // settings.
    r.DateDebut = J(2021, 9, 15);
    Periodes.EcrireArticle(T2, &r);
    EXPECT_EQ(Periodes.GetDateDebut(T2), J(2021, 12, 1));
    EXPECT_EQ(Periodes.DateFinNotation(T2), J(2022, 2, 28));
    // Unlike GetDateFin, which gives 1 July for this undated period, DateFinNotation does not fall
    // back to the year.
    EXPECT_EQ(Periodes.DateFinNotation(libre), 0.0);
    // With period 0 the flag decides between the whole year and an empty interval.
    EXPECT_EQ(Periodes.IntervalleDePeriode(0, true),
              TypeDatePeriode::Create(J(2021, 9, 1), J(2022, 7, 1)));
    EXPECT_EQ(Periodes.IntervalleDePeriode(0, false), TypeDatePeriode());
    EXPECT_EQ(Periodes.DateDebutPeriodeOfficielle(AucunePeriodeOfficielle), 0.0);

    // The day before the year starts belongs to no official period, not even the annual one.
    EXPECT_EQ(Periodes.PeriodeOfficielleALaDate(TypeGenreNotation::Trimestrielle, J(2021, 8, 31)),
              0u);
    EXPECT_EQ(Periodes.PeriodeOfficielleALaDate(TypeGenreNotation::Annuelle, J(2021, 8, 31)), 0u);
    // Boundary days: 1 December, entered as the first term's end, already counts as T2, while 31
    // January is still in the first semester.
    EXPECT_EQ(Periodes.PeriodeOfficielleALaDate(TypeGenreNotation::Trimestrielle, J(2021, 12, 1)),
              T2);
    EXPECT_EQ(Periodes.PeriodeOfficielleALaDate(TypeGenreNotation::Semestrielle, J(2022, 1, 31)),
              S1);
    EXPECT_EQ(Periodes.PeriodeOfficielleALaDate(TypeGenreNotation::Annuelle, J(2022, 1, 31)), AC);
    // 5 October falls in T1, S1 and the whole year, in the undated period because that covers the
    // year, and in the dated one, which runs from 4 to 8 October.
    EXPECT_EQ(Periodes.PeriodesALaDate(J(2021, 10, 5)),
              TypeEnsembleCardinal({T1, S1, AC, libre, datee}));
}

TEST_F(TPeriodesNotationEssai, Officielles) {
    const uint32_t bac = Creer(u"Bac blanc"_s, OCPN_Expl_BacBlanc);
    // The mapping is not symmetrical: T2 goes to S1, but S1 goes back to T1. T2 itself straddles
    // the change of semester on 1 February. Coming from the whole year gives the first period of
    // the target kind, and a period already of that kind maps to itself.
    const struct {
        TypeGenreNotation cible;
        const uint32_t *source, *attendu;
    } correspondances[] = {
        {TypeGenreNotation::Semestrielle, &T2, &S1},  {TypeGenreNotation::Semestrielle, &T3, &S2},
        {TypeGenreNotation::Trimestrielle, &S2, &T3}, {TypeGenreNotation::Trimestrielle, &S1, &T1},
        {TypeGenreNotation::Annuelle, &T1, &AC},      {TypeGenreNotation::Annuelle, &S2, &AC},
        {TypeGenreNotation::Trimestrielle, &AC, &T1}, {TypeGenreNotation::Semestrielle, &AC, &S1},
        {TypeGenreNotation::Trimestrielle, &T2, &T2},
    };
    for (const auto &c : correspondances)
        EXPECT_EQ(Periodes.PeriodeCorrespondante(c.cible, *c.source), *c.attendu) << *c.source;
    // There is no counterpart for the Multiple kind, nor for a source that is not official, so
    // both give 0.
    EXPECT_EQ(Periodes.PeriodeCorrespondante(TypeGenreNotation::Multiple, T1), 0u);
    EXPECT_EQ(Periodes.PeriodeCorrespondante(TypeGenreNotation::Annuelle, bac), 0u);

    // The number is corrected in place: 0 and a non-official period become the first term, while
    // an official one such as S2 is left alone.
    uint32_t n = 0;
    Periodes.CorrigerPeriodeOfficielle(n);
    EXPECT_EQ(n, T1);
    n = bac;
    Periodes.CorrigerPeriodeOfficielle(n);
    EXPECT_EQ(n, T1);
    n = S2;
    Periodes.CorrigerPeriodeOfficielle(n);
    EXPECT_EQ(n, S2);

    EXPECT_EQ(Periodes.PeriodeOfficielleDe(99), AucunePeriodeOfficielle);
    EXPECT_EQ(Periodes.PeriodeOfficielleDe(bac), AucunePeriodeOfficielle);
    EXPECT_EQ(Periodes.PeriodeOfficielleDe(S1), PremierSemestre);
    EXPECT_TRUE(Periodes.EstPeriodeNonOfficielle(bac));
    // Being non-official requires the period to exist, so a missing number is neither official nor
    // non-official.
    EXPECT_FALSE(Periodes.EstPeriodeNonOfficielle(99));
    EXPECT_TRUE(Periodes.EstDernierePeriode(S2));
    EXPECT_FALSE(Periodes.EstDernierePeriode(T2));
    EXPECT_EQ(Periodes.PeriodeOfficielleSelonInfos(T2), SecondTrimestre);
    // For a non-official period this lookup falls back to the whole year, where
    // PeriodeOfficielleDe answers AucunePeriodeOfficielle.
    EXPECT_EQ(Periodes.PeriodeOfficielleSelonInfos(bac), PeriodeContinue);
    EXPECT_EQ(Periodes.PremierePeriodeOfficielle(TypeGenreNotation::Semestrielle), S1);
    // Without a kind, the last official period is taken among the terms.
    EXPECT_EQ(Periodes.DernierePeriodeOfficielle(TypeGenreNotation::Aucun), T3);
    EXPECT_EQ(Periodes.PeriodesOfficiellesDeGenre(TypeGenreNotation::Trimestrielle),
              TableauCardinal({T1, T2, T3}));
    EXPECT_TRUE(Periodes.PeriodesOfficiellesDeGenre(TypeGenreNotation::Multiple).isEmpty());
    EXPECT_EQ(Periodes.PeriodesOfficiellesDeGenreTriees(TypeGenreNotation::Semestrielle),
              TableauCardinal({S1, S2}));
    EXPECT_EQ(Periodes.PeriodesHorsOfficielles(), TypeEnsembleCardinal({bac}));
    EXPECT_EQ(Periodes.GetGenreNotation(S1), TypeGenreNotation::Semestrielle);
    EXPECT_EQ(Periodes.GetGenreNotation(99), TypeGenreNotation::Aucun);
    // This period was created without an abbreviation: the flag lets the label stand in for it,
    // otherwise the result is empty.
    EXPECT_EQ(Periodes.GetAbreviation(bac, true), u"Bac blanc"_s);
    EXPECT_EQ(Periodes.GetAbreviation(bac, false), QString());
}

TEST_F(TPeriodesNotationEssai, IntervallesNotation) {
    // With a start but no end, the interval is expected to run on to the year's last day, 1 July.
    const uint32_t datee = Creer(u"Datée"_s, OCPN_Utilisateur, J(2021, 10, 4), 0);
    const struct {
        const uint32_t *numero;
        uint8_t genre;
        TDateTime debut, fin;
    } cas[] = {
        {&T1, 2, J(2021, 9, 1), J(2021, 11, 30)},
        {&T2, 2, J(2021, 12, 1), J(2022, 2, 28)},
        {&T3, 2, J(2022, 3, 1), J(2022, 6, 30)},
        {&S1, 2, J(2021, 9, 1), J(2022, 1, 31)},
        // The second semester and the whole year keep the year's last date here.
        {&S2, 2, J(2022, 2, 1), J(2022, 7, 1)},
        {&AC, 2, J(2021, 9, 1), J(2022, 7, 1)},
        {&datee, 4, J(2021, 10, 4), J(2022, 7, 1)},
    };
    for (const auto &c : cas) {
        const TypeIntervalleNotation i = Periodes.IntervalleNotationDePeriode(*c.numero);
        EXPECT_EQ(i.Genre, c.genre) << *c.numero;
        EXPECT_EQ(i.NumeroPeriode, *c.numero);
        EXPECT_EQ(i.DateDebut, c.debut) << *c.numero;
        EXPECT_EQ(i.DateFin, c.fin) << *c.numero;
    }
    // A missing period does not keep the number asked for: the interval comes back with period 0
    // and a different kind from those above.
    const TypeIntervalleNotation absente = Periodes.IntervalleNotationDePeriode(99);
    EXPECT_EQ(absente.Genre, 1);
    EXPECT_EQ(absente.NumeroPeriode, 0u);
    // The first argument chooses which of the others count. Kind 3 uses the dates passed, so the
    // end is 6; kind 0 ignores both them and T2 and starts with the year; kind 2 takes the dates
    // of T2; an unknown kind such as 9 leaves the dates at 0.
    EXPECT_EQ(Periodes.IntervalleNotation(3, 0, 5, 6).DateFin, 6.0);
    EXPECT_EQ(Periodes.IntervalleNotation(0, T2, 5, 6).DateDebut, J(2021, 9, 1));
    EXPECT_EQ(Periodes.IntervalleNotation(2, T2, 5, 6).DateDebut, J(2021, 12, 1));
    EXPECT_EQ(Periodes.IntervalleNotation(9, T2, 5, 6).DateDebut, 0.0);
}

TEST_F(TPeriodesNotationEssai, Protections) {
    // The two protections are independent: this predefined origin keeps the period from being
    // deleted but not from being edited.
    const uint32_t rattrapage = Creer(u"Rattrapage"_s, OCPN_Pre_Rattrapage);
    EXPECT_TRUE(Periodes.EstModifiable(rattrapage));
    EXPECT_FALSE(Periodes.EstSupprimable(rattrapage));
    const uint32_t libre = Creer(u"Libre"_s, OCPN_Utilisateur);
    EXPECT_TRUE(Periodes.EstSupprimable(libre));

    // The registrations follow rollbacks...
    FaireEtAnnuler(*Base, [&] {
        // Inside the change, libre takes the first term's place from T1. Undoing it must both drop
        // libre from the predefined set and give the place back to T1, as checked afterwards.
        Periodes.AjouterPeriodePredefinie(libre);
        Periodes.SetPeriodeOfficielle(libre, PremierTrimestre);
        EXPECT_EQ(Periodes.PeriodeOfficielleDe(libre), PremierTrimestre);
    });
    EXPECT_FALSE(Periodes.PeriodesPredefinies().Contains(libre));
    EXPECT_EQ(Periodes.GetPeriodeOfficielle(PremierTrimestre), T1);
    // ...and go with Vider, so that reused numbers are never official.
    Periodes.Vider();
    // The loop casts each index to the enumeration, so it relies on the official periods being
    // numbered from 0 without gaps.
    for (int p = 0; p < NombrePeriodesOfficielles; ++p)
        EXPECT_EQ(Periodes.GetPeriodeOfficielle(TypePeriodeNotationOfficielle(p)), 0u) << p;
    EXPECT_TRUE(Periodes.PeriodesPredefinies().EstVide());
    EXPECT_TRUE(Periodes.PeriodesNonModifiables().EstVide());
    const uint32_t nouvelle = Creer(u"Nouvelle"_s, OCPN_Utilisateur);
    EXPECT_FALSE(Periodes.EstPeriodeOfficielle(nouvelle));
    EXPECT_TRUE(Periodes.EstModifiable(nouvelle));
}
