/*
 * Runs the verifier of a whole base against a small base of two tables. A publisher notification
 * marks the base as changed; a later Verifier without options, called directly or by the idle
 * service, then checks the tables and hands the errors to the journal. A Verifier with options
 * runs on request and also returns its report. The tick clock, the user input and the Ctrl key are
 * replaced by test hooks, so that delays and interruptions are exact. These hooks and the tables
 * given to the pupils' verifier are static state, which the fixture sets and puts back.
 */
#include "data/verification/VerificateurBase.h"

#include "data/verification/TablesVerification.h"
#include "data/verification/VerificationsEssai.h"

#include "core/diagnostics/Debogueur.h"
#include "core/options/OptionsLibrairies.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/CompteurTicks.h"
#include "data/verification/EtatSaisie.h"

#include <gtest/gtest.h>

namespace {

// The clock of all these tests. It is not reset between them, so a test may only rely on
// differences, not on its absolute value.
uint32_t GTicks = 100000;
uint32_t TicksEssai() { return GTicks; }

// Two tables in the base's order (pupils, then classes) and a publisher.
class TBaseEssai : public IBaseVerifiee {
public:
    TXiEleveEssai FEleves;
    TXiClasseVerif FClasses;
    TPtr<TPublisher> FPublisher = Creer<TPublisher>();

    // With no base to give, the global check's BaseXi() is expected to be nullptr too.
    TBaseXi *BaseVerifiee() override { return nullptr; }
    int32_t NombreTablesVerifiees() override { return 2; }
    TCustomXi *TableVerifiee(int32_t AIndice) override {
        // Index 0 is the pupils and the other index the classes. The cast gives both branches a
        // common pointer type, which the conditional operator needs.
        return AIndice == 0 ? static_cast<TCustomXi *>(&FEleves) : &FClasses;
    }
    TPublisher *PublisherVerifie() override { return FPublisher.get(); }
};

// Keeps what the verifier signals and forgets instead of showing it, so a test can count the
// reports and read their details.
class TJournalEssai : public TObjetInterfacable, public IJournalErreursVerification {
    TAV_INTERFACES(TJournalEssai, TObjetInterfacable, IJournalErreursVerification)
public:
    TJournalEssai() : TObjetInterfacable(true) {}
    struct TSignalement {
        QString Titre;
        TPtr<IErreur> Erreur;
        QString Identifiant;
        // True for a run that was given options, false for a watch run called with nullptr.
        bool AvecOptions;
    };
    QList<TSignalement> FSignalements;
    QStringList FOublies;

    void Signaler(const QString &ATitre, const TPtr<IErreur> &AErreur, const QString &AIdentifiant,
                  bool, bool AAvecOptions) override {
        FSignalements.append({ATitre, AErreur, AIdentifiant, AAvecOptions});
    }
    void Oublier(const QString &AIdentifiant) override { FOublies << AIdentifiant; }
};

class TVerificateurGlobalEssai : public TVerificateurGlobal {
    TAV_CLASSE(TVerificateurGlobalEssai, TVerificateurGlobal)
public:
    // Counts the runs of the global check, which shows whether a pass reached it even when it
    // finds nothing.
    int32_t FTests = 0;
    bool FEchec = false;
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) override {
        ++FTests;
        if (FEchec) AErreur = NouvelleErreur(QStringLiteral("globale fausse"));
    }
};

class TVerificateurBaseEssai : public TVerificateurBase {
    TAV_CLASSE(TVerificateurBaseEssai, TVerificateurBase)
public:
    using TVerificateurBase::TVerificateurBase;
    // Logs the two declaring calls, so that their order, tables before globals, can be checked.
    QStringList FAppels;
    TPtr<TVerificateurGlobalEssai> FGlobal = Creer<TVerificateurGlobalEssai>();
    // Read during construction.
    static inline bool FDoublon = false;

