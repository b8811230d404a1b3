#include "school/requetes/RequetesPlaces.h"

#include "school/calendrier/DateDeJourCycle.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/PositionPlage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDateTime H(int32_t AHeures, int32_t AMinutes) { return (AHeures * 60 + AMinutes) / 1440.0; }

// One-week cycles, Monday to Friday, ten places a day, the year from Wednesday 1 September:
// DateDebutAnnee is Monday 30 August, year place 20 the first of 1 September.
struct TRequetesPlacesEssai : TAnneeScolaireEssai {
    TRequetesPlaces &Q = *Base->RequetesPlaces;

    uint32_t Ferie(TDateTime ADate) { return TAnneeScolaireEssai::Ferie(ADate, ADate); }
    // Slots of 55 minutes from 08:00, with their labels.
    void Horaires() {
        Base->ParametresGrille->SetDureeSequence(55.0 / 1440);
        for (uint32_t k = 0; k < 10; ++k)
            for (const TypePositionPlage p : {H_Debut, H_Fin}) {
                const TDateTime t = H(8, 0) + (k + (p == H_Fin ? 1 : 0)) * 55.0 / 1440;
                const int32_t minutes = int32_t(std::lround(t * 1440));
                Base->XiLibelleHoraire->Creer(TypeLibelleHoraire{
                    0, k, p, t, QString::asprintf("%02dh%02d", minutes / 60, minutes % 60), true,
                    true});
            }
    }
};

} // namespace

TEST_F(TRequetesPlacesEssai, Conversions) {
    EXPECT_EQ(Q.DateDePlaceAnnuelle(0), J(2021, 8, 30));
    EXPECT_EQ(Q.DateDePlaceAnnuelle(25), J(2021, 9, 1));
    EXPECT_EQ(Q.PremierePlaceAnnuelleDeDate(J(2021, 9, 1) + 0.7), 20);
    EXPECT_EQ(Q.PremierePlaceAnnuelleDeDate(J(2021, 8, 29)), -10);
    EXPECT_EQ(Q.DernierePlaceAnnuelleDeDate(J(2021, 8, 29)), -1);
    // Weekly place 23 in week 2: day 2, Wednesday 8 September, slot 3.
    EXPECT_EQ(Q.DateDePlace(23, 2), J(2021, 9, 8));
    EXPECT_EQ(Q.PlaceAnnuelleDePlace(23, 2), 93);
    EXPECT_EQ(Q.JourDeSemaineDePlace(23, 2), 2);
    EXPECT_EQ(Q.JourDeSemaineDeJourCycle(4, 2), 4);
    int32_t a = 0, m = 0, j = 0;
    Q.DecoderDateDePlace(23, 2, a, m, j);
    EXPECT_EQ(a * 10000 + m * 100 + j, 20210908);

    int32_t semaine = 0;
    bool trouve = true;
    EXPECT_EQ(Q.PlaceCycleDePlaceAnnuelle(93, semaine, trouve), 23);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(semaine, 2);
    // A Saturday: no place of the weekly grid, the Saturday's week.
    EXPECT_EQ(Q.PlaceCycleDePlaceAnnuelle(53, semaine, trouve), 50);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(semaine, 1);
    EXPECT_TRUE(Q.DomaineDePlaceAnnuelle(53).EstVide());
    EXPECT_EQ(Q.DomaineDePlaceAnnuelle(93), TypeDomaine::FromArray({2}));

    EXPECT_EQ(Q.PremierePlaceAnnuelleDeSemaine(2), 70);
    EXPECT_EQ(Q.DernierePlaceAnnuelleDeSemaine(2), 139);
    EXPECT_EQ(Q.NombrePlacesSemaine(2), 70);
    EXPECT_EQ(Q.SemaineDePlaceAnnuelle(139), 2);
    EXPECT_EQ(Q.DomaineDePlacesAnnuelles(93, 150), TypeDomaine::FromArray({2, 3}));
    EXPECT_TRUE(Q.DomaineDePlacesAnnuelles(150, 93).EstVide());

    int32_t p1 = 0, p2 = 0, w1 = 0, w2 = 0;
    EXPECT_TRUE(Q.BornesPlacesDePlacesAnnuelles(45, 75, p1, p2, w1, w2));
    EXPECT_EQ(p1, 45); // Friday 3 September, slot 5
    EXPECT_EQ(p2, 5);  // Monday 6 September, slot 5
    EXPECT_EQ(w1 * 100 + w2, 102);
    EXPECT_FALSE(Q.BornesPlacesDePlacesAnnuelles(50, 69, p1, p2, w1, w2));

    TypeDomaine d = TypeDomaine::FromArray({3, 5});
    EXPECT_EQ(Q.DateDansDomaine(J(2021, 9, 15), d), J(2021, 9, 15));
    EXPECT_EQ(Q.DateDansDomaine(J(2021, 9, 1), d), J(2021, 9, 13));
    EXPECT_EQ(Q.DateDansDomaine(J(2021, 10, 5), d), J(2021, 10, 3));
    EXPECT_EQ(Q.DateDansDomaine(J(2021, 10, 1), TypeDomaine()), J(2021, 10, 1));
}

