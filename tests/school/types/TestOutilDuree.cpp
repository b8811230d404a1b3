/*
 * These tests exercise the duration tool, which converts between durations, stored as fractions of
 * a day, and text in the notation currently selected. SetFormat and SetDureeSequence change the
 * state of the tool, so the order of calls matters in the first test: each expectation depends on
 * the last settings made. Methods whose name fixes a notation ignore the selected one. The other
 * tests cover step counting with its rounding options, saturation at the 32-bit limit, sums and
 * sorting.
 */
#include "school/types/OutilDuree.h"

#include "core/socle/ParametresLocaleTemporaires.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A day has 1440 minutes, so 90 minutes is 0.0625.
TypeDuree Minutes(double AMinutes) { return {AMinutes / 1440}; }

TParametresLocale LocalePoint() {
    TParametresLocale p = TParametresLocale::Francais();
    p.SeparateurDecimal = u'.';
    return p;
}
} // namespace

TEST(OutilDuree, Notations) {
    // The decimal separator comes from the locale, so it is fixed for this test; texts such as
    // 1.50 depend on it.
    TParametresLocaleTemporaires locale(LocalePoint());
    const TPtr<IOutilDuree> outil = Creer<TOutilDuree>();
    EXPECT_EQ(outil->GetFormat(), fdcHeuresMinutes);
    EXPECT_EQ(outil->DureeEnChaine(Minutes(90)), u"1h30");
    outil->SetFormat(fdcHeuresCentiemes);
    EXPECT_EQ(outil->DureeEnChaine(Minutes(90)), u"1.50");
    EXPECT_EQ(outil->MinutesEnChaineHeuresMinutes(90), u"1h30");
    // 0.02 hour is 1.2 minutes, which becomes 1.
    EXPECT_EQ(outil->ChaineEnMinutes(QStringLiteral("0.02")), 1);

    outil->SetDureeSequence(55);
    outil->SetFormat(fdcSequences);
    EXPECT_EQ(outil->DureeEnChaine(Minutes(110)), u"2.00");
    // With sequences selected, this form falls back to hours and minutes.
    EXPECT_EQ(outil->DureeEnChaineSansSequences(Minutes(110)), u"1h50");
    EXPECT_EQ(outil->MinutesEnChaine(110), u"2.00");
    EXPECT_EQ(outil->UnitesEnChaine(2, 1), u"2.18"); // two hours of 55-minute sequences
    EXPECT_EQ(outil->MultiplicationEnChaine(Minutes(55), 3), u"3.00");
    TypeDuree d;
    // False goes with a successful reading here: d receives the 110 minutes.
    EXPECT_FALSE(outil->TryChaineEnDureeSansSequences(QStringLiteral("1h50"), d));
    EXPECT_EQ(d.DureeEnUnites(1440), 110);

    outil->SetFormat(fdcHeuresMinutes);
    EXPECT_EQ(outil->ChaineEnMinutes(QStringLiteral("1h30")), 90);
    EXPECT_EQ(outil->ChaineEnMinutes(QStringLiteral("illisible")), 0);
    // 3909 seconds is 3600 + 5 × 60 + 9.
    EXPECT_EQ(outil->DureeEnChaineHeuresMinutesSecondes(TypeDuree{3909.0 / 86400}), u"1h 05mn 09s");
    EXPECT_EQ(outil->DureeEnChaineHeuresCentiemesMinimise(Minutes(90)), u"1.5");
    EXPECT_EQ(outil->DureeEnChaineDebogage(TypeDuree{1.5}), u"1.5 soit 1 jour 12 heures");
    // The 55-minute sequence length still applies after the format has changed.
    EXPECT_EQ(outil->DureeEnChaineSequences(Minutes(110)), u"2.00");
    const TPtr<TErreurChaineEnDuree> erreur =
        outil->TryChaineEnDureeHeuresMinutes(QStringLiteral("1h60"), d);
    // The result is null when the text is readable, so the assertion must stop the test before the
    // message is read.
    ASSERT_TRUE(erreur);
    EXPECT_TRUE(erreur->GetMessage().endsWith(u"Nombre de minutes incorrect \"60\"."));
    // A failed reading overwrites d with the undefined duration instead of keeping the earlier 110
    // minutes.
    EXPECT_TRUE(d.EstIndefinie());
}