    // The cast holds because the fixture builds this verifier on a TBaseEssai and on nothing else.
    TBaseEssai &BaseEssai() { return *static_cast<TBaseEssai *>(Base()); }
    // Both declaring overrides use members of this class, so they must run once the object is
    // fully built; a call from the base constructor would not reach them.
    void AjouterVerificateursTables() override {
        FAppels << QStringLiteral("tables");
        AjouterVerificateurTable(
            Creer<TVerificateurEleveCompletEssai>(nullptr, &BaseEssai().FEleves, true));
        // The second verifier covers the same table as the first, which must be refused.
        if (FDoublon)
            AjouterVerificateurTable(
                Creer<TVerificateurEleveEssai>(nullptr, &BaseEssai().FEleves, true));
    }
    void AjouterVerificateursGlobaux() override {
        FAppels << QStringLiteral("globaux");
        AjouterVerificateurGlobal(FGlobal);
    }
};

// A pupil with a bad class (2) and one with a negative mark (3).
class VerificateurBase : public ::testing::Test {
protected:
    void SetUp() override {
        FAncienneSource = DefinirSourceTicks(&TicksEssai);
        const uint32_t c = FBase.FClasses.Ajouter(QStringLiteral("6A"));
        FBase.FEleves.Ajouter(c, 10);
        // The only class is the one created above, so 99 names no row. The rooms stay at 0, which
        // is allowed even with no table of rooms.
        FBase.FEleves.Ajouter(99, 11);
        FBase.FEleves.Ajouter(c, -1);
        TVerificateurEleveEssai::FClasses = &FBase.FClasses;
        TVerificateurEleveEssai::FSalles = nullptr;
    }
    // The verifier's class pointer would otherwise point into a destroyed fixture, and the input
    // and Ctrl hooks would still act on the next test.
    void TearDown() override {
        TVerificateurEleveEssai::FClasses = nullptr;
        DefinirTestEntreeUtilisateur(nullptr);
        DefinirTestToucheControle(nullptr);
        DefinirSourceTicks(FAncienneSource);
    }
    // Each verifier made here shares the fixture's journal, so a test with several of them must
    // clear it or count across them.
    TPtr<TVerificateurBaseEssai> Verificateur(uint8_t AFlags, bool AFinLecture = false) {
        return Creer<TVerificateurBaseEssai>(&FBase, AFlags, AFinLecture,
                                             TPtr<IJournalErreursVerification>(FJournal));
    }
    // Announces a change under the pupils' table name without touching a row, so the errors found
    // stay the same from run to run.
    void Changer() {
        FBase.FPublisher->Notifier(TCheminEvenement(QStringLiteral("TXiEleveEssai")));
    }
    // Runs with explicit options and returns the report, nil when nothing is wrong.
    static TPtr<IErreur> Verifier(TVerificateurBase &AVerificateur, uint8_t AFlags) {
        TPtr<IErreur> e;
        const auto options = Creer<TImplOptionsVerification>(AFlags);
        AVerificateur.Verifier(e, options.get());
        return e;
    }
    // Gives the messages of the direct children only. AErreur must not be nil.
    static QStringList Titres(const TPtr<IErreur> &AErreur) {
        QStringList r;
        for (const TPtr<IResultat> &f : AErreur->GetResultatsFils()) r << f->GetMessage();
        return r;
    }

    TSourceTicks FAncienneSource = nullptr;
    TBaseEssai FBase;
    TPtr<TJournalEssai> FJournal = Creer<TJournalEssai>();
};

} // namespace

TEST_F(VerificateurBase, ConstructionEtDestruction) {
    TPtr<TServiceOrlekVerificateurBase> service;
    QString identifiant;
    {
        const auto v = Verificateur(0);
        EXPECT_EQ(v->FAppels, (QStringList{QStringLiteral("tables"), QStringLiteral("globaux")}));
        EXPECT_FALSE(v->GetActif());
        EXPECT_FALSE(FBase.FPublisher->AAbonnesATout());
        EXPECT_EQ(v->FGlobal->BaseXi(), nullptr);
        // The identifier and the service are copied out because they are compared after the
        // verifier has been freed.
        identifiant = v->Identifiant();
        EXPECT_EQ(identifiant.size(), 38);
        EXPECT_EQ(v->GetVerificateurTable(&FBase.FEleves)->Table(), &FBase.FEleves);
        // The classes have no verifier declared, and asking for one raises instead of returning
        // nil.
        EXPECT_THROW(v->GetVerificateurTable(&FBase.FClasses), EListError);
        service = TPtr<TServiceOrlekVerificateurBase>(v->Service());
        ASSERT_TRUE(service);
        EXPECT_TRUE(service->GetActif());
        v->SetActif(true);
        // The subscription to the publisher follows the active state: absent while inactive,
        // present now, and gone again after Free.
        EXPECT_TRUE(FBase.FPublisher->AAbonnesATout());
        v->Free();
    }
    EXPECT_FALSE(FBase.FPublisher->AAbonnesATout());
    EXPECT_EQ(FJournal->FOublies, QStringList{identifiant});
    // Enlever returns false because destroying the verifier has already taken its service out.
    EXPECT_FALSE(TServicesApplication::Enlever(TPtr<IServiceOrlek>(service.get())))
        << "the idle service is gone";
}

