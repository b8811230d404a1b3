/*
 * Tests the main loop of the application with windows by reading one journal into which the pump,
 * the services and the application's steps all write, so that a single list shows their order. A
 * pass handles the pending messages, then the main-loop services, then the idle services, and
 * waits when nothing has more to do. The errors shown to the user are caught by TMessagesCaptures.
 * Services, locale settings and the application instance are global, so each test puts them back.
 */
#include "core/application/ApplicationOrlekVcl.h"

#include "core/application/PompeTest.h"
#include "core/application/ServicesTest.h"
#include "core/objets/Attente.h"
#include "core/objets/MessagesTest.h"
#include "core/socle/ParametresLocaleTemporaires.h"
#include "core/socle/ProcedureInitialisation.h"
#include "core/systeme/AttenteBloquante.h"
#include "core/traduction/DictionnaireTraductions.h"

#include <gtest/gtest.h>

namespace {

// The application chain as a program with windows uses it, writing its steps into the
// pump's journal.
class TApplicationTest : public TApplicationOrlekVcl {
public:
    // The pump is held by reference and must outlive the application.
    explicit TApplicationTest(TPompeTest &APompe)
        : TApplicationOrlekVcl(nullptr, nullptr), FPompe(APompe) {}

    // Runs inside LancerApplication after its journal entry; a test makes it throw to simulate a
    // failed launch.
    std::function<void()> AuLancement;

    void LancerApplication() override {
        FPompe.Journal << QStringLiteral("lancer");
        if (AuLancement) AuLancement();
    }
    void TerminerApplication() override {
        FPompe.Journal << QStringLiteral("terminer");
        TApplicationOrlekVcl::TerminerApplication();
    }
    void AvantTerminerApplication() override { FPompe.Journal << QStringLiteral("avant fin"); }

private:
    TPompeTest &FPompe;
};

class ApplicationOrlekVcl : public ::testing::Test {
protected:
    // The registered services hold a reference to the journal, which dies with the fixture's
    // members. TearDown runs before those are destroyed, so the services must be dropped here.
    void TearDown() override { TServicesApplication::Finaliser(); }

