/*
 * Tests the life cycle of the application without windows: the three phases of Execute with their
 * error reports and exit codes, what the constructor registers and the last Finalize removes, the
 * single application instance, and the list that holds one settings file per level.
 * TApplicationPhases writes each step into a journal and hands over to the base class, so the real
 * chain runs under the test. The exit code, the extensions and the instance are global to the
 * process, so the tests reset what they touch.
 */
#include "core/application/ApplicationOrlek.h"

#include "core/application/GestionGlobaleEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"
#include "core/systeme/EnvironnementTemporaire.h"
#include "core/systeme/InformationApplicationTest.h"
#include "core/systeme/ListePersistanceParametresApplicatif.h"
#include "core/texte/RestrictionsApiWindows.h"

#include <gtest/gtest.h>

namespace {

enum TypePhase { phAucune, phInitialize, phRun, phFinalize };

// The phases of Execute written into a journal; one of them may fail.
class TApplicationPhases : public TApplicationOrlekSansFenetre {
public:
    // AEchouer is called only in the phase named by AEchec, so it may be null with phAucune.
    TApplicationPhases(TypePhase AEchec, std::function<void()> AEchouer,
                       const TPtr<IInformationApplication> &AInformation = nullptr,
                       const TPtr<IContexteExecution> &AContexte = nullptr)
        : TApplicationOrlekSansFenetre(AInformation, AContexte), FEchec(AEchec),
          FEchouer(std::move(AEchouer)) {}

    QStringList Journal;

