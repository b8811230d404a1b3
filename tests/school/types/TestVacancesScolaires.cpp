/*
 * Checks how school holidays are read from an XML calendar and turned into a school year. A reader
 * is built from a file, a zone, an academy, a reference date and a limit; it does its reading in
 * the constructor and then answers queries about the year, its first and last day and the table of
 * periods. Missing data gives an undefined calendar with zero dates, while a malformed date
 * throws. The last tests look up the label of a period and work out default dates from the current
 * day, with fixed dates when the calendar cannot be used.
 */
#include "school/types/VacancesScolaires.h"

#include "core/application/HorlogeDateTest.h"
#include "core/dates/Calendrier.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/InformationApplicationTest.h"
#include "school/types/FichierVacancesTest.h"
#include "school/types/JoursSemaine.h"

#include <gtest/gtest.h>

namespace {

// The arguments run year, month, day.
TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

TPtr<IFichierVacances> Fichier(const char16_t *ATexte = FichierVacances2017) {
    return TPtr<IFichierVacances>(Creer<TFichierVacancesTest>(QString::fromUtf16(ATexte)).get());
}

// The defaults describe the school year 2017-2018, so a test names just what it varies. A limit of
// 0 means that none is given.
TRecuperateurDatesAnneeScolaireZone Lecteur(TypeZoneDeVacances AZone,
                                            const QString &AAcademie = QString(),
                                            TDateTime AReference = J(2017, 9, 1),
                                            TDateTime ALimite = J(2018, 8, 30)) {
    return TRecuperateurDatesAnneeScolaireZone(nullptr, Fichier(), AZone, AAcademie, AReference,
                                               ALimite);
}

// Drops the labels so that a whole year can be compared as a list of intervals.
QList<TypeIntervalDateTime> Periodes(const TRecuperateurDatesAnneeScolaireZone &ALecteur) {
    return TUtilitaireTableauVacancesScolaires::GetPeriodes(ALecteur.GetTableauVacances());
}

// The holiday days proper, one day in from the bounds read.
TypeIntervalDateTime Vacances(TDateTime ADebut, TDateTime AFin) { return {ADebut + 1, AFin - 1}; }

} // namespace

TEST(JoursSemaine, ConversionEnCardinal) {
    // There are seven days, so the eighth bit of 255 is lost and the set converts back to 127.
    // Days 0 and 6 give 1 + 64 = 65.
    const TypeJoursSemaine tous = TMethodesJoursSemaine::CardinalEnEnsemble(255);
    EXPECT_EQ(tous, TypeJoursSemaine::Plein());
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(tous), 127u);
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(TypeJoursSemaine{0, 6}), 65u);
    EXPECT_TRUE(TMethodesJoursSemaine::CardinalEnEnsemble(128).EstVide());
}

TEST(VacancesScolaires, Libelles) {
    EXPECT_EQ(LibelleZoneDeVacances(ZoneNulle), u"");
    EXPECT_EQ(LibelleZoneDeVacances(ZoneReunion), u"Réunion");
    EXPECT_EQ(LibelleZoneDeVacances(ZoneWallisFutuna), u"WallisFutuna");
    // A number that is no zone gives an empty label, the same answer as ZoneNulle.
    EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances(14)), u"");
    // These indexes pin the order of the table: inserting an academy before them would shift the
    // rows.
    EXPECT_EQ(TableAcademies[2].Nom, u"Besançon");
    EXPECT_EQ(TableAcademies[2].Zone[0], ZoneB);
    EXPECT_EQ(TableAcademies[2].Zone[1], ZoneA);
    EXPECT_EQ(TableAcademies[32].Departements[6], 81);
    EXPECT_EQ(TableAcademies[34].Nom, u"Wallis et Futuna");
}

// The summer-to-summer year of zone A: a spring of the year before skipped, the summers
// clipped to 31 July and 31 August, reading stopped at the next year's autumn.
TEST(VacancesScolaires, AnneeDeLaZoneA) {
    const auto lecteur = Lecteur(ZoneA);
    EXPECT_EQ(lecteur.Annee(), 2017);
    // The school year lies between holidays: it starts on the end date of the first period and
    // finishes on the start date of the last.
    EXPECT_EQ(lecteur.GetDateDebutAnneeScolaire(), J(2017, 9, 4));
    EXPECT_EQ(lecteur.GetDateFinAnneeScolaire(), J(2018, 7, 7));
    // Clipped bounds are moved in by a day like the others, so the first period starts on 1 August
    // 2017 and the last ends on 30 August 2018.
    EXPECT_EQ(Periodes(lecteur),
              (QList<TypeIntervalDateTime>{Vacances(J(2017, 7, 31), J(2017, 9, 4)),
                                           Vacances(J(2017, 10, 21), J(2017, 11, 6)),
                                           Vacances(J(2018, 2, 10), J(2018, 2, 26)),
                                           Vacances(J(2018, 4, 7), J(2018, 4, 23)),
                                           Vacances(J(2018, 7, 7), J(2018, 8, 31))}));
    const TypeTableauVacancesScolaires tableau = lecteur.GetTableauVacances();
    // The file gives 21 October and 6 November; the stored period excludes both and runs from 22
    // October to 5 November.
    EXPECT_EQ(tableau[1].Periode, TypeIntervalDateTime(J(2017, 10, 22), J(2017, 11, 5)));
    EXPECT_EQ(tableau[1].Libelle, u"Vacances de la Toussaint");
    EXPECT_EQ(tableau[4].Libelle, u"Vacances d'été");
}