TEST_F(TRequetesPlacesEssai, PlacesOuvertes) {
    Base->ParametresGrille->SetPlaceDemiJourneeAbsence(5);
    Base->XiJourDeCycle->Creer(
        TypeJourDeCycle{0, 2, false, TypeSetDemiJournee{TypeDemiJournee::ApresMidi}, false, {}});
    Ferie(J(2021, 9, 9));
    EXPECT_EQ(Q.DemiJourneeDePlace(24), TypeDemiJournee::Matin);
    EXPECT_EQ(Q.DemiJourneeDePlaceAnnuelle(26), TypeDemiJournee::ApresMidi);
    EXPECT_EQ(Q.DebutDemiJourneeDePlaceAnnuelle(28), 25);
    EXPECT_EQ(Q.DebutDemiJourneeDePlaceAnnuelle(22), 20);
    EXPECT_TRUE(Q.EstDemiJourneeLibreDePlace(27));
    EXPECT_FALSE(Q.EstDemiJourneeLibreDePlace(24));
    EXPECT_TRUE(Q.EstDemiJourneeLibreDePlaceAnnuelle(27)); // Wednesday 1 September afternoon
    EXPECT_TRUE(Q.EstPlaceAnnuelleEnDemiJourneeLibre(27));
    EXPECT_FALSE(Q.EstPlaceAnnuelleOuvrable(27, true));
    EXPECT_TRUE(Q.EstPlaceAnnuelleOuvrable(27, false));
    EXPECT_FALSE(Q.EstPlaceAnnuelleDeCycle(15)); // Tuesday 31 August, before the year
    EXPECT_TRUE(Q.EstPlaceAnnuelleDeCycle(100)); // Thursday 9 September, a holiday
    EXPECT_FALSE(Q.EstPlaceAnnuelleOuvree(100));
    EXPECT_EQ(Q.NombrePlacesAnnuellesOuvrables(0, 69), 30);
    EXPECT_EQ(Q.NombrePlacesAnnuellesOuvrables(0, 69, true), 25);
    EXPECT_EQ(Q.NombrePlacesAnnuellesOuvrables(69, 0), 0);

    Base->ParametresGrille->SetDebutDemiPension(4);
    Base->ParametresGrille->SetFinDemiPension(6);
    EXPECT_TRUE(Q.EstPlaceLibreParDemiJournee(26));
    EXPECT_FALSE(Q.EstPlaceLibreParDemiJournee(25)); // the half-board hours
    EXPECT_FALSE(Q.EstPlaceLibreParDemiJournee(21));
}

