/*
 * Runs external programs and waits for their end, either by blocking or through a wait service
 * handed to the call. The stub service asks the condition in a loop, can simulate a stop of the
 * application and counts how often windows are disabled and enabled again. The tests compare the
 * result and the exit code, and check that the windows come back and that no child process is
 * left, including after a timeout, a stop, a failed start or a signal. Some of them change state
 * of the whole process, such as a signal handler or the descriptor limit, and must put it back.
 */
#include "core/application/ConditionAttenteFinProcessus.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/ProcessusExterne.h"

#include <QThread>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A wait that asks its condition every 10 ms, the application's stop requested from the
// ArretApres-th turn on, and that counts the windows it disabled and enabled again.
class TAttenteEssai : public TObjetInterfacable, public IAttente {
    TAV_INTERFACES(TAttenteEssai, TObjetInterfacable, IAttente)
public:
    TAttenteEssai() : TObjetInterfacable(true) {}
    // Asks before it sleeps, so a condition already met costs no delay. With ArretApres at 3 the
    // flags passed are false, false, then true. AIntervalle is only recorded and limits nothing
    // here: a time limit has to come from the condition itself.
    void Attendre(const TPtr<IConditionFinDAttente> &ACondition, uint32_t AIntervalle) override {
        Intervalle = AIntervalle;
        for (int tour = 1; !ACondition->FinAttente(ArretApres > 0 && tour >= ArretApres); ++tour)
            QThread::msleep(10);
    }
    bool EstEnAttente() override { return false; }
    void ReveillerThreadPrincipal(const void *) override {}
    void TraiterMessagesEnAttente() override {}
    TListeFenetres DesactiverFenetres() override {
        ++Desactivations;
        return {};
    }
    void ReactiverFenetres(const TListeFenetres &) override { ++Reactivations; }

    // 0 means that no stop is ever requested.
    int ArretApres = 0;
    int Desactivations = 0;
    int Reactivations = 0;
    uint32_t Intervalle = 0;
};

// waitpid fails with ECHILD only when the process has no child at all, running or ended but not
// yet reaped. A child still running gives 0, and an ended one gives its id and is reaped by this
// very call, so a second call could answer differently.
bool AucunEnfant() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

struct CasAttente {
    const char *fichier, *parametres;
    bool avecAttente;
    uint32_t timeout;
    bool resultat;
    uint32_t code;
};

} // namespace

TEST(ConditionAttenteFinProcessus, FinCodeEtDelai) {
    // When the time runs out the expected result is false with code 1460, whichever way the wait
    // is done.
    const CasAttente cas[] = {
        {"/bin/sh", R"(-c "exit 3")", false, 5000, true, 3},
        {"/bin/sh", R"(-c "exit 3")", true, 5000, true, 3},
        {"sleep", "5", false, 200, false, 1460},
        {"sleep", "5", true, 200, false, 1460},
        // 0: no waiting at all when blocking, no limit through the wait service.
        {"sleep", "5", false, 0, false, 1460},
        {"/bin/sh", R"(-c "exit 0")", true, 0, true, 0},
    };
    for (const CasAttente &c : cas) {
        const TPtr<TAttenteEssai> attente = Creer<TAttenteEssai>();
        // Differs from the codes expected in the table, so a call that leaves it untouched is
        // noticed.
        uint32_t code = 99;
        EXPECT_EQ(ExecuterProcessusEtAttendre(
                      QString::fromUtf8(c.fichier), QString::fromUtf8(c.parametres), QString(),
                      QString(), true, 1, true, nullptr, code,
                      c.avecAttente ? TPtr<IAttente>(attente.get()) : TPtr<IAttente>(), c.timeout),
                  c.resultat)
            << c.fichier << ' ' << c.parametres << ' ' << c.timeout;
        EXPECT_EQ(code, c.code) << c.parametres;
        // Windows are disabled only when there is a wait service to do it; the blocking wait has
        // none.
        EXPECT_EQ(attente->Desactivations, c.avecAttente ? 1 : 0);
        EXPECT_EQ(attente->Reactivations, attente->Desactivations);
        if (c.avecAttente) {
            // The time limit is also handed to the service as its interval.
            EXPECT_EQ(attente->Intervalle, c.timeout);
        }
        // After a timeout the "sleep 5" child must be gone as well, long before its 5 seconds are
        // over.
        EXPECT_TRUE(AucunEnfant()) << c.parametres;
    }
}

TEST(ConditionAttenteFinProcessus, ArretDeLApplicationPendantLAttente) {
    const TPtr<TAttenteEssai> attente = Creer<TAttenteEssai>();
    // The stop comes on the third question, after about 20 ms. The time limit of 0 sets no bound
    // here, so the stop is what cuts the wait short.
    attente->ArretApres = 3;
    uint32_t code = 0;
    EXPECT_THROW(ExecuterProcessusEtAttendre(QStringLiteral("sleep"), QStringLiteral("5"),
                                             QString(), QString(), true, 1, true, nullptr, code,
                                             TPtr<IAttente>(attente.get()), 0),
                 EAbort);
    // The windows must be enabled again even though the call leaves by an exception.
    EXPECT_EQ(attente->Reactivations, 1);
    EXPECT_TRUE(AucunEnfant());
}

