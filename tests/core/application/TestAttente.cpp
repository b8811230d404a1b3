/*
 * Checks the conditions that end a wait and the two services that run one: a blocking wait and a
 * wait that turns the application's message pump. A test hands a condition to Attendre, which asks
 * FinAttente again and again and passes on whether the application has been told to stop. The
 * scripted condition records those flags and the test pump keeps a journal, so the order of events
 * can be compared exactly. Delay tests run on a test clock that must be set before the condition
 * is created, while the blocking tests use real time.
 */
#include "core/application/AttenteApplicationVcl.h"
#include "core/systeme/AttenteBloquante.h"

#include "core/application/PompeTest.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The delay counts from this creation, not from the first question: the tests move the clock
// before they ask for the first time and still expect that time to count.
TPtr<IConditionFinDAttente> Delai(uint32_t ADelai) {
    return TPtr<IConditionFinDAttente>(Creer<TConditionAttenteDelai>(ADelai).get());
}

// A condition that answers what the test planned, then true.
class TConditionSuite : public TObjetInterfacable, public IConditionFinDAttente {
    TAV_INTERFACES(TConditionSuite, TObjetInterfacable, IConditionFinDAttente)
public:
    // An empty AReponses makes the condition true from the first question.
    explicit TConditionSuite(QList<bool> AReponses, std::function<void()> APendant = {})
        : TObjetInterfacable(true), FReponses(std::move(AReponses)), FPendant(std::move(APendant)) {
    }
    // The flag is recorded before FPendant runs, so a stop requested by FPendant shows up only in
    // the flag of the next question.
    bool FinAttente(bool AArretDemande) override {
        Arrets << AArretDemande;
        if (FPendant) FPendant();
        // takeFirst needs a non-empty list, hence the isEmpty test on its left.
        return FReponses.isEmpty() || FReponses.takeFirst();
    }
    QList<bool> Arrets;

private:
    QList<bool> FReponses;
    std::function<void()> FPendant;
};

struct CasDelai {
    uint32_t depart, delai;
    uint32_t ecoule; // ms after the start when the condition is asked
    bool fin;
};

TEST(ConditionAttenteDelai, DelaiEtTourDuCompteur) {
    // The limit itself is not yet the end: 500 ms out of 500 gives false. In the wrapped row with
    // 501 ms the counter reads 485, and 485 - 0xFFFFFFF0 modulo 2^32 is 501, which is over 500.
    const CasDelai cas[] = {
        {1000, 500, 400, false},
        {1000, 500, 500, false},
        {1000, 500, 600, true},
        // The tick count wraps during the wait: 272 ms have passed, not 4 billion.
        {0xFFFFFFF0u, 500, 0x110, false},
        {0xFFFFFFF0u, 500, 501, true},
        {0xFFFFFF00u, 0x200, 0x1FF, false},
        // No time limit.
        {5, 0, 0xFFFFFFF0u, false},
    };
    for (const CasDelai &c : cas) {
        SCOPED_TRACE(testing::Message() << c.depart << " + " << c.ecoule << " / " << c.delai);
        THorlogeTest horloge(c.depart);
        const TPtr<IConditionFinDAttente> d = Delai(c.delai);
        THorlogeTest::Avancer(c.ecoule);
        EXPECT_EQ(d->FinAttente(false), c.fin);
    }
}

TEST(ConditionAttenteDelai, UneFoisAtteintReste) {
    THorlogeTest horloge(0);
    const TPtr<IConditionFinDAttente> d = Delai(500);
    THorlogeTest::Avancer(600);
    EXPECT_TRUE(d->FinAttente(false));
    // Even when the tick count comes round into the delay again.
    THorlogeTest::Definir(100);
    // Measured again from 0, the clock at 100 would give 100 ms out of 500 and so false. Only a
    // remembered result can answer true here.
    EXPECT_TRUE(d->FinAttente(false));
    const TPtr<IConditionFinDAttente> sansLimite = Delai(0);
    EXPECT_FALSE(sansLimite->FinAttente(false));
    // Without a limit the stop request is what ends the wait, and that answer is kept too: the
    // next question passes false and still gets true.
    EXPECT_TRUE(sansLimite->FinAttente(true));
    EXPECT_TRUE(sansLimite->FinAttente(false));
}