TEST_F(TRequetesPlacesEssai, Recherches) {
    Ferie(J(2021, 9, 8));
    // From the last place of Friday 3 September: the first place of Monday.
    EXPECT_EQ(Q.PlaceAnnuelleSuivante(49, false, true), 70);
    EXPECT_EQ(Q.PlaceAnnuelleOuvreeSuivante(50), 70);
    EXPECT_EQ(Q.PlaceAnnuelleOuvreeSuivante(45), 45);
    EXPECT_EQ(Q.PlaceAnnuelleOuvreeSuivante(90), 100); // past the Wednesday holiday
    EXPECT_EQ(Q.PlaceAnnuelleDeCycleSuivante(90), 90);
    EXPECT_EQ(Q.PlaceAnnuelleOuvreePrecedente(95), 89);
    EXPECT_EQ(Q.PlaceAnnuelleDeCyclePrecedente(65), 49);
    // At the year's end the bound answers.
    const int32_t fin = Q.DernierePlaceAnnuelleDeDate(J(2022, 7, 1));
    EXPECT_EQ(Q.PlaceAnnuelleOuvreeSuivante(fin + 1), fin);

    // Without exclusion the lower bound is the last place of the year's first day: from
    // Thursday 2 September slot 0 with the first day a holiday, the search goes below it
    // and answers the last place of Tuesday 31 August, before the year.
    Ferie(J(2021, 9, 1));
    EXPECT_EQ(Q.PlaceAnnuellePrecedente(30, false, true), 19);
    // A place of the first day whose previous place passes is answered as it is.
    EXPECT_EQ(Q.PlaceAnnuellePrecedente(25, false, false), 24);
}

TEST_F(TRequetesPlacesEssai, RechercheSansProgres) {
    // A day of a cycle that is a public holiday, open places asked without asking for an
    // open day: the search goes on rather than turning forever.
    Ferie(J(2021, 9, 6));
    EXPECT_EQ(Q.PlaceAnnuelleSuivante(69, true, false), 80);
    EXPECT_EQ(Q.PlaceAnnuellePrecedente(80, true, false), 49);
}

TEST_F(TRequetesPlacesEssai, PlaceAnnuelleDePlaceDUnJourSaute) {
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleAvecferies);
    Base->ParametresGrille->SetJoursOuvresParCycle(5);
    const uint32_t jour = Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 3, false, {}, false, {}});
    Base->XiDateDeJourCycle->Creer(TypeDateDeJourCycle{0, jour, J(2021, 9, 14), false});
    Invalider();
    ASSERT_EQ(Q.DateDePlace(12, 3), 0.0);
    // The null date's distance to DateDebutAnnee, taken positive: far beyond the year.
    EXPECT_EQ(Q.PlaceAnnuelleDePlace(12, 3), int32_t(J(2021, 8, 30)) * 10 + 2);
}

