/*
 * Checks the service that edits the timetable grid: half-board bounds and services, the continuous
 * day, and the first day of the week with the minimum effect date tied to it. A fixture subscribes
 * a counting display to the base, so tests can verify both the stored values and how often
 * displays are told of a change. Most tests prepare the block directly, call the service, then
 * compare the block, the counter or a snapshot of the base. A second fixture adds a dated school
 * year for the first-weekday tests, and two tests call a static calculation without any base.
 */
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresGrille.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

#include "data/transactions/TransactionBase.h"

#include "core/dates/Calendrier.h"
#include "core/services/InvocateurMultiple.h"

namespace {

// Counts what the grid displays are told.
class TAfficheurGrille : public TObjetInterfacable, public INotifieurCSGrille {
    TAV_INTERFACES(TAfficheurGrille, TObjetInterfacable, INotifieurCSGrille)
public:
    // The counters below start at zero, but tests compare them with a value read just before the
    // call, because preparing a case may itself notify.
    TAfficheurGrille() : TObjetInterfacable(true) {}
    void ApresChangementDefinitionGrille() override { ++Definitions; }
    void ApresChangementPlaceDemiJourneeAbsence() override { ++PlacesDemiJournee; }
    int Definitions = 0, PlacesDemiJournee = 0;
};

struct TEssaiGrille : TEssaiParametres {
    TParametresGrille &Bloc = *Base->ParametresGrille;
    TPtr<IServiceParametresGrille> Grille = Service<IServiceParametresGrille>();
    TPtr<TAfficheurGrille> Afficheur = Creer<TAfficheurGrille>();