TEST(ConditionAttenteFinProcessus, ProgrammeAbsent) {
    const TPtr<TAttenteEssai> attente = Creer<TAttenteEssai>();
    // Starts at a value other than 0 to show that a failed start resets it.
    uint32_t code = 7;
    EXPECT_FALSE(ExecuterProcessusEtAttendre(QStringLiteral("/nonexistent/absent"), QString(),
                                             QString(), QString(), false, 1, false, nullptr, code,
                                             TPtr<IAttente>(attente.get()), 1000));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(attente->Desactivations, 1);
    EXPECT_EQ(attente->Reactivations, 1);
    // Same failed start, but with the flag before the null pointer set to true: the error is
    // thrown instead of returned as false.
    EXPECT_THROW(ExecuterProcessusEtAttendre(QStringLiteral("/nonexistent/absent"), QString(),
                                             QString(), QString(), false, 1, true, nullptr, code,
                                             TPtr<IAttente>(attente.get()), 1000),
                 Exception);
    // The count covers both calls: the one that threw enabled the windows again too.
    EXPECT_EQ(attente->Reactivations, 2);
}

// A signal that reaches the thread during the blocking wait neither ends the wait nor kills
// the child.
TEST(ConditionAttenteFinProcessus, SignalPendantLAttenteBloquante) {
    struct sigaction action {
    }, avant{};
    // An empty handler is enough: without one, SIGUSR1 would end the whole process. The flags stay
    // at zero, without SA_RESTART, so that a blocking system call can be interrupted by the
    // signal.
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &avant), 0);
    // Taken here because inside the lambda it would name the signalling thread.
    const pthread_t principal = ::pthread_self();
    std::thread signaleur([principal] {
        // The child runs for about 500 ms, so a signal after 100 ms is meant to fall in the middle
        // of the wait.
        QThread::msleep(100);
        ::pthread_kill(principal, SIGUSR1);
    });
    uint32_t code = 0;
    const bool fini = ExecuterProcessusEtAttendre(
        QStringLiteral("/bin/sh"), QStringLiteral(R"(-c "sleep 0.5; exit 3")"), QString(),
        QString(), true, 1, true, nullptr, code, TPtr<IAttente>(), 5000);
    // Must come before the old handler is restored, or a late signal could meet the default action
    // and end the process.
    signaleur.join();
    ::sigaction(SIGUSR1, &avant, nullptr);
    EXPECT_TRUE(fini);
    EXPECT_EQ(code, 3u);
    EXPECT_TRUE(AucunEnfant());
}

// Without a descriptor left for the process's handle the start fails and leaves no child.
TEST(ConditionAttenteFinProcessus, SansHandleLeLancementEchoue) {
    // The sanitizer checks its objects' types through a pipe: the same paths run once first,
    // with descriptors to spare, so that its checks are settled before none is left.
    uint32_t codeAvant = 0;
    EXPECT_TRUE(ExecuterProcessusEtAttendre(
        QStringLiteral("/bin/sh"), QStringLiteral(R"(-c "exit 3")"), QString(), QString(), true, 1,
        true, nullptr, codeAvant, TPtr<IAttente>(), 2000));
    EXPECT_THROW(ExecuterProcessusEtAttendre(QStringLiteral("/nonexistent/absent"), QString(),
                                             QString(), QString(), true, 1, true, nullptr,
                                             codeAvant, TPtr<IAttente>(), 2000),
                 Exception);
    for (const bool lever : {false, true}) {
        rlimit avant{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &avant), 0);
        // dup returns the lowest free descriptor number. With 0 to 4 open it gives 5, and a limit
        // of 5 then allows numbers up to 4 only, all of them taken.
        const int libre = ::dup(0);
        ASSERT_GE(libre, 0);
        ::close(libre);
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again afterwards.
        rlimit limite = avant;
        limite.rlim_cur = rlim_t(libre);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limite), 0);
        uint32_t code = 99;
        bool resultat = false;
        QString message;
        // The exception is caught here so that the limit is restored before anything is checked,
        // whichever way the call ends.
        try {
            resultat = ExecuterProcessusEtAttendre(
                QStringLiteral("/bin/sh"), QStringLiteral(R"(-c "exit 3")"), QString(), QString(),
                true, 1, lever, nullptr, code, TPtr<IAttente>(), 2000);
        } catch (const Exception &e) {
            message = e.Message();
        }
        ::setrlimit(RLIMIT_NOFILE, &avant);
        EXPECT_FALSE(resultat);
        EXPECT_EQ(code, 0u);
        // With lever at false nothing is thrown and the message stays empty, so the prefix must be
        // absent.
        EXPECT_EQ(message.startsWith(QStringLiteral("Impossible de lancer /bin/sh (24 - ")), lever)
            << message.toStdString();
        EXPECT_TRUE(AucunEnfant());
    }
}