TEST_F(TRequetesPlacesEssai, Heures) {
    Horaires();
    bool hors = false;
    EXPECT_EQ(Q.PlaceDeHeure(H(7, 0), hors), 0);
    EXPECT_TRUE(hors);
    EXPECT_EQ(Q.PlaceDeHeure(H(20, 0), hors), 9);
    EXPECT_TRUE(hors);
    EXPECT_EQ(Q.PlaceDeHeure(H(9, 0), hors), 1);
    EXPECT_FALSE(hors);
    EXPECT_EQ(Q.PlaceDeHeure(J(2021, 9, 1) + H(8, 55), hors), 1);
    EXPECT_EQ(Q.PlaceDeHeure(H(8, 54) + 59.9 / 86400, hors), 0); // fractions of a second drop
    EXPECT_EQ(Q.PlaceAnnuelleDeDateHeure(J(2021, 9, 1) + H(9, 0)), 21);

    const TDateTime neuf = J(2021, 9, 1) + H(9, 0);
    EXPECT_EQ(Q.PlaceAnnuelleDeDateHeureArrondie(neuf, true, hors), 21);
    EXPECT_EQ(Q.PlaceAnnuelleDeDateHeureArrondie(neuf, false, hors), 22);
    EXPECT_FALSE(hors);
    EXPECT_EQ(Q.PlaceAnnuelleDeDateHeureArrondie(J(2021, 9, 1) + H(8, 0), false, hors), 20);
    EXPECT_EQ(Q.PlaceAnnuelleDeDateHeureArrondie(J(2021, 9, 1) + H(18, 0), false, hors), 20);
    EXPECT_TRUE(hors);
    EXPECT_EQ(Q.PlaceAnnuelleDeDateHeureArrondie(J(2021, 8, 1) + H(9, 0), false, hors), -290);

    const TypeIntervalDateTime journee = Q.HorairesDeLaJournee();
    EXPECT_NEAR(journee.DateDebut, H(8, 0), 1e-9);
    EXPECT_NEAR(journee.DateFin, H(17, 10), 1e-9);
    EXPECT_NEAR(Q.HeureDePlace(2, false), H(9, 50), 1e-9);
    EXPECT_NEAR(Q.HeureDePlace(9, true), H(17, 10), 1e-9);
    EXPECT_NEAR(Q.HeureDePlace(11, false), H(8, 0), 1e-9);
    EXPECT_NEAR(Q.DateHeureDePlaceAnnuelle(22, false), J(2021, 9, 1) + H(9, 50), 1e-9);
    EXPECT_NEAR(Q.DateHeureDePlaceAnnuelle(22, true), J(2021, 9, 1) + H(10, 45), 1e-9);
    EXPECT_NEAR(Q.DateHeureDePlaceAnnuelleCalculee(29, true), J(2021, 9, 1) + H(17, 10), 1e-9);
    int32_t place = -1;
    Q.PlaceMiJourneeParDefaut(false, place);
    EXPECT_EQ(place, 3); // 10h45, the first slot from ten o'clock
}

TEST_F(TRequetesPlacesEssai, Repas) {
    Horaires();
    Base->ParametresGrille->SetDebutDemiPension(4);
    Base->ParametresGrille->SetFinDemiPension(6);
    Base->ParametresConfiguration->SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir,
                                                                                 H(16, 0));
    // Wednesday 1 September: slots 2 to 4 end one slot inside the window 4 to 5.
    EXPECT_TRUE(Q.PlacesAnnuellesCouvrentRepas(22, 24, RepasMidi, false));
    EXPECT_FALSE(Q.PlacesAnnuellesCouvrentRepas(22, 24, RepasMidi, true));
    EXPECT_TRUE(Q.PlacesAnnuellesCouvrentRepas(22, 26, RepasMidi, true));
    EXPECT_FALSE(Q.PlacesAnnuellesCouvrentRepas(20, 23, RepasMidi, false));
    EXPECT_FALSE(Q.PlacesAnnuellesCouvrentRepas(24, 22, RepasMidi, false));
    // Dinner: the day's last slot, or the meal-time slot (16:00 is in slot 8).
    EXPECT_TRUE(Q.PlacesAnnuellesCouvrentRepas(27, 29, RepasSoir, false));
    EXPECT_TRUE(Q.PlacesAnnuellesCouvrentRepas(28, 28, RepasSoir, false));
    EXPECT_FALSE(Q.PlacesAnnuellesCouvrentRepas(25, 27, RepasSoir, false));
    // A week strictly inside the span.
    EXPECT_TRUE(Q.PlacesAnnuellesCouvrentRepas(49, 140, RepasMidi, true));

    int32_t premiere = -1, derniere = -1;
    Q.PlacesCommunesDemiPension(premiere, derniere);
    EXPECT_EQ(premiere * 100 + derniere, 10);
    Base->ParametresGrille->SetServiceDemiPensionActif(0, true);
    Base->ParametresGrille->SetDebutServiceDemiPension(0, 4);
    Base->ParametresGrille->SetFinServiceDemiPension(0, 6);
    Base->ParametresGrille->SetServiceDemiPensionActif(1, true);
    Base->ParametresGrille->SetDebutServiceDemiPension(1, 5);
    Base->ParametresGrille->SetFinServiceDemiPension(1, 7);
    Q.PlacesCommunesDemiPension(premiere, derniere);
    EXPECT_EQ(premiere * 100 + derniere, 506);

    EXPECT_EQ(Q.DecalerPlaceAnnuelleDansJour(25, 7, false), 30);
    EXPECT_EQ(Q.DecalerPlaceAnnuelleDansJour(25, -7, false), 20);
    EXPECT_EQ(Q.DecalerPlaceAnnuelleDansJour(25, -7, true), 19);
    EXPECT_EQ(Q.DecalerPlaceAnnuelleDansJour(25, 2, false), 27);
}

