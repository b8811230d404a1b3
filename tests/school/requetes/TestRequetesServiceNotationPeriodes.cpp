/*
 * Checks how services behave over marking periods: the settings read for a period, whether it is
 * active or closed, which homework passes a period filter and which period is offered by default.
 * Settings are stored per service and period, while closures are stored per class and period, so a
 * service's state combines both. A class part such as EspA takes its settings from its father EspG
 * but its closures from its own class. The clock is replaced where closing times are tested,
 * because a dated closure takes effect only after a delay.
 */
#include "school/requetes/RequetesServiceNotation.h"

#include "school/requetes/ServicesEleveEssai.h"

#include "school/HorlogeEssai.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/etablissement/Coefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/types/GenreNotation.h"
#include "school/types/TypesBrevet.h"

#include <gtest/gtest.h>

namespace {

// Adds to the shared school a builder for period filters and a shortcut that closes the marks of a
// class for a period.
struct TPeriodesDeServiceEssai : TServicesEleveEssai {
    static TypeFiltrePeriodeNotation Filtre(uint8_t AGenre, uint32_t APeriode = 0) {
        TypeFiltrePeriodeNotation f;
        f.Genre = AGenre;
        f.NumeroPeriode = APeriode;
        return f;
    }
    // Only the marks are closed, not the appreciations. A date of 0 means closed without a date,
    // which takes effect at once.
    void Cloturer(uint32_t AClasse, uint32_t APeriode, TDateTime ADate) {
        Ligne(AClasse, APeriode, [&](TypeRelationPeriodeNotationClasse &r) {
            r.NoteCloturee = true;
            r.DateNoteCloture = ADate;
        });
    }
};

TEST_F(TPeriodesDeServiceEssai, ReglagesDesPartsDeClasse) {
    TypeRelationPeriodeNotationService r;
    Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
    // The row is attached to the father only. EspA and EspB have none of their own, so whatever
    // they return below was read from EspG.
    r.NumeroService = EspG;
    r.NumeroPeriodeNotation = T1;
    r.UniquementNotesSupA10 = true;
    r.CoefficientNoteHaute = 2;
    r.Arrondi = DemiPointSuperieur;
    Base->XiRelationPeriodeNotationService->Creer(r);
    Reglage(T2, EspG, false);

    // Left unset on purpose: the query fills all of them, even when it returns false for want of a
    // row.
    bool sup10, parSousMatiere;
    TypeCoefficient service, haute, basse;
    TypeArrondi arrondi;
    // A class part reads its group service's settings.
    EXPECT_TRUE(R->ParametresDuServiceSurPeriode(EspA, Filtre(2, T1), sup10, parSousMatiere,
                                                 service, haute, basse, arrondi));
    EXPECT_TRUE(sup10);
    EXPECT_EQ(haute, 2.0);
    EXPECT_EQ(arrondi, DemiPointSuperieur);
    // Without a setting row: the neutral values.
    EXPECT_FALSE(R->ParametresDuServiceSurPeriode(MathsA, Filtre(2, T1), sup10, parSousMatiere,
                                                  service, haute, basse, arrondi));
    EXPECT_FALSE(sup10 || parSousMatiere);
    EXPECT_EQ(service, 1.0);
    EXPECT_EQ(haute, 1.0);
    EXPECT_EQ(basse, 1.0);
    EXPECT_EQ(arrondi, PasDArrondi);
    // A filter of kind 0 designates no single period, so no row is returned even though T1 is
    // given and has one.
    EXPECT_EQ(R->RelationDuServiceSurPeriode(Filtre(0, T1), EspA), 0u);
    EXPECT_EQ(R->CoefficientNoteHauteSurPeriode(Filtre(4, T1), EspB), 2.0);

    // Here a missing row means inactive, as T3 shows for EspA, while period 0 is accepted without
    // looking for a row.
    const struct {
        const char *cas;
        uint32_t periode, service;
        bool attendu;
    } actives[] = {
        {"période 0", 0, MathsA, true},
        {"part: celle du père", T1, EspA, true},
        {"part: inactive chez le père", T2, EspA, false},
        {"sans réglage", T3, EspA, false},
    };
    for (const auto &c : actives)
        EXPECT_EQ(R->EstPeriodeActiveDuService(c.periode, c.service), c.attendu) << c.cas;
    // Without a setting row a service counts as active in a given period.
    EXPECT_TRUE(R->EstServiceActifSurPeriode(MathsA, Filtre(4, T1)));
    EXPECT_FALSE(R->EstServiceActifSurPeriode(EspB, Filtre(4, T2)));
    // Kind 1 names no period and asks for at least one active. EspB has T1 through its father,
    // MathsA has no row at all, and an unknown service is let through.
    EXPECT_TRUE(R->EstServiceActifSurPeriode(EspB, Filtre(1)));
    EXPECT_FALSE(R->EstServiceActifSurPeriode(MathsA, Filtre(1)));
    EXPECT_TRUE(R->EstServiceActifSurPeriode(999, Filtre(1)));
    // T1 is active and T2 has a row marked inactive, which leaves one.
    EXPECT_EQ(R->NombrePeriodesOfficiellesActivesDuService(EspA), 1);
}

TEST_F(TPeriodesDeServiceEssai, Clotures) {
    Reglage(T1, MathsA);
    Reglage(T2, MathsA);
    Reglage(T1, EspG);
    const TDateTime jour = J(2018, 9, 12) + 0.5;
    Cloturer(A, T1, jour);
    Cloturer(B, T1, 0);
    // The closure is at noon on the 12th and the clock reads 6:00 on the 13th. The date has
    // changed but only 0.75 day has passed, so the marks are still open; at 1.01 days, further
    // down, they are closed.
    THorlogeEssai horloge(jour + 0.75);
    // Closed today: not yet; without date: at once.
    EXPECT_FALSE(R->EstNotationCloturee(T1, MathsA, false));
    // The last argument skips the test that the period is active for the service. MathsB has no
    // row for T1, so the same call with false is refused.
    EXPECT_TRUE(R->EstNotationCloturee(T1, MathsB, true));
    EXPECT_FALSE(R->EstNotationCloturee(T1, MathsB, false)); // inactive for it
    EXPECT_TRUE(R->EstNotationCloturee(T1, EspG, false));    // through its part in 6B
    horloge.Regler(jour + 1.01);
    EXPECT_TRUE(R->EstNotationCloturee(T1, MathsA, false));
    EXPECT_FALSE(R->EstAppreciationCloturee(T1, MathsA, false));
    // Closed marks are enough for the period to count as closed, even with the appreciations still
    // open.
    EXPECT_TRUE(R->EstPeriodeCloturee(T1, MathsA, false));

    const uint32_t verrouille = Devoir(MathsA, J(2018, 9, 5), true);
    Lien(verrouille, MathsA, T1);
    const uint32_t ouvert = Devoir(MathsA, J(2018, 9, 12));
    Lien(ouvert, MathsA, T2);
    const uint32_t fermeEnSecondaire = Devoir(MathsA, J(2018, 9, 12));
    Lien(fermeEnSecondaire, MathsA, T2, T1);
    // The clock still stands past the closure of T1. Locked homework in T1 gives 3, unlocked
    // homework in T2 gives 0, and unlocked homework with T1 only as its secondary period gives 2.
    EXPECT_EQ(R->EtatVerrouillageDevoir(verrouille), 3);
    EXPECT_EQ(R->EtatVerrouillageDevoir(ouvert), 0);
    EXPECT_EQ(R->EtatVerrouillageDevoir(fermeEnSecondaire), 2);
    EXPECT_EQ(R->EtatVerrouillageDevoir(999), 0);
    EXPECT_TRUE(R->EstDevoirModifiable(ouvert));
    // MathsA has rows for T1 and T2, and T1 is closed, so one remains.
    EXPECT_EQ(R->RelationsPeriodesNonClotureesDuService(MathsA).size(), 1);
}

TEST_F(TPeriodesDeServiceEssai, DevoirDansFiltre) {
    const uint32_t devoir = Devoir(MathsA, J(2018, 9, 12));
    // T1 is the main period and T2 the secondary one, so the filters can match through either.
    Lien(devoir, MathsA, T1, T2);
    TypeFiltrePeriodeNotation trimestre2 = Filtre(2, T2);
    // Kind 2 filters are given the description of the period as well as its number, here and for
    // the semester.
    trimestre2.InfosPeriodeNotation = P.Get(T2)->InfosPeriodeNotation;
    TypeFiltrePeriodeNotation semestre = Filtre(2, S1);
    semestre.InfosPeriodeNotation = P.Get(S1)->InfosPeriodeNotation;
    TypeFiltrePeriodeNotation dates = Filtre(3), datesAvant = Filtre(3);
    // Both bounds are the day of the homework itself, which tests that they are included; the
    // other range stops one day earlier.
    dates.DateDebut = dates.DateFin = J(2018, 9, 12);
    datesAvant.DateDebut = Debut;
    datesAvant.DateFin = J(2018, 9, 11);
    const struct {
        const char *cas;
        TypeFiltrePeriodeNotation filtre;
        bool attendu;
    } cas[] = {
        {"aucun filtre", Filtre(0), true},
        {"période notée", Filtre(1), true},
        {"même trimestre en secondaire", trimestre2, true},
        {"autre genre", semestre, false},
        {"dates, bornes comprises", dates, true},
        {"dates avant", datesAvant, false},
        {"genre 4, période principale", Filtre(4, T1), true},
        {"genre 4, période secondaire", Filtre(4, T2), true},
        {"genre 4, autre période", Filtre(4, T3), false},
        {"genre inconnu", Filtre(9, T1), false},
    };
    for (const auto &c : cas) {
        // Every row must give the same answer for both values of the last flag.
        EXPECT_EQ(R->EstDevoirDansFiltre(devoir, c.filtre, 0, false, false), c.attendu) << c.cas;
        EXPECT_EQ(R->EstDevoirDansFiltre(devoir, c.filtre, 0, false, true), c.attendu) << c.cas;
    }
    // With classes and pupils: the link's class must be the one given and have pupils.
    EXPECT_TRUE(R->EstDevoirDansFiltre(devoir, Filtre(0), A, true, false));
    EXPECT_FALSE(R->EstDevoirDansFiltre(devoir, Filtre(0), B, true, false));
}

TEST_F(TPeriodesDeServiceEssai, PeriodeParDefaut) {
    Notation(A, TypeGenreNotation::Trimestrielle);
    for (const uint32_t p : {T1, T2, T3}) Reglage(p, MathsA);
    // S1 is active for the service too, but the class is marked by trimester, so it must never be
    // offered in the table below.
    Reglage(S1, MathsA);
    THorlogeEssai horloge(J(2018, 9, 20));
    // The 12th falls in T2. If T2 is closed the search goes forward to T3; on the 19th, with T3
    // closed, nothing follows and it goes back to T2. A date outside the year takes the first open
    // period, and when all are closed the first one is returned anyway.
    const struct {
        const char *cas;
        TDateTime date;
        std::initializer_list<uint32_t> cloturees;
        uint32_t attendu;
    } cas[] = {
        {"la période du jour", J(2018, 9, 12), {}, T2},
        {"fermée: la suivante", J(2018, 9, 12), {T2}, T3},
        {"fermées: la précédente", J(2018, 9, 19), {T3}, T2},
        {"hors de l'année: la première ouverte", J(2019, 1, 1), {T1}, T2},
        {"toutes fermées", J(2019, 1, 1), {T1, T2, T3}, T1},
    };
    for (const auto &c : cas) {
        // Closures from the previous row would otherwise add up and change the expected period.
        Base->XiRelationPeriodeNotationClasse->Vider();
        for (const uint32_t p : c.cloturees) Cloturer(A, p, 0);
        EXPECT_EQ(R->PeriodeParDefautDuService(A, MathsA, c.date), c.attendu) << c.cas;
    }
    EXPECT_EQ(R->PeriodeParDefautDuService(0, MathsA, Debut), 0u);
    // Without active periods: the first of the class's kind.
    Notation(B, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(R->PeriodeParDefautDuService(B, MathsB, Debut), S1);

    // The last row of the table left all three trimesters closed, so they are reopened before T3
    // alone is closed.
    Base->XiRelationPeriodeNotationClasse->Vider();
    Cloturer(A, T3, 0);
    // The variable goes in as the current choice and comes out as the chosen period.
    uint32_t periode = T2;
    EXPECT_TRUE(R->ChoisirPeriodeDuService(periode, J(2018, 9, 19),
                                           TypeGenreNotation::Trimestrielle, MathsA, false));
    EXPECT_EQ(periode, T2); // T3 is closed, T2 corresponds
    // Going in with 0 makes the call return false, even though T1 and T2 are active and open.
    periode = 0;
    EXPECT_FALSE(R->ChoisirPeriodeDuService(periode, Debut, TypeGenreNotation::Trimestrielle,
                                            MathsA, false));
}

} // namespace