    // The order of the members matters: they are destroyed in reverse, so the application goes
    // before its pump and the saved locale comes back last.
    TParametresLocaleTemporaires FLocale{ParametresLocale()};
    TMessagesCaptures FMessages;
    TPompeTest FPompe;
    TApplicationTest FApplication{FPompe};
    QStringList &FJournal = FPompe.Journal;
};

TEST_F(ApplicationOrlekVcl, OrdreDeLaBoucle) {
    // The priority decides, not the order of registration: "B0 premier" is registered second and
    // runs first.
    Enregistrer(Creer<TServiceTest>(FJournal, QStringLiteral("B0")), dsiBouclePrincApp);
    Enregistrer(Creer<TServiceTest>(FJournal, QStringLiteral("B0 premier")), dsiBouclePrincApp,
                psiEnPremier);
    // I1 has more to do on its first step: the loop runs again at once instead of waiting.
    Enregistrer(Creer<TServiceTest>(FJournal, QStringLiteral("I1"), QList<bool>{false}), dsiIdle);
    Enregistrer(Creer<TServiceTest>(FJournal, QStringLiteral("I2")), dsiIdle, psiEnDernier);
    FPompe.Poster(QStringLiteral("m1"));
    FPompe.Poster(QStringLiteral("m2"));
    // This message ends the run at the first wait, so the journal holds exactly one "attente".
    FPompe.PosterApresAttente(QStringLiteral("m3"), [this] { FPompe.DemanderFin(); });

    FApplication.Execute();

    const QStringList attendu = {
        QStringLiteral("lancer"),
        // What is pending comes before any background work.
        QStringLiteral("m1"),
        QStringLiteral("m2"),
        // Nothing pending: the main-loop services, then the idle services; I1 has more to do.
        QStringLiteral("B0 premier"),
        QStringLiteral("B0"),
        QStringLiteral("I1"),
        QStringLiteral("I2"),
        QStringLiteral("B0 premier"),
        QStringLiteral("B0"),
        QStringLiteral("I1"),
        QStringLiteral("I2"),
        QStringLiteral("attente"),
        QStringLiteral("m3"),
        QStringLiteral("avant fin"),
        // After the loop, the main-loop services once more, then the end.
        QStringLiteral("B0 premier"),
        QStringLiteral("B0"),
        QStringLiteral("terminer"),
    };
    EXPECT_EQ(FJournal, attendu);
    EXPECT_TRUE(FMessages.Messages.isEmpty());
    EXPECT_FALSE(FApplication.EstEnCours());
}

// I1 waits from inside its own step, which makes the pump run a nested loop under the main one.
TEST_F(ApplicationOrlekVcl, UneAttenteImbriqueeNeLanceQueLesServicesInactifs) {
    Enregistrer(Creer<TServiceTest>(FJournal, QStringLiteral("B0")), dsiBouclePrincApp);
    const TPtr<TServiceTest> i1 = Creer<TServiceTest>(FJournal, QStringLiteral("I1"));
    Enregistrer(i1, dsiIdle);
    Enregistrer(Creer<TServiceTest>(FJournal, QStringLiteral("I2")), dsiIdle);
    bool fin = false, premier = true;
    i1->Pendant = [&] {
        // Only the first call waits; later steps of I1 just write their name.
        if (!std::exchange(premier, false)) return;
        struct TCondition : TObjetInterfacable, IConditionFinDAttente {
            TAV_INTERFACES(TCondition, TObjetInterfacable, IConditionFinDAttente)
        public:
            explicit TCondition(bool &AFin) : TObjetInterfacable(true), FFin(AFin) {}
            bool FinAttente(bool) override { return FFin; }
            // Refers to the test's own variable, so the "fin" message can end the wait from
            // outside.
            bool &FFin;
        };
        EXPECT_TRUE(FApplication.EstEnCours());
        // The interval of 100 becomes the wake-up timer during the wait and goes back to 0 after
        // it, hence the two "minuterie" entries.
        GetExtension<IAttente>()->Attendre(
            TPtr<IConditionFinDAttente>(Creer<TCondition>(fin).get()), 100);
        FJournal << QStringLiteral("I1 fin");
    };
    // One planned message arrives per wait, in this order: "fin" is taken by the nested wait and
    // "stop" by the main loop's.
    FPompe.PosterApresAttente(QStringLiteral("fin"), [&] { fin = true; });
    FPompe.PosterApresAttente(QStringLiteral("stop"), [this] { FPompe.DemanderFin(); });

    FApplication.Execute();

    const QStringList attendu = {
        QStringLiteral("lancer"),
        QStringLiteral("B0"),
        QStringLiteral("I1"),
        // Inside the wait: no main-loop service, and I1 is not entered again.
        QStringLiteral("minuterie 100"),
        QStringLiteral("I2"),
        QStringLiteral("attente"),
        QStringLiteral("fin"),
        QStringLiteral("minuterie 0"),
        QStringLiteral("I1 fin"),
        QStringLiteral("I2"),
        QStringLiteral("attente"),
        QStringLiteral("stop"),
        QStringLiteral("avant fin"),
        QStringLiteral("B0"),
        QStringLiteral("terminer"),
    };
    EXPECT_EQ(FJournal, attendu);
}

TEST_F(ApplicationOrlekVcl, LesExceptionsSontMontreesEtLaBoucleContinue) {
    const TPtr<TServiceTest> b0 = Creer<TServiceTest>(FJournal, QStringLiteral("B0"));
    bool b0Premier = true;
    // Fails on its first call only, so the later calls show that a service stays in use after an
    // exception.
    b0->Pendant = [&] {
        if (std::exchange(b0Premier, false))
            throw EConvertError(QStringLiteral("service en échec"));
    };
    Enregistrer(b0, dsiBouclePrincApp);
    const TPtr<TServiceTest> i1 = Creer<TServiceTest>(FJournal, QStringLiteral("I1"));
    bool i1Premier = true;
    i1->Pendant = [&] {
        if (std::exchange(i1Premier, false)) throw std::runtime_error("inactif en échec");
    };
    Enregistrer(i1, dsiIdle);
    FPompe.Poster(QStringLiteral("m1"),
                  [] { throw Exception(QStringLiteral("message en échec")); });
    // Abort raises a silent exception: four are thrown in this test and three are shown.
    FPompe.Poster(QStringLiteral("m2"), [] { Abort(); });
    FPompe.PosterApresAttente(QStringLiteral("stop"), [this] { FPompe.DemanderFin(); });

    FApplication.Execute();

    EXPECT_EQ(FMessages.Messages,
              (QStringList{QStringLiteral("message en échec"), QStringLiteral("service en échec"),
                           QStringLiteral("inactif en échec")}));
    EXPECT_EQ(FJournal.last(), QStringLiteral("terminer"));
    // Two passes in the loop and the last one after it.
    EXPECT_EQ(FJournal.count(QStringLiteral("B0")), 3);
}

// The name marks the case in a failure's output; messages lists what the user must see.
struct CasLancement {
    const char *nom;
    std::function<void()> action;
    QStringList messages;
};

// An abort and an exception with an empty message both end the launch without showing anything; an
// error with text is shown once.
TEST(ApplicationOrlekVclLancement, UnLancementEnEchecTermineSansEntrerDansLaBoucle) {
    // Initialize applies the regional date format to the program's locale.
    const TParametresLocaleTemporaires locale(ParametresLocale());
    const CasLancement cas[] = {
        {"abandon", [] { Abort(); }, {}},
        {"message vide", [] { throw Exception(); }, {}},
        {"erreur",
         [] { throw EListError(QStringLiteral("fenêtre impossible")); },
         {QStringLiteral("fenêtre impossible")}},
    };
    for (const CasLancement &c : cas) {
        SCOPED_TRACE(c.nom);
        const TParametresLocaleTemporaires locale(ParametresLocale());
        TMessagesCaptures messages;
        TPompeTest pompe;
        TApplicationTest application(pompe);
        QStringList services;
        // A witness: its list stays empty only if neither the loop nor the pass after it ran.
        Enregistrer(Creer<TServiceTest>(services, QStringLiteral("B0")), dsiBouclePrincApp);
        application.AuLancement = c.action;
        application.Execute();
        EXPECT_EQ(pompe.Journal,
                  (QStringList{QStringLiteral("lancer"), QStringLiteral("terminer")}));
        EXPECT_TRUE(pompe.FinDemandee());
        EXPECT_TRUE(services.isEmpty());
        EXPECT_EQ(messages.Messages, c.messages);
        // The service refers to the list of this case, so it must be dropped before the list goes
        // out of scope.
        TServicesApplication::Finaliser();
    }
}

TEST(ApplicationOrlekVclLancement, SansModuleDeRessourcesLeLancementEchoue) {
    const TParametresLocaleTemporaires locale(ParametresLocale());
    // The check the translations chain at start-up; this executable carries no module.
    QStringList appels;
    // The procedure is global and refers to a local list. The guard below is declared after that
    // list and so clears the procedure before the list is destroyed.
    ProcedureInitialisation() = [&appels] {
        appels << QStringLiteral("verifier");
        VerifierInstallationTraductions();
    };
    struct Retablir {
        ~Retablir() { ProcedureInitialisation() = nullptr; }
    } retablir;
    TMessagesCaptures messages;
    TPompeTest pompe;
    {
        // The pump stays outside this block, so its journal can be read once the application is
        // gone.
        TApplicationTest application(pompe);
        application.Execute();
    }
    EXPECT_EQ(appels, QStringList{QStringLiteral("verifier")});
    // The check fails before LancerApplication is reached, so the journal has no "lancer", unlike
    // the failed launches above.
    EXPECT_FALSE(pompe.Journal.contains(QStringLiteral("lancer")));
    EXPECT_EQ(messages.Messages,
              QStringList{QStringLiteral(
                  "Installation incorrecte : impossible de charger le module de ressources.")});
    TServicesApplication::Finaliser();
}

TEST_F(ApplicationOrlekVcl, TerminerApplicationSuitUneExceptionDeLaDernierePasse) {
    const TPtr<TServiceTest> b0 = Creer<TServiceTest>(FJournal, QStringLiteral("B0"));
    Enregistrer(b0, dsiBouclePrincApp);
    FPompe.Poster(QStringLiteral("stop"), [&] {
        FPompe.DemanderFin();
        // The failure is set only once the end is requested. "stop" is pending from the start and
        // handled before any service, so the single run of B0 is the one after the loop.
        b0->Pendant = [] { throw Exception(QStringLiteral("dernière passe")); };
    });
    FApplication.Execute();
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("lancer"), QStringLiteral("stop"),
                                     QStringLiteral("avant fin"), QStringLiteral("B0"),
                                     QStringLiteral("terminer")}));
    // The run's report shows the message.
    EXPECT_EQ(FMessages.Messages, QStringList{QStringLiteral("dernière passe")});
    EXPECT_FALSE(FApplication.EstEnCours());
}