TEST_F(VerificateurBase, UnSecondVerificateurPourUneTableEstRefuse) {
    TVerificateurBaseEssai::FDoublon = true;
    EXPECT_THROW(Verificateur(0), EListError);
    // The flag is static, so leaving it set would make the construction fail in the tests that
    // follow.
    TVerificateurBaseEssai::FDoublon = false;
}

TEST_F(VerificateurBase,
       LaVeilleNeVerifieQuApresUnChangementEtPasPlusSouventQueToutesLesDeuxSecondes) {
    const auto v = Verificateur(0);
    TPtr<IErreur> e;
    v->SetActif(true);
    // nullptr options ask for a watch run, which needs an active verifier, a recorded change and
    // enough time since the last run.
    v->Verifier(e, nullptr);
    EXPECT_TRUE(FJournal->FSignalements.isEmpty()) << "no change, no run";

    Changer();
    EXPECT_TRUE(v->Modifiee());
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    ASSERT_EQ(FJournal->FSignalements.size(), 1) << "the idle service runs it";
    EXPECT_FALSE(v->Modifiee());
    EXPECT_EQ(FJournal->FSignalements[0].Titre, QStringLiteral("Erreur Base de données"));
    EXPECT_EQ(FJournal->FSignalements[0].Identifiant, v->Identifiant());
    EXPECT_FALSE(FJournal->FSignalements[0].AvecOptions);
    EXPECT_EQ(v->FGlobal->FTests, 0) << "flags 0: no global check";

    // With the last run at T, the calls come at T+500, T+1999 and T+2000. Only the last one
    // reports, and the change noted at T+500 stays pending until then.
    GTicks += 500;
    Changer();
    v->Verifier(e, nullptr);
    GTicks += 1499;
    v->Verifier(e, nullptr);
    EXPECT_EQ(FJournal->FSignalements.size(), 1);
    GTicks += 1;
    v->Verifier(e, nullptr);
    EXPECT_EQ(FJournal->FSignalements.size(), 2);

    v->SetActif(false);
    Changer();
    EXPECT_FALSE(v->Modifiee()) << "an inactive verifier does not listen";
}

TEST_F(VerificateurBase, FlagsDeVeille) {
    struct Cas {
        uint8_t flags;
        bool actif;
        int32_t globales;
        int32_t rapports;
    };
    // Without flags the watch needs an active verifier and skips the global check; flag 4 adds
    // that check. The forced flag runs everything even when the verifier is inactive.
    const Cas cas[] = {
        {0, false, 0, 0},
        {0, true, 0, 1},
        {4, true, 1, 1},
        {cVerifForcee, false, 1, 1},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.flags);
        // The journal is shared by the verifiers of all the cases, so it is emptied before each
        // count.
        FJournal->FSignalements.clear();
        const auto v = Verificateur(c.flags);
        // Active first, because an inactive verifier would not hear the change; the state the case
        // asks for is set afterwards.
        v->SetActif(true);
        Changer();
        v->SetActif(c.actif);
        // Well over the 2000 ms delay, so time is not what holds a case back.
        GTicks += 5000;
        TPtr<IErreur> e;
        v->Verifier(e, nullptr);
        EXPECT_EQ(v->FGlobal->FTests, c.globales);
        EXPECT_EQ(FJournal->FSignalements.size(), c.rapports);
    }
}

