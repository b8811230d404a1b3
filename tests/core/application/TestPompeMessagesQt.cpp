/*
 * Two tests run an application's real loop on a Qt message pump. Each builds the pump before the
 * application, so the application is destroyed first. Execute then reaches the overridden
 * LancerApplication, which only arms timers; everything else happens in callbacks once the loop
 * turns. A SIGTERM raised from such a callback ends the loop and leads to TerminerApplication. The
 * results are checked after Execute has returned and helper threads are joined.
 */
#include "core/application/PompeMessagesQt.h"

#include "core/application/ApplicationOrlekVcl.h"
#include "core/application/Minuterie.h"
#include "core/application/ServicesTest.h"
#include "core/objets/Attente.h"
#include "core/objets/MessagesTest.h"
#include "core/socle/ParametresLocaleTemporaires.h"

#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace {

class TConditionDrapeau : public TObjetInterfacable, public IConditionFinDAttente {
    TAV_INTERFACES(TConditionDrapeau, TObjetInterfacable, IConditionFinDAttente)
public:
    explicit TConditionDrapeau(std::atomic<bool> &ADrapeau)
        : TObjetInterfacable(true), FDrapeau(ADrapeau) {}
    bool FinAttente(bool) override { return FDrapeau.load(); }

private:
    // Held by reference: the flag must outlive the condition, which is why it is a member of the
    // application and not a local of the callback.
    std::atomic<bool> &FDrapeau;
};

// The real pump under the application's loop: Qt timers and posted events, a wait woken by
// another thread, an exception stopped at the dispatch boundary, and SIGTERM ending the loop
// in order.
class TApplicationQt : public TApplicationOrlekVcl {
public:
    TApplicationQt() : TApplicationOrlekVcl(nullptr, nullptr) {}
    QStringList Journal;
    std::atomic<bool> Reveille{false};
    // Kept as a member so that the test can join it after Execute; destroying a std::thread that
    // is still joinable ends the process.
    std::thread Thread;

    void LancerApplication() override {
        // Fires before the 1 ms timer. The exception must not leave the loop, or the wait below
        // would never start and the journal would stay empty.
        QTimer::singleShot(0, [] { throw Exception(QStringLiteral("gestionnaire en échec")); });
        QTimer::singleShot(1, [this] {
            Journal << QStringLiteral("attente");
            const TPtr<IAttente> attente = GetExtension<IAttente>();
            // Nothing else would end this wait: no timer, no interval.
            Thread = std::thread([this, a = attente.get()] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // The flag is set before the wake-up, so the condition is already true when the
                // main thread tests it again. In the other order it could find false and go back
                // to an endless wait.
                Reveille = true;
                a->ReveillerThreadPrincipal(nullptr);
            });
            attente->Attendre(TPtr<IConditionFinDAttente>(Creer<TConditionDrapeau>(Reveille).get()),
                              IntervalleInfini);
            Journal << QStringLiteral("réveillée");
            // Raised once the wait has returned, so "réveillée" comes before "avant fin" in the
            // journal.
            std::raise(SIGTERM);
        });
    }
    void AvantTerminerApplication() override { Journal << QStringLiteral("avant fin"); }
    void TerminerApplication() override {
        Journal << QStringLiteral("terminer");
        TApplicationOrlekVcl::TerminerApplication();
    }
};

TEST(PompeMessagesQt, LaBoucleTourneSurLaVraiePompe) {
    const TParametresLocaleTemporaires locale(ParametresLocale());
    TMessagesCaptures messages;
    // Static, because Qt's application classes keep references to argc and argv, which must stay
    // valid as long as the application object does.
    static int argc = 1;
    static char nom[] = "tav_tests_core";
    static char *argv[] = {nom, nullptr};
    TPompeMessagesQt pompe(argc, argv);
    ASSERT_EQ(TPompeMessages::Courante(), &pompe);
    QStringList services;
    Enregistrer(Creer<TServiceTest>(services, QStringLiteral("B0")), dsiBouclePrincApp);
    Enregistrer(Creer<TServiceTest>(services, QStringLiteral("I1")), dsiIdle);

    TApplicationQt application;
    application.Execute();
    // The thread exists only if the 1 ms timer ran, so an early end of the loop leaves nothing to
    // join.
    if (application.Thread.joinable()) application.Thread.join();

    EXPECT_EQ(application.Journal,
              (QStringList{QStringLiteral("attente"), QStringLiteral("réveillée"),
                           QStringLiteral("avant fin"), QStringLiteral("terminer")}));
    EXPECT_EQ(messages.Messages, QStringList{QStringLiteral("gestionnaire en échec")});
    EXPECT_TRUE(services.contains(QStringLiteral("B0")));
    EXPECT_TRUE(services.contains(QStringLiteral("I1")));
    // The last entry is the main-loop service, so it runs once more after the final idle pass.
    EXPECT_EQ(services.last(), QStringLiteral("B0"));
    TServicesApplication::Finaliser();
}

// A main-loop timer alone wakes the real pump: nothing else is pending, and the loop would
// otherwise sleep for ever (a guard thread ends it after 10 s, and the test then fails).
class TApplicationMinuterie : public TApplicationOrlekVcl {
public:
    TApplicationMinuterie() : TApplicationOrlekVcl(nullptr, nullptr) {}
    std::unique_ptr<TMinuterie> Minuterie;
    std::atomic<bool> Declenchee{false};

    void LancerApplication() override {
        Minuterie = std::make_unique<TMinuterie>([this] {
            Declenchee = true;
            // Switched off before the signal, so the timer cannot fire again while the loop is
            // ending.
            Minuterie->SetActif(false);
            std::raise(SIGTERM);
        });
        Minuterie->SetIntervalle(30);
        Minuterie->SetActif(true);
    }
    void TerminerApplication() override {
        // Destroys the timer while the pump still exists and before the base class finishes the
        // application.
        Minuterie.reset();
        TApplicationOrlekVcl::TerminerApplication();
    }
};

TEST(PompeMessagesQt, UneMinuterieReveilleLaBoucle) {
    const TParametresLocaleTemporaires locale(ParametresLocale());
    static int argc = 1;
    static char nom[] = "tav_tests_core";
    static char *argv[] = {nom, nullptr};
    TPompeMessagesQt pompe(argc, argv);
    TApplicationMinuterie application;
    std::atomic<bool> fini{false};
    std::thread garde([&] {
        // 1000 steps of 10 ms make the 10 s limit. Polling in short steps lets the join below
        // return within about one step once fini is set.
        for (int i = 0; i < 1000 && !fini; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!fini) pompe.DemanderFin();
    });
    application.Execute();
    fini = true;
    garde.join();
    // If the guard had to end the loop, the flag is still false and the test fails here instead of
    // hanging.
    EXPECT_TRUE(application.Declenchee);
    TServicesApplication::Finaliser();
}

} // namespace