// A first period that ends before July marks a calendar year: skip, stop and clip work
// around December and January.
TEST(VacancesScolaires, AnneeCivile) {
    // The reference falls in December 2017, inside the long summer break, and the year found is
    // the one that follows, 2018.
    const auto lecteur = Lecteur(ZoneCaledonie, QString(), J(2017, 12, 20), 0);
    EXPECT_EQ(lecteur.Annee(), 2018);
    EXPECT_EQ(lecteur.GetDateDebutAnneeScolaire(), J(2018, 2, 19));
    EXPECT_EQ(lecteur.GetDateFinAnneeScolaire(), J(2018, 12, 14));
    // The last break is cut at 31 January 2019, so its stored end is 30 January.
    EXPECT_EQ(Periodes(lecteur),
              (QList<TypeIntervalDateTime>{Vacances(J(2017, 12, 15), J(2018, 2, 19)),
                                           Vacances(J(2018, 4, 13), J(2018, 4, 30)),
                                           Vacances(J(2018, 8, 17), J(2018, 9, 3)),
                                           Vacances(J(2018, 12, 14), J(2019, 1, 31))}));
}

// The winter listed first in zone A makes W true for the whole list: the next winter
// then stops the reading at once, and the year has no holidays.
TEST(VacancesScolaires, HiverEnPremierDansLaZoneA) {
    const char16_t texte[] = uR"(<v><calendrier><zone libelle="A">
        <vacances debut="2018-02-10" fin="2018-02-26" libelle="hiver"/>
        <vacances debut="2017-07-08" fin="2017-09-04" libelle="ete"/>
        <vacances debut="2017-10-21" fin="2017-11-06" libelle="toussaint"/>
        <vacances debut="2018-07-07" fin="2018-09-03" libelle="ete"/>
        </zone></calendrier></v>)";
    const TRecuperateurDatesAnneeScolaireZone lecteur(nullptr, Fichier(texte), ZoneA, QString(),
                                                      J(2017, 9, 1), J(2018, 8, 30));
    EXPECT_FALSE(lecteur.LesVacancesScolairesSontDefinies());
}

TEST(VacancesScolaires, ChoixDeLAnnee) {
    struct Cas {
        TypeZoneDeVacances zone;
        TDateTime reference, limite;
        int annee;
    };
    // The limit can decide the year. For zone A and 15 January 2018, a limit of 6 July 2018 gives
    // 2017, while 2 August 2018 or no limit gives 2018.
    const Cas cas[] = {
        {ZoneA, J(2017, 9, 1), J(2018, 8, 30), 2017},
        {ZoneA, J(2018, 1, 15), J(2018, 7, 6), 2017},
        {ZoneA, J(2018, 1, 15), 0, 2018},
        {ZoneA, J(2018, 1, 15), J(2018, 8, 2), 2018},
        {ZoneCaledonie, J(2017, 12, 20), 0, 2018},
        {ZoneWallisFutuna, J(2017, 7, 1), J(2017, 3, 1), 2017},
        {ZoneWallisFutuna, J(2017, 7, 3), 0, 2018},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Lecteur(c.zone, QString(), c.reference, c.limite).Annee(), c.annee)
            << int(c.zone) << " " << c.reference;
}

TEST(VacancesScolaires, ZonesSansVacances) {
    // None of these readers finds a usable calendar: no zone, too few periods, no file or an empty
    // text. They must be built without throwing and report the lack through the calls below.
    const TRecuperateurDatesAnneeScolaireZone lecteurs[] = {
        Lecteur(ZoneNulle),
        Lecteur(ZoneB), // two periods only
        Lecteur(ZoneCorse),
        TRecuperateurDatesAnneeScolaireZone(nullptr, nullptr, ZoneA, QString(), J(2017, 9, 1), 0),
        TRecuperateurDatesAnneeScolaireZone(nullptr, Fichier(u""), ZoneA, QString(), J(2017, 9, 1),
                                            0),
        // The exception's zone label holds a double quote: it selects nothing.
        Lecteur(ZoneA, QStringLiteral("Rouen")),
    };
    for (const auto &lecteur : lecteurs) {
        // This is the question to ask before using the dates, since both come back as 0.0 when
        // nothing is defined.
        EXPECT_FALSE(lecteur.LesVacancesScolairesSontDefinies());
        EXPECT_EQ(lecteur.GetDateDebutAnneeScolaire(), 0.0);
        EXPECT_EQ(lecteur.GetDateFinAnneeScolaire(), 0.0);
    }
}

