#include "core/application/TachePlanifiee.h"

#include "core/application/HorlogeDateTest.h"
#include "core/application/Minuterie.h"
#include "core/application/ServiceOrlek.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr TDateTime Minute = 1.0 / 1440;
// 2024-05-15 10:00.
const TDateTime Depart = QDateTimeEnDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));

class TTacheTest : public TCustomTachePlanifiee {
public:
    using TCustomTachePlanifiee::TCustomTachePlanifiee;

    QList<TDateTime> Executions;
    std::function<void()> Pendant;

    void Executer() override {
        Executions << Maintenant();
        if (Pendant) Pendant();
    }
};

class TachePlanifiee : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { TServicesApplication::Finaliser(); }
    // Both places where tasks run: the top of the main loop and the idle processing.
    static void Passe() {
        TServicesApplication::Invoquer(dsiBouclePrincApp);
        TServicesApplication::Invoquer(dsiIdle);
    }
    static void Avancer(double AMinutes) { THorlogeTest::Avancer(uint32_t(AMinutes * 60000)); }

    THorlogeTest FTicks{5000};
    THorlogeDateTest FDate{Depart};
    TPtr<TTacheTest> FTache = Creer<TTacheTest>(GetParam());
};

TEST_P(TachePlanifiee, UneFoisAChaqueEcheancePuisReprogrammee) {
    EXPECT_EQ(FTache->AvecMinuterie(), GetParam());
    FTache->SetPeriode(15 * Minute);
    FTache->SetProchaineExecution(Depart + 15 * Minute);
    EXPECT_EQ(FTache->GetDerniereReference(), Depart + 15 * Minute);
    FTache->SetActif(true);
    const struct {
        double avance; // minutes
        qsizetype executions;
        double prochaine; // minutes after the start
    } pas[] = {
        {14, 0, 15},
        {1, 1, 30},
        {0, 1, 30}, // the same moment again: no second run
        {14.5, 1, 30},
        {0.5, 2, 45},
        // Two hours without a pass: one run, and the next on the period's grid past now.
        {120, 3, 165},
    };
    for (const auto &p : pas) {
        SCOPED_TRACE(p.prochaine);
        Avancer(p.avance);
        Passe();
        EXPECT_EQ(FTache->Executions.size(), p.executions);
        EXPECT_NEAR(FTache->GetProchaineExecution(), Depart + p.prochaine * Minute, 1e-9);
    }
    EXPECT_NEAR(FTache->GetDerniereReference(), Depart + 45 * Minute, 1e-9);
    EXPECT_NEAR(FTache->Executions.first(), Depart + 15 * Minute, 1e-9);
}

TEST_P(TachePlanifiee, EteinteElleNeTournePas) {
    FTache->SetPeriode(15 * Minute);
    FTache->SetProchaineExecution(Depart + Minute);
    Avancer(5);
    Passe();
    EXPECT_TRUE(FTache->Executions.isEmpty());
    FTache->SetActif(true);
    FTache->SetActif(false);
    Avancer(60);
    Passe();
    EXPECT_TRUE(FTache->Executions.isEmpty());
    // Switched on after its time: it runs at once (a timer of its own fires a tick later).
    FTache->SetActif(true);
    THorlogeTest::Avancer(1);
    Passe();
    EXPECT_EQ(FTache->Executions.size(), 1);
}

TEST_P(TachePlanifiee, SansPeriodeUneSeuleFois) {
    FTache->SetProchaineExecution(Depart + Minute);
    FTache->SetActif(true);
    Avancer(1);
    Passe();
    Avancer(60);
    Passe();
    EXPECT_EQ(FTache->Executions.size(), 1);
    // A new next run arms it again.
    FTache->SetProchaineExecution(Depart + 62 * Minute);
    Avancer(1);
    Passe();
    EXPECT_EQ(FTache->Executions.size(), 2);
}

TEST_P(TachePlanifiee, UneProchaineExecutionQuiNEstPasUneDate) {
    FTache->SetPeriode(Minute);
    FTache->SetProchaineExecution(std::numeric_limits<double>::quiet_NaN());
    FTache->SetActif(true);
    EXPECT_EQ(FTache->DelaiAvantEcheance(), DelaiMaximalReveil);
    Avancer(5);
    Passe();
    EXPECT_TRUE(FTache->Executions.isEmpty());
}

TEST_P(TachePlanifiee, LaProchaineExecutionDonneeParLaTacheTient) {
    FTache->SetPeriode(15 * Minute);
    FTache->SetProchaineExecution(Depart + Minute);
    FTache->Pendant = [this] { FTache->SetProchaineExecution(Maintenant() + 2 * Minute); };
    FTache->SetActif(true);
    Avancer(1);
    Passe();
    EXPECT_NEAR(FTache->GetProchaineExecution(), Depart + 3 * Minute, 1e-9);
    Avancer(2);
    Passe();
    EXPECT_EQ(FTache->Executions.size(), 2);
}

TEST_P(TachePlanifiee, UneTacheLibereePendantSonExecution) {
    FTache->SetProchaineExecution(Depart + Minute);
    FTache->SetPeriode(Minute);
    FTache->SetActif(true);
    FTache->Pendant = [this] { FTache = nullptr; };
    Avancer(1);
    Passe();
    EXPECT_FALSE(FTache);
    Avancer(5);
    EXPECT_NO_THROW(Passe());
}

TEST_P(TachePlanifiee, LaBoucleSeReveillePourLEcheance) {
    // The main loop as it runs: main-loop services when nothing is pending, then a turn of
    // messages, whose idle processing runs the idle services before the wait.
    TPompeTest pompe;
    pompe.DefinirGestionnaireInactivite(
        [](bool &ATermine) { ATermine = TServicesApplication::Invoquer(dsiIdle) && ATermine; });
    FTache->SetPeriode(15 * Minute);
    FTache->SetProchaineExecution(Depart + 15 * Minute);
    FTache->SetActif(true);
    FTache->Pendant = [&] { pompe.DemanderFin(); };
    for (int tour = 0; tour < 100 && !pompe.FinDemandee(); ++tour) {
        if (!pompe.TraiterMessagesEnAttente()) {
            TServicesApplication::Invoquer(dsiBouclePrincApp);
            pompe.TraiterMessage();
        }
    }
    ASSERT_EQ(FTache->Executions.size(), 1);
    // Woken a minute apart at most, the last time exactly at the run's time.
    EXPECT_NEAR(FTache->Executions.first(), Depart + 15 * Minute, 1e-9);
    EXPECT_EQ(pompe.Journal.count(QStringLiteral("attente")), 15);
    EXPECT_EQ(pompe.Journal.count(QStringLiteral("minuterie 60000")), 15);
}

INSTANTIATE_TEST_SUITE_P(AvecEtSansMinuterie, TachePlanifiee, ::testing::Bool(),
                         [](const auto &AInfo) {
                             return AInfo.param ? std::string("AvecMinuterie")
                                                : std::string("ParLeService");
                         });

} // namespace
