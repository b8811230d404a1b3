/*
 * These tests check the default settings supplied for each country. One helper compares two
 * records field by field and returns the names of the fields that differ, so a country is
 * described by its departures from the common values. Selected values are then checked directly,
 * and the last test follows the Italian defaults into the grid settings of a new database.
 */
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

namespace {

// The fields a country may override, gathered so that two records compare field by field.
QStringList Differences(const TypeParametresSelonPays &A, const TypeParametresSelonPays &B) {
    // Names are added in the order of the lines below, and the expected lists rely on that order.
    QStringList r;
// The # operator turns the field into its own name, so nested fields appear with their full path.
// A field without a line here is not compared, and a country changing it would go unnoticed.
#define TAV_COMPARER(CHAMP)                                                                        \
    if (!(A.CHAMP == B.CHAMP)) r << QStringLiteral(#CHAMP);
    TAV_COMPARER(PlacesParSequenceDef)
    TAV_COMPARER(SequencesParJourDef)
    TAV_COMPARER(RegrouperAutourDemiPensionDef)
    TAV_COMPARER(CompterTrousAutourDPProfDef)
    TAV_COMPARER(CompterTrousAutourDPClasseDef)
    TAV_COMPARER(EtalerCoursSurSemaineDef)
    TAV_COMPARER(OptionsCalculDef)
    TAV_COMPARER(TailleNumeroNationalEleve)
    TAV_COMPARER(QuotiteProfesseurParDefautDef.Valeur)
    TAV_COMPARER(NombreSemainesParDefaut)
    TAV_COMPARER(JoursLibresDef)
    TAV_COMPARER(VerrouillageActifDef)
    TAV_COMPARER(NbCyclesT1)
    TAV_COMPARER(NbCyclesT2)
    TAV_COMPARER(NbCyclesS1)
    TAV_COMPARER(IndicatifTelephoniqueDef)
    TAV_COMPARER(MasqueTelephoniqueDef)
    TAV_COMPARER(OptionsSecondairesEtalementCours.Regroupement)
    TAV_COMPARER(OptionsSecondairesEtalementCours.JourneeLibre)
    TAV_COMPARER(OptionsSecondairesEtalementCours.EtatCoche)
    TAV_COMPARER(TravailEnCyclePossible)
    TAV_COMPARER(BaremeNotationParDefaut)
    TAV_COMPARER(NoteSeuilParDefaut)
    TAV_COMPARER(NotationParDefaut)
    TAV_COMPARER(NiveauxParDefaut)
    TAV_COMPARER(AutoriserSaisieAbsencesOuvertes)
    TAV_COMPARER(GestionEntrepriseParDefaut)
    TAV_COMPARER(VerrouillerCDTVises)
    TAV_COMPARER(TailleMaxDocJointEtablissement)
    TAV_COMPARER(DureeDAlerteMemoEleve)
    TAV_COMPARER(EcreterPonderation)
    TAV_COMPARER(GestionIntendanceParDefaut)
#undef TAV_COMPARER
    return r;
}

} // namespace

// Each country against the common values (those of Morocco, which changes only its code).
TEST(ParametresSelonPays, ChampsQueChaquePaysChange) {
    const TypeParametresSelonPays communs = ParametresSelonPays(MAROC);
    const QString indicatif = QStringLiteral("IndicatifTelephoniqueDef");
    const QString masque = QStringLiteral("MasqueTelephoniqueDef");
    // An exact list checks both sides: the named fields must differ, and every other compared
    // field must match the common values.
    EXPECT_EQ(Differences(ParametresSelonPays(ALLEMAGNE), communs),
              (QStringList{QStringLiteral("PlacesParSequenceDef"),
                           QStringLiteral("SequencesParJourDef"), indicatif}));
    EXPECT_EQ(Differences(ParametresSelonPays(ANGLETERRE), communs), QStringList{indicatif});
    EXPECT_EQ(Differences(ParametresSelonPays(BELGIQUE), communs),
              (QStringList{indicatif, masque}));
    // The phone mask is absent from this list, so France shares the common one.
    EXPECT_EQ(Differences(ParametresSelonPays(FRANCE), communs),
              (QStringList{indicatif, QStringLiteral("EcreterPonderation")}));
    EXPECT_EQ(Differences(ParametresSelonPays(CANADA), communs),
              (QStringList{QStringLiteral("JoursLibresDef"), indicatif, masque}));
    EXPECT_EQ(Differences(ParametresSelonPays(USA), communs),
              (QStringList{QStringLiteral("JoursLibresDef"), indicatif, masque,
                           QStringLiteral("NiveauxParDefaut")}));
}

TEST(ParametresSelonPays, ValeursParPays) {
    const TypeParametresSelonPays france = ParametresSelonPays(FRANCE);
    EXPECT_EQ(france.IndicatifTelephoniqueDef, u"33");
    EXPECT_EQ(france.MasqueTelephoniqueDef, u"!99 99 99 99 99 99;0;\u2013");
    EXPECT_EQ(france.QuotiteProfesseurParDefautDef.Valeur, 0.75);
    // Only the afternoons of days 2 and 5 are expected free here; the morning of day 2 is not.
    EXPECT_TRUE(france.JoursLibresDef.EstLibre(TypeDemiJournee::ApresMidi, 2));
    EXPECT_TRUE(france.JoursLibresDef.EstLibre(TypeDemiJournee::ApresMidi, 5));
    EXPECT_FALSE(france.JoursLibresDef.EstLibre(TypeDemiJournee::Matin, 2));
    EXPECT_TRUE(france.NiveauxParDefaut.Contient(OCN_Pre_CM2));
    // The default levels stop short of the undesignated and user-defined origins.
    EXPECT_FALSE(france.NiveauxParDefaut.Contient(OCN_Util_NonDesigne));
    EXPECT_FALSE(france.NiveauxParDefaut.Contient(OCN_Utilisateur));
    // The codes the countries' lines give, whatever their order in the table of codes.
    const std::pair<TypePaysDistribution, const char16_t *> indicatifs[] = {
        {ITALIE, u"39"},  {BELGIQUE, u"32"},  {SUISSE, u"41"},
        {PAYSBAS, u"31"}, {ALLEMAGNE, u"49"}, {ANGLETERRE, u"44"},
        {MAROC, u"212"},  {CANADA, u"1"},     {USA, u"1"}};
    // The country number is printed on failure, since the loop hides which row was being checked.
    for (const auto &[pays, indicatif] : indicatifs)
        EXPECT_EQ(ParametresSelonPays(pays).IndicatifTelephoniqueDef, QString::fromUtf16(indicatif))
            << int(pays);
    const TypeParametresSelonPays usa = ParametresSelonPays(USA);
    // No half-day is free by default, in the morning or the afternoon.
    EXPECT_TRUE(usa.JoursLibresDef.FValeur[0].IsEmpty() && usa.JoursLibresDef.FValeur[1].IsEmpty());
    TypeOriginesCreationNiveau niveaux;
    // The loop includes both ends and relies on the enumerators between them being consecutive;
    // the comparison then rejects any missing or extra level.
    for (int n = OCN_Pre_6EME; n <= OCN_Pre_TERMINALE; ++n)
        niveaux.Inclure(TypeOrigineCreationNiveau(n));
    EXPECT_EQ(usa.NiveauxParDefaut, niveaux);
    const TypeParametresSelonPays italie = ParametresSelonPays(ITALIE);
    EXPECT_EQ(italie.NotationParDefaut, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(italie.BaremeNotationParDefaut, 10);
    EXPECT_EQ(italie.OptionsCalculDef[2], -100);
    // Italy keeps only one of the two afternoons seen for France: day 5 is free, day 2 is not.
    EXPECT_FALSE(italie.JoursLibresDef.EstLibre(TypeDemiJournee::ApresMidi, 2));
    EXPECT_TRUE(italie.JoursLibresDef.EstLibre(TypeDemiJournee::ApresMidi, 5));
    // Clearing a copy filled with Italian values shows that Init really resets text, sets and
    // numbers, which a fresh record could not prove.
    TypeParametresSelonPays vide = italie;
    vide.Init();
    EXPECT_TRUE(vide.IndicatifTelephoniqueDef.isEmpty());
    EXPECT_TRUE(vide.JoursLibresDef.FValeur[1].IsEmpty());
    EXPECT_EQ(vide.PlacesParSequenceDef, 0u);
}

TEST(ParametresSelonPays, GrilleDUneNouvelleBase) {
    TypeParametresGrilleNouvelleBase g;
    // The 9 is a marker: InitSelonPays must overwrite it, and 1 is expected at the end.
    g.SeuilFeriesAMasquer = 9;
    g.InitSelonPays(ITALIE);
    EXPECT_EQ(g.PlacesParSequence, 1u);
    EXPECT_EQ(g.SequencesParJour, 10u);
    EXPECT_EQ(g.GrillesTavEnCycle, TMG_CycleHebdomadaire);
    // Six of the seven days are open, which matches the six open days per cycle expected below.
    EXPECT_EQ(g.JoursOuvres, (TypeJoursOuvres{true, true, true, true, true, true, false}));
    EXPECT_EQ(g.PremierJourSemaine, 2u);
    // Durations are fractions of a day, so 1.0 / 24 is a sequence of one hour.
    EXPECT_EQ(g.DureeSequence, 1.0 / 24);
    EXPECT_EQ(g.NbJoursOuvresParcycle, 6u);
    EXPECT_EQ(g.SeuilFeriesAMasquer, 1);
}