TEST_F(VerificateurBase, FormeDuRapport) {
    const auto v = Verificateur(0);
    const TPtr<IErreur> deux = Verifier(*v, cVerifForcee);
    ASSERT_TRUE(deux);
    EXPECT_EQ(deux->GetMessage(), QStringLiteral("DETECTION PROBLEMES !!"));
    // One child for the bad references and one for the business checks; the general title above
    // them appears because both found something.
    ASSERT_EQ(deux->NombreResultatsFils(), 2);
    const QList<TPtr<IResultat>> fils = deux->GetResultatsFils();
    EXPECT_TRUE(
        fils[0]->GetMessage().contains(QStringLiteral("Article numéro 2 : NumeroClasse = 99")));
    EXPECT_EQ(fils[1]->GetMessage(), QStringLiteral("DETECTION PROBLEMES VERIFICATIONS METIERS"));
    // Pupil 2 is not tested by the business pass: its references are bad.
    EXPECT_EQ(TexteErreur(fils[1]),
              QStringLiteral(
                  "DETECTION PROBLEMES VERIFICATIONS METIERS\r\n"
                  "TVerificateurEleveCompletEssai - Article n°2 non vérifié à cause d'erreurs de "
                  "référencements\r\nTVerificationNoteEssai>TXiEleveEssai>3> note négative¤"));
    ASSERT_EQ(FJournal->FSignalements.size(), 1);
    EXPECT_TRUE(FJournal->FSignalements[0].AvecOptions);

    // Stop at the first error: the references block alone, no global check.
    const TPtr<IErreur> arret = Verifier(*v, cVerifForcee | cVerifArretPremiereErreur);
    EXPECT_EQ(arret->GetMessage(), QStringLiteral("DETECTION DE PROBLEMES DE REFERENCEMENTS"));
    // The one run counted comes from the first report; the stopped run added none.
    EXPECT_EQ(v->FGlobal->FTests, 1);

    // Correcting: the bad pupil is deleted, then only business problems remain.
    v->FGlobal->FEchec = true;
    // Even when correcting, the run reports what it found, so both kinds of problem still appear
    // here.
    const TPtr<IErreur> correction = Verifier(*v, cVerifForcee | cVerifCorriger);
    EXPECT_EQ(correction->GetMessage(), QStringLiteral("DETECTION PROBLEMES !!"));
    EXPECT_FALSE(FBase.FEleves.Existe(2));
    const TPtr<IErreur> metiers = Verifier(*v, cVerifForcee);
    // With a single kind of problem left, its block is the report itself, without the general
    // title.
    EXPECT_EQ(metiers->GetMessage(), QStringLiteral("DETECTION PROBLEMES VERIFICATIONS METIERS"));
    // The global check comes first, under a child without a message, and the article checks
    // follow.
    EXPECT_EQ(
        Titres(metiers),
        (QStringList{QString(),
                     QStringLiteral("TVerificationNoteEssai>TXiEleveEssai>3> note négative¤")}));
    EXPECT_EQ(TexteErreur(metiers->GetResultatsFils()[0]), QStringLiteral("globale fausse"));
}

TEST_F(VerificateurBase, UneVeilleInterrompueGardeLaMarqueEtNEstPasJournalisee) {
    bool attente = true;
    // The hook reads the local variable by reference, so changing attente below changes its answer
    // without setting the hook again.
    DefinirTestEntreeUtilisateur([&] { return attente; });
    const auto v = Verificateur(0);
    v->SetActif(true);
    Changer();
    TPtr<IErreur> e;
    v->Verifier(e, nullptr);
    // The pass was cut short, so the change still has to be checked and nothing incomplete reaches
    // the journal.
    EXPECT_TRUE(v->Modifiee());
    EXPECT_TRUE(FJournal->FSignalements.isEmpty());

    attente = false;
    // An interrupted run also starts the delay: stopped at T, refused at T+1000, complete at
    // T+2000.
    GTicks += 1000;
    v->Verifier(e, nullptr);
    EXPECT_TRUE(FJournal->FSignalements.isEmpty()) << "not before 2000 ms";
    GTicks += 1000;
    v->Verifier(e, nullptr);
    EXPECT_FALSE(v->Modifiee());
    EXPECT_EQ(FJournal->FSignalements.size(), 1);

    // A forced run is never interrupted.
    attente = true;
    EXPECT_TRUE(Verifier(*v, cVerifForcee));
    EXPECT_EQ(FJournal->FSignalements.size(), 2);
}