    void Initialize() override {
        // The base level runs first: a planned failure strikes when the initialisation is already
        // counted, which is why Finalize still has something to undo.
        TApplicationOrlekSansFenetre::Initialize();
        Journal << QStringLiteral("Initialize");
        if (FEchec == phInitialize) FEchouer();
    }
    void Run() override {
        Journal << QStringLiteral("Run");
        if (FEchec == phRun) FEchouer();
    }
    void Finalize() override {
        Journal << QStringLiteral("Finalize");
        // The failure strikes before the base Finalize, which is then skipped: the counter stays
        // at 1 and the base registrations remain.
        if (FEchec == phFinalize) FEchouer();
        TApplicationOrlekSansFenetre::Finalize();
    }
    // The three reports are journaled as phase, class and message, then passed on so that the base
    // handling still takes place.
    void SignalerErreurInitialisation(const QString &AClasse, const QString &AMessage) override {
        Journal << QStringLiteral("erreur Initialize ") + AClasse + u' ' + AMessage;
        TApplicationOrlekSansFenetre::SignalerErreurInitialisation(AClasse, AMessage);
    }
    void SignalerErreurExecution(const QString &AClasse, const QString &AMessage) override {
        Journal << QStringLiteral("erreur Run ") + AClasse + u' ' + AMessage;
        TApplicationOrlekSansFenetre::SignalerErreurExecution(AClasse, AMessage);
    }
    void SignalerErreurFinalisation(const QString &AClasse, const QString &AMessage) override {
        Journal << QStringLiteral("erreur Finalize ") + AClasse + u' ' + AMessage;
        TApplicationOrlekSansFenetre::SignalerErreurFinalisation(AClasse, AMessage);
    }

private:
    TypePhase FEchec;
    std::function<void()> FEchouer;
};

// One planned failure with the journal and the exit code it must give.
struct CasPhases {
    TypePhase echec;
    QStringList journal;
    int32_t code;
};

TEST(ApplicationOrlek, LesTroisPhasesEtLeursErreurs) {
    const CasPhases cas[] = {
        {phAucune, {"Initialize", "Run", "Finalize"}, 0},
        // A failed Initialize skips Run, not Finalize.
        {phInitialize, {"Initialize", "erreur Initialize EConvertError échec", "Finalize"}, -500},
        {phRun, {"Initialize", "Run", "erreur Run EConvertError échec", "Finalize"}, -501},
        {phFinalize,
         {"Initialize", "Run", "Finalize", "erreur Finalize EConvertError échec"},
         -502},
    };
    for (const CasPhases &c : cas) {
        SCOPED_TRACE(c.code);
        // The exit code outlives the application, so without this reset the -500 of one case would
        // still be there when the next one starts.
        DefinirCodeSortie(0);
        TApplicationPhases a(c.echec, [] { throw EConvertError(QStringLiteral("échec")); });
        a.Execute();
        EXPECT_EQ(a.Journal, c.journal);
        EXPECT_EQ(CodeSortie(), c.code);
        // Initialize adds one and the base Finalize takes it away, so only the case that fails in
        // Finalize ends at 1.
        EXPECT_EQ(a.CompteurInitialisations(), c.echec == phFinalize ? 1 : 0);
        // A failed Finalize leaves the registrations of the base level.
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionGlobaleEvenements::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(
            IListePersistanceParametresApplicatif::IID);
    }
    DefinirCodeSortie(0);
}

// An exception from outside the program's own hierarchy is reported too, with its readable class
// name.
TEST(ApplicationOrlek, LesExceptionsStandardSontSignaleesAussi) {
    TApplicationPhases a(phRun, [] { throw std::runtime_error("hors du système"); });
    a.Execute();
    // Initialize, Run, the error and Finalize make four entries; the assertion stops the test
    // before index 2 is read in a shorter journal.
    ASSERT_EQ(a.Journal.size(), 4);
    EXPECT_EQ(a.Journal[2], QStringLiteral("erreur Run std::runtime_error hors du système"));
    DefinirCodeSortie(0);
}

TEST(ApplicationOrlek, EnregistrementsDeLaChaine) {
    // Declared first, so it is destroyed last, after the applications that use the folders.
    TDossiersXdgTemporaires dossiers;
    const TPtr<IInformationApplication> info(Creer<TInformationApplicationTest>().get());
    const TPtr<IContexteExecution> contexte(
        Creer<TContexteExecutionTest>(gceAucun, QString()).get());
    {
        // Without an identity nothing is registered, not even the context.
        TApplicationPhases a(phAucune, nullptr, nullptr, contexte);
        TPtr<IContexteExecution> c;
        EXPECT_FALSE(TryGetExtension(c));
        TPtr<IDossierSpecial> d;
        EXPECT_FALSE(TryGetExtension(d));
    }
    // The checks up to Initialize show that the constructor alone makes these registrations.
    TApplicationPhases a(phAucune, nullptr, info, contexte);
    EXPECT_TRUE(RestrictionsApiWindows.Definies);
    EXPECT_EQ(a.Nom(), QStringLiteral("tav_tests_core"));
    EXPECT_EQ(GetExtension<IInformationApplication>(), info);
    EXPECT_EQ(GetExtension<IContexteExecution>(), contexte);
    // The application's folder exists from the start.
    EXPECT_TRUE(QFileInfo(GetExtension<IDossierSpecial>()->GetDossierApplication()).isDir());

    a.Initialize();
    EXPECT_EQ(a.CompteurInitialisations(), 1);
    // Kept in a local pointer on purpose: the list is used again after Finalize has removed its
    // registration.
    const TPtr<IListePersistanceParametresApplicatif> liste =
        GetExtension<IListePersistanceParametresApplicatif>();
    // The closing event reaches its subscribers when the last Finalize runs.
    struct TEcoute {
        int Fermetures = 0;
        void SurFermeture() { ++Fermetures; }
    } ecoute;
    // The hub exists only once Initialize has run, so the subscription has to come after it.
    const TPtr<IGestionGlobaleEvenements> hub = GetExtension<IGestionGlobaleEvenements>();
    ASSERT_TRUE(hub && hub->GetGestionnaireInvocateurs());
    GetInvocateurMethode<TNotifFermetureApplication>(*hub->GetGestionnaireInvocateurs())
        ->Abonner(TMethode<TNotifFermetureApplication>::De<&TEcoute::SurFermeture>(&ecoute));
    // The counter falls from 1 to 0 here, which makes this the last Finalize: it sends the closing
    // event and removes the registrations.
    a.Finalize();
    EXPECT_EQ(ecoute.Fermetures, 1);
    EXPECT_EQ(a.CompteurInitialisations(), 0);
    TPtr<IInterface> reste;
    // The identifiers are looked up without a type so that one loop can check all five interfaces.
    for (const TGUID &g :
         {IInformationApplication::IID, IContexteExecution::IID, IDossierSpecial::IID,
          IGestionGlobaleEvenements::IID, IListePersistanceParametresApplicatif::IID})
        EXPECT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGetNonType(
            g, reste.AdresseSortie()));
    // Whoever holds an object keeps it alive.
    EXPECT_FALSE(liste->GetPersistance(NDS_Produit));
}