TEST(VacancesScolaires, ExceptionDAcademie) {
    // The academy has its own calendar for this year, which replaces that of the zone: classes
    // start on 5 September instead of 4, and there are three periods instead of five.
    const auto lecteur = Lecteur(ZoneA, QStringLiteral("Caen"));
    EXPECT_EQ(lecteur.GetDateDebutAnneeScolaire(), J(2017, 9, 5));
    const TypeTableauVacancesScolaires tableau = lecteur.GetTableauVacances();
    ASSERT_EQ(tableau.size(), 3);
    // A label identifier holding a double quote names nothing.
    EXPECT_EQ(tableau[1].Libelle, u"");
    EXPECT_EQ(tableau[2].Libelle, u"Vacances d'été");
    // Another year: the zone's own label.
    EXPECT_EQ(Lecteur(ZoneA, QStringLiteral("Caen"), J(2018, 9, 1), 0).Annee(), 2018);
    // The exception leaves the constructor, so a date that cannot be converted leaves no reader to
    // query.
    EXPECT_THROW(Lecteur(ZoneA, QStringLiteral("Lille")), EConvertError);
}

TEST(VacancesScolaires, DateIncorrecteDuFichier) {
    // The end date is well formed, but September has no 31st, so checking the digits alone would
    // not catch it.
    const char16_t texte[] = uR"(<v><calendrier><zone libelle="A">
        <vacances debut="2017-07-08" fin="2017-09-31" libelle="ete"/>
        </zone></calendrier></v>)";
    EXPECT_THROW(TRecuperateurDatesAnneeScolaireZone(nullptr, Fichier(texte), ZoneA, QString(),
                                                     J(2017, 9, 1), 0),
                 EConvertError);
    // Here the day holds a letter. It fails with the same exception as an impossible date.
    const char16_t texte2[] = uR"(<v><calendrier><zone libelle="A">
        <vacances debut="2017-07-0x" fin="2017-09-30" libelle="ete"/>
        </zone></calendrier></v>)";
    EXPECT_THROW(TRecuperateurDatesAnneeScolaireZone(nullptr, Fichier(texte2), ZoneA, QString(),
                                                     J(2017, 9, 1), 0),
                 EConvertError);
}

TEST(VacancesScolaires, LibelleDePeriode) {
    // The entries are nested, each inside the one before, so a lookup has to choose between
    // several candidates.
    const TypeTableauVacancesScolaires tableau = {
        {{J(2017, 10, 22), J(2017, 11, 5)}, QStringLiteral("Toussaint")},
        {{J(2017, 10, 23), J(2017, 10, 30)}, QStringLiteral("Une semaine")},
        {{J(2017, 10, 24), J(2017, 10, 25)}, QStringLiteral("Deux jours")},
    };
    struct Cas {
        TypeIntervalDateTime periode;
        const char16_t *libelle;
    };
    // Without an exact match, an entry has to lie inside the period asked for, not around it. The
    // period from 24 to 26 October is within the first two entries but takes the label of the
    // third, which it contains. A period that meets no entry gets an empty label.
    const Cas cas[] = {
        {{J(2017, 10, 22), J(2017, 11, 5)}, u"Toussaint"},
        {{J(2017, 10, 23), J(2017, 10, 30)}, u"Une semaine"},
        // Both shorter entries lie inside; only the week is long enough, and it comes last.
        {{J(2017, 10, 23), J(2017, 11, 4)}, u"Une semaine"},
        {{J(2017, 10, 20), J(2017, 11, 10)}, u"Toussaint"},
        {{J(2017, 10, 24), J(2017, 10, 26)}, u"Deux jours"},
        {{J(2017, 12, 1), J(2017, 12, 2)}, u""},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TUtilitaireTableauVacancesScolaires::GetLibelleDePeriode(tableau, c.periode),
                  QString::fromUtf16(c.libelle))
            << c.periode.DateDebut;
}

TEST(VacancesScolaires, DatesParDefaut) {
    // The clock is not passed to the calls: while this object exists it sets the current date, so
    // it must outlive them. The fraction 0.4 is a time of day, which must not disturb the choice
    // of year.
    const THorlogeDateTest horloge(J(2017, 3, 10) + 0.4);
    const auto information = Creer<TInformationApplicationTest>();
    TDateTime premiere = 0, derniere = 0;
    bool ok = true;
    DatesAnneeScolaireParDefaut(TPtr<IInformationApplication>(information.get()), Fichier(),
                                premiere, derniere, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(premiere, J(2017, 9, 4));
    EXPECT_EQ(derniere, J(2018, 7, 7));
    // The country changes on the object already in use. For Italy the calendar is not applied and
    // ok becomes false, but the dates are still filled: 1 September 2017 and 363 days later, 30
    // August 2018.
    information->FPays = ITALIE;
    DatesAnneeScolaireParDefaut(TPtr<IInformationApplication>(information.get()), Fichier(),
                                premiere, derniere, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(premiere, J(2017, 9, 1));
    EXPECT_EQ(derniere, J(2017, 9, 1) + 363);
    // Without application information the country is unknown, and the result is again marked as a
    // fallback.
    DatesAnneeScolaireParDefaut(nullptr, Fichier(), premiere, derniere, ok);
    EXPECT_FALSE(ok);
}