TEST_F(VerificateurBase, VerificationDeFinDeLecture) {
    const auto sans = Verificateur(0);
    TPtr<IErreur> e;
    // Built without the end-of-reading option, so the call checks nothing and e stays nil in spite
    // of the bad pupils.
    sans->VerifierFinLecture(e);
    EXPECT_FALSE(e);

    const auto v = Verificateur(0, true);
    v->VerifierFinLecture(e);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(),
              QStringLiteral(
                  "---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE"));
    EXPECT_EQ(Titres(e), QStringList{QStringLiteral("DETECTION PROBLEMES !!")});
    EXPECT_EQ(v->FGlobal->FTests, 1) << "flags 72 are not empty";
    EXPECT_TRUE(FBase.FEleves.Existe(2)) << "no correction without Ctrl";

    // Ctrl is read when the check runs: the same verifier that left pupil 2 alone above now
    // deletes it.
    DefinirTestToucheControle([] { return true; });
    v->VerifierFinLecture(e);
    EXPECT_FALSE(FBase.FEleves.Existe(2)) << "Ctrl held down corrects";
    EXPECT_FALSE(v->Modifiee());
}

namespace {
// Takes FCout ms of the tick clock at each test and finds nothing.
class TVerificationCouteuseEssai : public TVerificationArticle {
    TAV_CLASSE(TVerificationCouteuseEssai, TVerificationArticle)
public:
    explicit TVerificationCouteuseEssai(uint32_t ACout) : FCout(ACout) {}
    void Tester(TPtr<IErreur> &, uint32_t, TOptionsVerificationArticle &) override {
        // Moves the fake clock instead of waiting, which makes the measured cost exactly FCout.
        GTicks += FCout;
    }

private:
    uint32_t FCout;
};
} // namespace

TEST_F(VerificateurBase, LesDureesDesVerificateursLesPlusLentsVontAuDebogueur) {
    QStringList lignes;
    // The output is caught in a local list, so the former one must be put back before the test
    // ends.
    const TSortieDebogueur ancienne =
        DefinirSortieDebogueur([&](const QString &ALigne) { lignes << ALigne; });
    OptionsLibrairies.database.coutVerificateurs = true;
    const auto v = Verificateur(0);
    TVerificateurTable *eleves = v->GetVerificateurTable(&FBase.FEleves);
    eleves->AjouterVerificationArticle(Creer<TVerificationCouteuseEssai>(5));
    eleves->AjouterVerificationArticle(Creer<TVerificationCouteuseEssai>(20));
    // Correcting deletes pupil 2 first: two pupils are tested.
    Verifier(*v, cVerifForcee | cVerifCorriger);
    OptionsLibrairies.database.coutVerificateurs = false;
    DefinirSortieDebogueur(ancienne);
    // Pupils 1 and 3 are tested: 2 x 20 = 40 ms and 2 x 5 = 10 ms, 50 in total, slowest first.
    // Check 1 is the one on negative marks declared by the class; it costs nothing here and is not
    // listed.
    EXPECT_EQ(
        lignes,
        (QStringList{
            QStringLiteral("TOP 10 des durées de vérificateurs (total = 50 ms) :"),
            QStringLiteral("   1 : 40 ms pour le vérificateur n°3 de la table TXiEleveEssai"),
            QStringLiteral("   2 : 10 ms pour le vérificateur n°2 de la table TXiEleveEssai")}));
    // The costs are set back to zero once listed, so that another run would not add to them.
    for (const TPtr<TVerificationArticle> &c : eleves->VerificationsArticle())
        EXPECT_EQ(c->CoutCumule, 0u);
}

TEST_F(VerificateurBase, UnPublisherLibereAvantLeVerificateurNeLaissePasDAbonnementPendant) {
    const auto v = Verificateur(0);
    v->SetActif(true);
    // The raw pointer is taken first, since the publisher is freed while the base still holds it.
    TPublisher *publisher = FBase.FPublisher.get();
    publisher->Free();
    FBase.FPublisher = nullptr;
    // Going inactive must not touch the freed publisher, and going active again must work with a
    // base that has none.
    v->SetActif(false);
    v->SetActif(true);
    EXPECT_TRUE(v->GetActif());
}