TEST_F(TRequetesPlacesEssai, SemainesFermeesDePlace) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    // Wednesday of week 5 is 29 September.
    const uint32_t ferie = Ferie(J(2021, 9, 29));
    EXPECT_EQ(Q.SemainesFermeesDePlace(20, semaines), TypeDomaine::FromArray({5}));
    // Monday 30 August is before the year.
    EXPECT_EQ(Q.SemainesFermeesDePlace(3, semaines), TypeDomaine::FromArray({1}));
    // Asked again: the memo's answer, also once the holiday is gone.
    Base->XiJourFerie->Supprimer({ferie});
    EXPECT_EQ(Q.SemainesFermeesDePlace(20, semaines), TypeDomaine::FromArray({5}));
    EXPECT_EQ(Q.SemainesFermeesDePlace(20, TypeDomaine::FromArray({5, 6})),
              TypeDomaine::FromArray({5}));
    Q.OublierSemainesDesPlaces(TypeDomaine::FromArray({5}));
    EXPECT_TRUE(Q.SemainesFermeesDePlace(20, semaines).EstVide());
    const uint32_t encore = Ferie(J(2021, 9, 29));
    EXPECT_EQ(Q.SemainesFermeesDePlace(20, semaines), TypeDomaine::FromArray({5}));
    // The holiday removed and the calendar invalidated: computed anew.
    Base->XiJourFerie->Supprimer({encore});
    Invalider();
    EXPECT_TRUE(Dates.SemainesExamineesParPlace().isEmpty());
    EXPECT_TRUE(Q.SemainesFermeesDePlace(20, semaines).EstVide());
    // A place outside the weekly grid: only the weeks without a working day.
    EXPECT_EQ(Q.SemainesFermeesDePlace(50, TypeDomaine::FromArray({5, 50})),
              TypeDomaine::FromArray({50}));
}

// The holidays of a place: its day off or outside the year, and the weeks without a working
// day, from the same memo.
TEST_F(TRequetesPlacesEssai, DomaineFerieDePlace) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    semaines.AjouterCycle(50);
    const uint32_t ferie = Ferie(J(2021, 9, 29));
    // Wednesday of week 5 a holiday, Monday of week 1 before the year, week 50 past it.
    EXPECT_EQ(Q.DomaineFerieDePlace(20, semaines), TypeDomaine::FromArray({5, 50}));
    EXPECT_EQ(Q.DomaineFerieDePlace(3, semaines), TypeDomaine::FromArray({1, 50}));
    // A week without a working day counts for every place.
    TAnneeScolaireEssai::Ferie(J(2021, 10, 4), J(2021, 10, 8));
    EXPECT_EQ(Q.DomaineFerieDePlace(3, semaines), TypeDomaine::FromArray({1, 6, 50}));
    EXPECT_EQ(Q.DomaineFerieDePlace(20, semaines), TypeDomaine::FromArray({5, 6, 50}));
    // The memo's answer until the weeks are forgotten.
    Base->XiJourFerie->Supprimer({ferie});
    EXPECT_EQ(Q.DomaineFerieDePlace(20, semaines), TypeDomaine::FromArray({5, 6, 50}));
    Q.OublierSemainesDesPlaces(TypeDomaine::FromArray({5}));
    EXPECT_EQ(Q.DomaineFerieDePlace(20, semaines), TypeDomaine::FromArray({6, 50}));
}