TEST_F(ApplicationOrlekVcl, LeGestionnaireInactifPrecedentContinueDeTourner) {
    int appels = 0;
    // The pump already has an idle handler when the application starts; it must go on being
    // called, ahead of the idle services.
    FPompe.DefinirGestionnaireInactivite([&](bool &ATermine) {
        FJournal << QStringLiteral("précédent");
        // More to do once: the loop does not wait.
        ATermine = ++appels > 1;
    });
    Enregistrer(Creer<TServiceTest>(FJournal, QStringLiteral("I1")), dsiIdle);
    FPompe.PosterApresAttente(QStringLiteral("stop"), [this] { FPompe.DemanderFin(); });
    FApplication.Execute();
    EXPECT_EQ(FJournal,
              (QStringList{QStringLiteral("lancer"), QStringLiteral("précédent"),
                           QStringLiteral("I1"), QStringLiteral("précédent"), QStringLiteral("I1"),
                           QStringLiteral("attente"), QStringLiteral("stop"),
                           QStringLiteral("avant fin"), QStringLiteral("terminer")}));
    // Nothing of the application stays in the pump.
    EXPECT_FALSE(FPompe.GestionnaireInactivite());
    EXPECT_FALSE(FPompe.DistribuerMessageApplication(maFinDeSession));
}

