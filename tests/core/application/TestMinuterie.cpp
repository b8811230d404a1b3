#include "core/application/Minuterie.h"

#include "core/application/PompeTest.h"
#include "core/application/ServiceOrlek.h"

#include <gtest/gtest.h>

namespace {

class Minuterie : public ::testing::Test {
protected:
    void TearDown() override { TServicesApplication::Finaliser(); }
    // The idle processing that precedes a wait.
    static void Inactivite() { TServicesApplication::Invoquer(dsiIdle); }

    THorlogeTest FHorloge{1000};
};

TEST_F(Minuterie, DeclencheeAChaqueIntervalle) {
    int appels = 0;
    TMinuterie m([&] { ++appels; });
    m.SetIntervalle(100);
    Inactivite();
    EXPECT_EQ(appels, 0); // switched off
    m.SetActif(true);
    const struct {
        uint32_t avance;
        int appels;
    } pas[] = {{99, 0}, {1, 1}, {50, 1}, {50, 2}, {250, 3}};
    for (const auto &p : pas) {
        THorlogeTest::Avancer(p.avance);
        Inactivite();
        EXPECT_EQ(appels, p.appels);
    }
    // A new interval counts from now.
    THorlogeTest::Avancer(90);
    m.SetIntervalle(100);
    THorlogeTest::Avancer(90);
    Inactivite();
    EXPECT_EQ(appels, 3);
    THorlogeTest::Avancer(10);
    Inactivite();
    EXPECT_EQ(appels, 4);
    // Switched on again while on: the count goes on.
    THorlogeTest::Avancer(60);
    m.SetActif(true);
    THorlogeTest::Avancer(40);
    Inactivite();
    EXPECT_EQ(appels, 5);
    m.SetActif(false);
    THorlogeTest::Avancer(1000);
    Inactivite();
    EXPECT_EQ(appels, 5);
    // An interval of 0 never fires.
    m.SetIntervalle(0);
    m.SetActif(true);
    THorlogeTest::Avancer(1000);
    Inactivite();
    EXPECT_EQ(appels, 5);
}

TEST_F(Minuterie, UnGestionnaireQuiAttendNeSeRelancePas) {
    QStringList journal;
    TMinuterie autre([&] { journal << QStringLiteral("autre"); });
    TMinuterie m;
    m.SetSurDeclenchement([&] {
        journal << QStringLiteral("m");
        // A wait inside the handler: the idle processing runs again.
        THorlogeTest::Avancer(100);
        Inactivite();
    });
    m.SetIntervalle(10);
    autre.SetIntervalle(10);
    m.SetActif(true);
    autre.SetActif(true);
    THorlogeTest::Avancer(10);
    Inactivite();
    // The other timer fired meanwhile; the one whose handler runs did not, though due.
    EXPECT_EQ(journal, QStringList({"m", "autre"}));
}

TEST_F(Minuterie, UnGestionnaireQuiAttendLaisseLaBoucleAttendre) {
    TPompeTest pompe;
    pompe.DefinirGestionnaireInactivite(
        [](bool &ATermine) { ATermine = TServicesApplication::Invoquer(dsiIdle) && ATermine; });
    TMinuterie lente;
    lente.SetIntervalle(10);
    lente.SetSurDeclenchement([&] {
        // A wait of the handler, the timer due again meanwhile: the wait is not cut short.
        THorlogeTest::Avancer(50);
        pompe.Journal.clear();
        pompe.TraiterMessage();
    });
    lente.SetActif(true);
    THorlogeTest::Avancer(10);
    Inactivite();
    EXPECT_EQ(pompe.Journal, QStringList({"minuterie 60000", "attente", "minuterie 0"}));
}

TEST_F(Minuterie, UnGestionnairePeutDetruireSaMinuterie) {
    auto m = std::make_unique<TMinuterie>();
    int appels = 0;
    m->SetSurDeclenchement([&] {
        ++appels;
        m.reset();
    });
    m->SetIntervalle(10);
    m->SetActif(true);
    THorlogeTest::Avancer(10);
    Inactivite();
    THorlogeTest::Avancer(10);
    Inactivite();
    EXPECT_EQ(appels, 1);
    EXPECT_FALSE(m);
}

TEST_F(Minuterie, LAttenteDeLaBoucleEstRaccourcie) {
    TPompeTest pompe;
    pompe.DefinirGestionnaireInactivite(
        [](bool &ATermine) { ATermine = TServicesApplication::Invoquer(dsiIdle) && ATermine; });
    int appels = 0;
    uint32_t heure = 0;
    TMinuterie m([&] {
        ++appels;
        heure = CompteurTicks();
    });
    m.SetIntervalle(250);
    m.SetActif(true);
    // Each turn: the idle processing asks the wait to end when the timer is due.
    for (int i = 0; i < 4 && appels == 0; ++i) pompe.TraiterMessage();
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(heure, 1250u);
    EXPECT_EQ(pompe.Journal.mid(0, 4),
              QStringList({"minuterie 250", "attente", "minuterie 0", "tic"}));
}

TEST_F(Minuterie, DemandeDeReveil) {
    TPompeTest pompe;
    // The earliest request holds; the next wait consumes it.
    pompe.DemanderReveil(800);
    pompe.DemanderReveil(500);
    pompe.DemanderReveil(900);
    pompe.TraiterMessage();
    EXPECT_EQ(pompe.Journal, QStringList({"minuterie 500", "attente", "minuterie 0"}));
    EXPECT_EQ(CompteurTicks(), 1500u);
    // A wake-up timer already shorter is kept as it is.
    pompe.Journal.clear();
    pompe.TraiterMessage(); // the tic
    pompe.DefinirIntervalleMinuterie(300);
    pompe.DemanderReveil(500);
    pompe.TraiterMessage();
    EXPECT_EQ(pompe.Journal, QStringList({"tic", "minuterie 300", "attente"}));
    // A delay already over: no wait at all.
    pompe.Journal.clear();
    pompe.TraiterMessage(); // the tic
    pompe.DemanderReveil(0);
    pompe.TraiterMessage();
    EXPECT_EQ(pompe.Journal, QStringList({"tic"}));
}

} // namespace