TEST(OutilDuree, PasEtArrondis) {
    const TPtr<IOutilDuree> outil = Creer<TOutilDuree>();
    // 50 / 30 is about 1.67: option 2 rounds it up to 2, but 3, which adds option 1, gives 1.
    // Option 8 keeps a nonzero duration from counting as zero, with its sign: 10 / 30 gives 1 and
    // -10 / 30 gives -1. An exact 60 / 30 stays 2 even when rounding up.
    const struct {
        double minutes, pas;
        uint8_t options;
        int32_t fois;
    } cas[] = {
        {50, 30, 0, 1}, {50, 30, 1, 1}, {50, 30, 2, 2}, {50, 30, 3, 1},           {50, 30, 4, 1},
        {10, 30, 1, 0}, {10, 30, 9, 1}, {10, 30, 8, 1}, {-10, 30, 8, -1},         {60, 30, 0, 2},
        {60, 30, 2, 2}, {60, 30, 9, 2}, {0, 30, 8, 0},  {1e12, 1, 0, 2147483647},
    };
    for (const auto &c : cas)
        EXPECT_EQ(outil->NombreDeFois(Minutes(c.minutes), Minutes(c.pas), c.options), c.fois)
            << c.minutes << " / " << c.pas << " options " << int(c.options);
    EXPECT_EQ(outil->ArrondirAuMultiple(Minutes(50), Minutes(30), 2).DureeEnUnites(1440), 60);
    // 4 × 45 = 180 minutes holds 90 twice.
    EXPECT_EQ(outil->NombreDeFoisMultiple(4, Minutes(45), Minutes(90), 0), 2);
    EXPECT_EQ(outil->NombreEntierDe(Minutes(50), Minutes(30)), 1);
    // A zero step yields the largest 32-bit integer instead of a division by zero.
    EXPECT_EQ(outil->NombreEntierDe(Minutes(50), TypeDuree{0}), 2147483647);
    // The result is in half steps, so 4 stands for two whole steps.
    EXPECT_EQ(outil->NombreDeDemiPas(1.25, Minutes(30)), 4);
    EXPECT_EQ(outil->NombreDeDemiPas(0.1, Minutes(30)), 2); // at least one step
    EXPECT_EQ(outil->NombreDeDemiPas(1e12, Minutes(1)), 2147483647);
    // At 100 units per hour, 150 units is an hour and a half; the next call is the inverse.
    EXPECT_EQ(outil->DureeDepuisUnites(150, 100).DureeEnUnites(1440), 90);
    EXPECT_EQ(outil->DureeEnUnitesParHeure(Minutes(90), 100), 150);
    EXPECT_EQ(outil->Multiplier(Minutes(30), 3).DureeEnUnites(1440), 90);
}

TEST(OutilDuree, SommeEtTri) {
    const TPtr<IOutilDuree> outil = Creer<TOutilDuree>();
    EXPECT_EQ(outil->Somme({}).Valeur, 0);
    const TypeDuree avecIndefinie[] = {TypeDuree{1}, DureeIndefinie};
    // One undefined duration makes the whole sum undefined, while an empty sum is 0.
    EXPECT_TRUE(outil->Somme(avecIndefinie).EstIndefinie());
    const TypeDuree d[] = {TypeDuree{3}, TypeDuree{1}, TypeDuree{2}};
    auto valeurs = [](const QList<TypeDuree> &ADurees) {
        QList<double> r;
        for (TypeDuree x : ADurees) r.append(x.Valeur);
        return r;
    };
    EXPECT_EQ(valeurs(outil->TrierDurees(d, true)), (QList<double>{1, 2, 3}));
    EXPECT_EQ(valeurs(outil->TrierDurees(d, false)), (QList<double>{3, 2, 1}));
    EXPECT_TRUE(outil->TrierDurees({}, true).isEmpty());
    EXPECT_EQ(outil->Somme(d).Valeur, 6);
}