TEST_F(ApplicationOrlekVcl, MessagesDuSystemeEtParametresRegionaux) {
    FApplication.Initialize();
    EXPECT_EQ(ParametresLocale().FormatDateCourt, QStringLiteral("dd/mm/yyyy"));
    TParametresLocale l = ParametresLocale();
    // Differs from what Initialize set, so the check below can tell whether the test's format was
    // kept. Its capital MM ends as mm, and the order and the dashes remain.
    l.FormatDateCourt = QStringLiteral("yyyy-MM-dd");
    l.SeparateurDate = u'-';
    DefinirParametresLocale(l);
    EXPECT_TRUE(FPompe.DistribuerMessageApplication(maFinDeSession));
    // False here, where the end of session answers true: the two messages do not give the same
    // result to the system.
    EXPECT_FALSE(FPompe.DistribuerMessageApplication(maChangementParametres));
    EXPECT_EQ(ParametresLocale().FormatDateCourt, QStringLiteral("yyyy-mm-dd"));
    TPtr<IAttente> attente;
    // The wait service is an extension only between Initialize and Finalize.
    EXPECT_TRUE(TryGetExtension(attente));
    FApplication.Finalize();
    EXPECT_FALSE(TryGetExtension(attente));
}

TEST_F(ApplicationOrlekVcl, AccesTypeALInstance) {
    TInstanceApplicationOrlek::Finaliser();
    struct TSansFenetre : TApplicationOrlekSansFenetre {
        using TApplicationOrlekSansFenetre::TApplicationOrlekSansFenetre;
        void Run() override {}
    };
    TInstanceApplicationOrlek::DefinirApplication(std::make_unique<TSansFenetre>(nullptr, nullptr));
    // The typed access casts the instance, so one without windows gives an exception instead of a
    // null pointer.
    EXPECT_THROW(TApplicationOrlekVcl::GetApplicationOrlekVcl(), EInvalidCast);
    // The first instance wins, so it has to go before the second one can be set.
    TInstanceApplicationOrlek::Finaliser();
    TPompeTest pompe;
    TInstanceApplicationOrlek::DefinirApplication(std::make_unique<TApplicationTest>(pompe));
    EXPECT_NE(TApplicationOrlekVcl::GetApplicationOrlekVcl(), nullptr);
    // Frees the application before the local pump it refers to.
    TInstanceApplicationOrlek::Finaliser();
}

} // namespace