    // Subscribes through the base's own invoker manager, the channel by which the service's
    // notifications are expected to reach displays. Without this the counters would stay at zero.
    TEssaiGrille() {
        GetInvocateur<INotifieurCSGrille>(*Base->Stockage()->GetGestionnaireInvocateurs())
            ->Abonner(TPtr<IInterface>(Afficheur->CommeInterface()));
    }
    // Writes a service's bounds straight into the block, so a case can start from bounds outside
    // the half-board, such as 13 to 18 in a half-board of 10 to 14.
    void ServiceDP(int32_t AService, uint32_t ADebut, uint32_t AFin) {
        Bloc.SetDebutServiceDemiPension(AService, ADebut);
        Bloc.SetFinServiceDemiPension(AService, AFin);
    }
    std::pair<uint32_t, uint32_t> BornesDP(int32_t AService) {
        return {Bloc.GetDebutServiceDemiPension(AService), Bloc.GetFinServiceDemiPension(AService)};
    }
};

TEST_F(TEssaiGrille, UnChangementDeDemiPensionNotifieUneFois) {
    // Brings the block to 10-14 whatever it held before, so that the second, identical call is
    // known to change nothing.
    Grille->ModifierDemiPensionDebutFin(10, 14);
    const int avant = Afficheur->Definitions;
    Grille->ModifierDemiPensionDebutFin(10, 14);
    EXPECT_EQ(Afficheur->Definitions, avant);
    Grille->ModifierDemiPensionDebutFin(10, 15);
    EXPECT_EQ(Afficheur->Definitions, avant + 1);
    EXPECT_EQ(Bloc.GetFinDemiPension(), 15u);
}

// The services of an inactive half-board from 10 to 14 are brought into it.
TEST_F(TEssaiGrille, RealignementDesServices) {
    // Realignment applies only while the half-board is inactive; the end of this test checks the
    // active case.
    Bloc.SetActivationDemiPension(false);
    // D and F are the half-board's bounds, Avant and Apres those of a service. With 10 to 14, a
    // service at 8-11 has its start raised to 10, one at 13-18 has its end cut to 14, and one at
    // 14-16 becomes 13-14. The empty service 12-12 becomes 10-11, and 11-13 already fits and
    // stays. When the half-board is itself empty, at 10-10, the service becomes 10-10 too.
    const struct {
        uint32_t D, F;
        std::pair<uint32_t, uint32_t> Avant, Apres;
    } cas[] = {
        {10, 14, {12, 12}, {10, 11}}, {10, 14, {8, 11}, {10, 11}},  {10, 14, {13, 18}, {13, 14}},
        {10, 14, {14, 16}, {13, 14}}, {10, 14, {11, 13}, {11, 13}}, {10, 10, {5, 7}, {10, 10}},
    };
    for (const auto &c : cas) {
        // The block gets the same bounds that are then passed to the service, so the half-board
        // itself does not change. The notifications counted are therefore those of the four
        // realigned services, one each.
        Bloc.SetDebutDemiPension(c.D);
        Bloc.SetFinDemiPension(c.F);
        for (int32_t s = 0; s < 4; ++s) ServiceDP(s, c.Avant.first, c.Avant.second);
        const int avant = Afficheur->Definitions;
        Grille->ModifierDemiPensionDebutFinEtMAJServicesDPInactif(c.D, c.F);
        for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(BornesDP(s), c.Apres) << c.Avant.first;
        // A service left alone tells nothing.
        EXPECT_EQ(Afficheur->Definitions - avant, c.Avant == c.Apres ? 0 : 4) << c.Avant.first;
    }

    // With the half-board active, the same 12-12 that became 10-11 above must be left alone.
    Bloc.SetActivationDemiPension(true);
    ServiceDP(0, 12, 12);
    Grille->ModifierDemiPensionDebutFinEtMAJServicesDPInactif(10, 14);
    EXPECT_EQ(BornesDP(0), std::make_pair(12u, 12u));
}

// The first argument is a length of time as a fraction of a day, so 1.0 / 24 is one hour. With 10
// places in the day and 2 in a sequence, 55 minutes and one hour both give place 5. With half an
// hour and only 6 places the result is 4, which leaves exactly one sequence of 2 before the end of
// the day.
TEST(DemiPensionApresJourneeContinue, QuatreHeuresArrondiesALaPlace) {
    const double heure = 1.0 / 24;
    EXPECT_EQ(
        TServiceParametresGrille::DebutDemiPensionApresJourneeContinue(55 * heure / 60, 10, 2), 5u);
    EXPECT_EQ(TServiceParametresGrille::DebutDemiPensionApresJourneeContinue(heure, 10, 2), 5u);
    EXPECT_EQ(TServiceParametresGrille::DebutDemiPensionApresJourneeContinue(heure / 2, 6, 2), 4u);
}

TEST_F(TEssaiGrille, LaFinDeLaJourneeContinueVideLaDemiPension) {
    // Continuous day, active half-board and a headcount of 30 on one service give the call
    // something to clear in each respect.
    Bloc.SetJourneeContinue(true);
    Bloc.SetActivationDemiPension(true);
    Bloc.SetEffectifServiceDemiPension(2, 30);
    const int avant = Afficheur->Definitions;
    Grille->ModifierJourneeContinue(false, false, false);
    EXPECT_FALSE(Bloc.GetJourneeContinue());
    EXPECT_FALSE(Bloc.GetActivationDemiPension());
    EXPECT_FALSE(Bloc.GetActivationRepartitionDemiPension());
    // The new start is read back rather than assumed. The half-board must then span one sequence
    // from it, and each service one place, from D to D + 1.
    const uint32_t D = Bloc.GetDebutDemiPension();
    EXPECT_EQ(Bloc.GetFinDemiPension(), D + Bloc.GetPlacesParSequence());
    for (int32_t s = 0; s < 4; ++s) {
        EXPECT_EQ(BornesDP(s), std::make_pair(D, D + 1));
        EXPECT_EQ(Bloc.GetEffectifServiceDemiPension(s), 0u);
    }
    // The call rewrites the flags, the bounds and the four services, yet displays must be told
    // once and not once per value.
    EXPECT_EQ(Afficheur->Definitions, avant + 1);
    // The value already stored and no other flag: nothing changes, nothing told.
    Grille->ModifierJourneeContinue(false, false, false);
    EXPECT_EQ(Afficheur->Definitions, avant + 1);
}

// A day shorter than a sequence has no half-board place to start from.
TEST(DemiPensionApresJourneeContinue, JourPlusCourtQuUneSequenceRefuse) {
    // A day of 2 places cannot hold a sequence of 4. The second call has enough places but a
    // length of zero, which is refused as well.
    EXPECT_THROW(TServiceParametresGrille::DebutDemiPensionApresJourneeContinue(1.0 / 48, 2, 4),
                 EArgumentInvalide);
    EXPECT_THROW(TServiceParametresGrille::DebutDemiPensionApresJourneeContinue(0, 10, 2),
                 EArgumentInvalide);
}

// A half-board service beyond the fourth is refused before anything changes.
TEST_F(TEssaiGrille, RefusSansRienChanger) {
    const TInstantaneBase avant = Instantane();
    // Services are numbered 0 to 3, so 4 is the first number out of range. Each of the three
    // writers must check it by itself.
    EXPECT_THROW(Grille->ModifierDemiPensionServiceActif(4, true), EArgumentInvalide);
    EXPECT_THROW(Grille->ModifierDemiPensionServiceDebutFin(7, 1, 2), EArgumentInvalide);
    EXPECT_THROW(Grille->ModifierDemiPensionServiceEffectif(4, 3), EArgumentInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // A starting number past the last service is accepted here, unlike in the three calls above:
    // there is simply no service to switch off.
    Grille->MettreDemiPensionServicesInactifFrom(9);
    for (int32_t s = 0; s < 4; ++s) Bloc.SetServiceDemiPensionActif(s, true);
    // The number given is included: 2 and 3 are switched off, 0 and 1 keep their state.
    Grille->MettreDemiPensionServicesInactifFrom(2);
    EXPECT_TRUE(Bloc.GetServiceDemiPensionActif(0));
    EXPECT_TRUE(Bloc.GetServiceDemiPensionActif(1));
    EXPECT_FALSE(Bloc.GetServiceDemiPensionActif(2));
    EXPECT_FALSE(Bloc.GetServiceDemiPensionActif(3));
}

} // namespace

namespace {

// A year from Wednesday 1 September 2021: its Monday is 30 August.
struct TEssaiPremierJour : TEssaiGrille {
    TParametresConfiguration &Configuration = *Base->ParametresConfiguration;
    static double J(int AAnnee, int AMois, int AJour) {
        return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
    }
    // The weekly cycle is what makes the effect date follow the first weekday. Starting from
    // weekday 4 makes the later request for weekday 2 a real change.
    TEssaiPremierJour() {
        Base->ParametresAnnee->SetPremiereDate(J(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(J(2022, 7, 1));
        Bloc.SetGrillesTavEnCycle(TMG_CycleHebdomadaire);
        Bloc.SetPremierJourSemaine(4);
        Configuration.SetDateEffetFixe(true);
    }
};

TEST_F(TEssaiPremierJour, LaDateDEffetMinimumRecule) {
    // Weekday 2 is Monday: Wednesday 15 September 2021 goes back to Monday 13. Friday 20 August
    // would go back to the 16th, before the first week's Monday, 30 August, so the date becomes -1
    // and is no longer fixed. The value -2 is not treated as a date and passes through unchanged.
    const struct {
        double Minimum;
        uint32_t Jour;
        double Attendue;
        bool FixeAttendu;
    } cas[] = {
        {J(2021, 9, 15), 2, J(2021, 9, 13), true}, // back to its Monday
        {J(2021, 9, 13), 2, J(2021, 9, 13), true}, // already one
        {-2, 2, -2, true},                         // a special value stays
        {J(2021, 8, 20), 2, -1, false},            // before the year's first week
    };
    for (const auto &c : cas) {
        // Set again for each case, because the previous one left weekday 2 behind and may have
        // cleared the fixed flag.
        Bloc.SetPremierJourSemaine(4);
        Configuration.SetDateEffetMinimum(c.Minimum);
        Configuration.SetDateEffetFixe(true);
        Grille->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(
            TypeDateEffet::MakeAnnuelAction, c.Jour);
        EXPECT_EQ(Bloc.GetPremierJourSemaine(), c.Jour);
        EXPECT_EQ(Configuration.GetDateEffetMinimum(), c.Attendue) << c.Minimum;
        EXPECT_EQ(Configuration.GetDateEffetFixe(), c.FixeAttendu) << c.Minimum;
    }
}

// Outside the weekly cycle the first weekday still changes, but the minimum date stays on
// Wednesday the 15th instead of moving back to Monday.
TEST_F(TEssaiPremierJour, GrilleEnCyclesSansDateDEffet) {
    Bloc.SetGrillesTavEnCycle(TMG_CycleSansFeries);
    Configuration.SetDateEffetMinimum(J(2021, 9, 15));
    Grille->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(
        TypeDateEffet::MakeAnnuelAction, 2);
    EXPECT_EQ(Bloc.GetPremierJourSemaine(), 2u);
    EXPECT_EQ(Configuration.GetDateEffetMinimum(), J(2021, 9, 15));
}

// No weekday 0 or 8 exists to step back to.
TEST_F(TEssaiPremierJour, JourHorsSemaineRefuse) {
    Configuration.SetDateEffetMinimum(J(2021, 9, 15));
    // The two values just outside the valid range of 1 to 7.
    for (const uint32_t jour : {0u, 8u}) {
        const TInstantaneBase avant = Instantane();
        EXPECT_THROW(Grille->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(
                         TypeDateEffet::MakeAnnuelAction, jour),
                     EArgumentInvalide)
            << jour;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << jour;
    }
}

} // namespace