TEST(ApplicationOrlek, InstanceDeLApplication) {
    // Clears an instance another test may have left, else the first request would not throw.
    TInstanceApplicationOrlek::Finaliser();
    try {
        TInstanceApplicationOrlek::GetApplication();
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Orlek : Application non initialisée"));
    }
    // Its destructor raises the flag it was given, so the test sees the moment each instance is
    // freed. The flags must outlive the instances.
    struct TSuivie : TApplicationPhases {
        TSuivie(bool &ALiberee) : TApplicationPhases(phAucune, nullptr), FLiberee(ALiberee) {}
        ~TSuivie() override { FLiberee = true; }
        bool &FLiberee;
    };
    bool premiere = false, seconde = false;
    TInstanceApplicationOrlek::DefinirApplication(std::make_unique<TSuivie>(premiere));
    TApplicationOrlek *a = TInstanceApplicationOrlek::GetApplication();
    // The first instance wins; the second one is freed at once.
    TInstanceApplicationOrlek::DefinirApplication(std::make_unique<TSuivie>(seconde));
    EXPECT_EQ(TInstanceApplicationOrlek::GetApplication(), a);
    EXPECT_TRUE(seconde);
    EXPECT_FALSE(premiere);
    // Freeing the held instance raises the first flag, which proves that the holder owned it until
    // now.
    TInstanceApplicationOrlek::Finaliser();
    EXPECT_TRUE(premiere);
}

// A settings file with no content: the list under test needs its level alone, so the other methods
// give neutral answers.
struct TPersistanceTest : TObjetInterfacable, IPersistanceParametresApplicatif {
    TAV_INTERFACES(TPersistanceTest, TObjetInterfacable, IPersistanceParametresApplicatif)
public:
    explicit TPersistanceTest(TypeNiveauDossierSpecial ANiveau)
        : TObjetInterfacable(true), FNiveau(ANiveau) {}
    TPtr<IDocumentXml> GetDocument() override { return nullptr; }
    int32_t GetVersion() override { return 1; }
    bool GetCorrompu() override { return false; }
    bool EcrireFichier() override { return true; }
    bool LireFichier() override { return true; }
    TPtr<IElementXml> GetNodeRoot() override { return nullptr; }
    bool AtteindreNoeud(const QString &, TPtr<IElementXml> &, bool &, int32_t &) override {
        return false;
    }
    TPtr<IElementXml> AjouterNoeud(const QString &, int32_t, bool) override { return nullptr; }
    void ReInitialiserDocument() override {}
    void EffacerStatutCorrompu() override {}
    TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }
    TypeNiveauDossierSpecial FNiveau;
};

TEST(ListePersistanceParametresApplicatif, UnFichierParNiveau) {
    const TPtr<IListePersistanceParametresApplicatif> liste(
        Creer<TListePersistanceParametresApplicatif>().get());
    const TypeNiveauDossierSpecial niveaux[] = {NDS_Societe, NDS_Produit, NDS_Application,
                                                NDS_ApplicationCommun, NDS_AppliVersionnee};
    for (TypeNiveauDossierSpecial n : niveaux) EXPECT_FALSE(liste->GetPersistance(n));
    const TPtr<IPersistanceParametresApplicatif> produit(
        Creer<TPersistanceTest>(NDS_Produit).get());
    liste->Ajouter(produit);
    // Comparing every level shows that the file fills its own slot and no other.
    for (TypeNiveauDossierSpecial n : niveaux)
        EXPECT_EQ(liste->GetPersistance(n), n == NDS_Produit ? produit : nullptr);
    // A second file for a level already taken is refused with an exception, and the first one
    // stays in place.
    EXPECT_THROW(liste->Ajouter(TPtr<IPersistanceParametresApplicatif>(
                     Creer<TPersistanceTest>(NDS_Produit).get())),
                 EListError);
    EXPECT_EQ(liste->GetPersistance(NDS_Produit), produit);
}

} // namespace