TEST(AttenteBloquante, UnReveilAvantLAttenteNestPasPerdu) {
    const TPtr<TAttenteBloquante> attente = Creer<TAttenteBloquante>();
    const auto debut = std::chrono::steady_clock::now();
    // Already met: returns without waiting, and without consuming anything.
    attente->Attendre(TPtr<IConditionFinDAttente>(Creer<TConditionSuite>(QList<bool>{}).get()),
                      IntervalleInfini);
    // Nobody is waiting at this point, so the wake-up has to be remembered until the next
    // Attendre.
    attente->ReveillerThreadPrincipal(nullptr);
    // False once: the wait consumes the earlier wake-up instead of sleeping for an hour.
    const TPtr<TConditionSuite> c = Creer<TConditionSuite>(QList<bool>{false});
    attente->Attendre(TPtr<IConditionFinDAttente>(c.get()), 3600000);
    // Two questions: the first takes the planned false, the second comes after the wake-up and
    // finds the list empty, which means true.
    EXPECT_EQ(c->Arrets, (QList<bool>{false, false}));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(60));
    EXPECT_FALSE(attente->EstEnAttente());
}

TEST(AttenteBloquante, UnAutreThreadReveilleLAttente) {
    const TPtr<TAttenteBloquante> attente = Creer<TAttenteBloquante>();
    std::atomic<bool> fait{false}, enAttente{false};
    // The thread holds its wake-up back until the wait has begun, so this covers a wake-up during
    // the wait and not one before it.
    std::thread t([&] {
        while (!attente->EstEnAttente()) std::this_thread::yield();
        enAttente = true;
        // Must be set before the wake-up. The other way round, the wait could ask again, read
        // false and sleep on with no further wake-up to come.
        fait = true;
        attente->ReveillerThreadPrincipal(nullptr);
    });
    struct TConditionFait : TObjetInterfacable, IConditionFinDAttente {
        TAV_INTERFACES(TConditionFait, TObjetInterfacable, IConditionFinDAttente)
    public:
        explicit TConditionFait(std::atomic<bool> &AFait)
            : TObjetInterfacable(true), FFait(AFait) {}
        bool FinAttente(bool) override { return FFait.load(); }
        // Refers to the test's own variable, which outlives the condition's use because Attendre
        // returns before the test ends.
        std::atomic<bool> &FFait;
    };
    attente->Attendre(TPtr<IConditionFinDAttente>(Creer<TConditionFait>(fait).get()),
                      IntervalleInfini);
    t.join();
    EXPECT_TRUE(enAttente);
    EXPECT_FALSE(attente->EstEnAttente());
}

TEST(AttenteBloquante, AttendreDelaiEtArretDeLApplication) {
    const auto debut = std::chrono::steady_clock::now();
    AttendreDelai(TPtr<IAttente>(Creer<TAttenteBloquante>().get()), 30);
    // Only a lower bound is checked, as a busy machine may take longer than 30 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(30));
    const EAbort e = CreerExceptionArretApplication();
    EXPECT_EQ(e.Message(), QStringLiteral("Arrêt de l'application en cours..."));
}

class AttenteApplicationVcl : public ::testing::Test {
protected:
    TPompeTest FPompe;
    // Declared after FPompe because it is built on it: members are created in this order and
    // destroyed in reverse.
    const TPtr<TAttenteApplicationVcl> FAttente = Creer<TAttenteApplicationVcl>(FPompe);
};

TEST_F(AttenteApplicationVcl, UneConditionRempliesNeTraiteAucunMessage) {
    FPompe.Poster(QStringLiteral("m"));
    FAttente->Attendre(TPtr<IConditionFinDAttente>(Creer<TConditionSuite>(QList<bool>{}).get()),
                       500);
    // The timer is set and stopped, but "m" is missing from the journal: the condition was met
    // before the pump handled a message.
    EXPECT_EQ(FPompe.Journal,
              (QStringList{QStringLiteral("minuterie 500"), QStringLiteral("minuterie 0")}));
}

TEST_F(AttenteApplicationVcl, AttentesImbriquees) {
    THorlogeTest horloge(0);
    // Runs from a message handled inside the outer wait, so the timer goes from 500 to 100, back
    // to 500, and to 0 once the outer wait ends.
    const auto interieure = [this] {
        // The inner wait runs at the shorter interval, and gives the outer one back.
        AttendreDelai(TPtr<IAttente>(FAttente.get()), 100);
        EXPECT_EQ(FPompe.IntervalleMinuterie(), 500u);
        // The end of the inner wait must not clear the waiting state, since the outer one is still
        // running.
        EXPECT_TRUE(FAttente->EstEnAttente());
    };
    FPompe.PosterApresAttente(QStringLiteral("m"), interieure);
    AttendreDelai(TPtr<IAttente>(FAttente.get()), 500);
    EXPECT_EQ(FPompe.Journal.first(), QStringLiteral("minuterie 500"));
    EXPECT_TRUE(FPompe.Journal.contains(QStringLiteral("minuterie 100")));
    EXPECT_EQ(FPompe.Journal.last(), QStringLiteral("minuterie 0"));
    EXPECT_FALSE(FAttente->EstEnAttente());
}

TEST_F(AttenteApplicationVcl, LArretDeLApplicationArreteLaMinuterie) {
    // Each question requests the end of the application. The first is recorded as false before
    // that request, the second sees true and takes the second planned false, and the third sees
    // true and finds the list empty.
    const TPtr<TConditionSuite> c =
        Creer<TConditionSuite>(QList<bool>{false, false}, [this] { FPompe.DemanderFin(); });
    FAttente->Attendre(TPtr<IConditionFinDAttente>(c.get()), 200);
    // The condition hears of the end request, and the timer stops.
    EXPECT_EQ(c->Arrets, (QList<bool>{false, true, true}));
    EXPECT_EQ(FPompe.IntervalleMinuterie(), 0u);
    FPompe.Journal.clear();
    FAttente->Attendre(TPtr<IConditionFinDAttente>(Creer<TConditionSuite>(QList<bool>{}).get()),
                       200);
    // Once the end has been requested, a further wait leaves the timer alone altogether.
    EXPECT_TRUE(FPompe.Journal.isEmpty());
}

TEST_F(AttenteApplicationVcl, UneExceptionRestaureProfondeurEtMinuterie) {
    // An interval already in place before the wait, so that restoring it can be told apart from
    // merely stopping the timer.
    FPompe.DefinirIntervalleMinuterie(300);
    FPompe.DefinirGestionnaireInactivite([](bool &) { throw std::runtime_error("inactif"); });
    // Without a handler of its own the pump shows the exception; this one passes it on.
    FPompe.DefinirGestionnaireException([] { throw; });
    // The condition answers false once so that the pump gets to turn and reaches the idle handler
    // that throws.
    EXPECT_THROW(
        FAttente->Attendre(
            TPtr<IConditionFinDAttente>(Creer<TConditionSuite>(QList<bool>{false}).get()), 100),
        std::runtime_error);
    EXPECT_FALSE(FAttente->EstEnAttente());
    EXPECT_EQ(FPompe.IntervalleMinuterie(), 300u);
}

TEST_F(AttenteApplicationVcl, ReveilEtMessagesEnAttente) {
    // Joined at once, so the wake-up has been sent before the count is read.
    std::thread([this] { FAttente->ReveillerThreadPrincipal(nullptr); }).join();
    EXPECT_EQ(FPompe.Reveils(), 1);
    FPompe.Poster(QStringLiteral("m"));
    FAttente->TraiterMessagesEnAttente();
    // Handling pending messages outside a wait touches no timer: the journal holds the message
    // alone.
    EXPECT_EQ(FPompe.Journal, QStringList{QStringLiteral("m")});
    EXPECT_TRUE(FAttente->DesactiverFenetres().isEmpty());
}

} // namespace
