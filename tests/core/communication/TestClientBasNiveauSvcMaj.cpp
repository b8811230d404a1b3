/*
 * Runs the update service's client against a fake service in the same process, over a real Unix
 * socket in a temporary folder. A settings file tells the client where the socket is; Demarrer
 * starts the connection, and TServiceEssai then accepts it, wraps it in an interlocutor of its own
 * and creates the fake server object. Both ends share one TAttentePompe, which handles their
 * notifications on the thread that waits. Its Pompes list must therefore name the interlocutors
 * before a test waits for a connection or calls across it.
 */
#include "core/communication/ClientBasNiveauSvcMaj.h"
#include "core/communication/ErreursSvcMaj.h"
#include "core/communication/EvenementsSvcMaj.h"
#include "core/communication/InterlocuteurCanal.h"
#include "core/communication/OutilsCommunication.h"
#include "core/communication/PointDAttacheClientTubeNomme.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/services/ServiceInvocable.h"
#include "core/systeme/PersistanceParametresApplicatif.h"
#include "core/xml/DomXml.h"
#include "core/xml/XMLUtils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The main loop of the test: every wait handles what the interlocutors of both ends were
// told, and sleeps until one of their threads wakes it.
class TAttentePompe : public TObjetInterfacable, public IAttente {
    TAV_INTERFACES(TAttentePompe, TObjetInterfacable, IAttente)
public:
    TAttentePompe() : TObjetInterfacable(true) {}
    void Attendre(const TPtr<IConditionFinDAttente> &ACondition, uint32_t AIntervalle) override {
        // Notifications are handled before the condition is tested, because handling them is what
        // makes it true. A wake that arrives meanwhile stays in FSignale, and the sleep below then
        // ends at once.
        for (;;) {
            TraiterMessagesEnAttente();
            if (ACondition->FinAttente(false)) return;
            std::unique_lock<std::mutex> verrou(FVerrou);
            // The interval only bounds one sleep, not the whole wait: with the 100 ms of
            // AttendreQue the condition is tested again at least that often, even if nobody
            // signals.
            FEvenement.wait_for(verrou, std::chrono::milliseconds(AIntervalle),
                                [this] { return FSignale; });
            // Cleared under the lock; the next turn handles the notifications again, so a signal
            // already consumed leaves no work behind.
            FSignale = false;
        }
    }
    bool EstEnAttente() override { return false; }
    void ReveillerThreadPrincipal(const void *) override {
        {
            // Called from other threads. Setting the flag under the mutex keeps a wake from
            // falling between the waiter's test of FSignale and its sleep, where the notification
            // alone would be lost.
            const std::lock_guard<std::mutex> verrou(FVerrou);
            FSignale = true;
        }
        FEvenement.notify_one();
    }
    void TraiterMessagesEnAttente() override {
        // Both ends are served by whichever wait is running, so a call that waits at one end can
        // be answered by the other on the same thread.
        for (TInterlocuteurCanal *i : Pompes) i->TraiterNotifications();
    }
    TListeFenetres DesactiverFenetres() override { return {}; }
    void ReactiverFenetres(const TListeFenetres &) override {}

    // Until APredicat holds; a test that hangs is a fault, so ctest's time-out ends it.
    void AttendreQue(std::function<bool()> APredicat) {
        // Adapts a plain function to the condition interface. The wait is synchronous, so a
        // predicate may capture the test's locals by reference.
        class TCondition : public TObjetInterfacable, public IConditionFinDAttente {
            TAV_INTERFACES(TCondition, TObjetInterfacable, IConditionFinDAttente)
        public:
            explicit TCondition(std::function<bool()> AP)
                : TObjetInterfacable(true), P(std::move(AP)) {}
            bool FinAttente(bool) override { return P(); }
            std::function<bool()> P;
        };
        Attendre(TPtr<IConditionFinDAttente>(Creer<TCondition>(std::move(APredicat)).get()), 100);
    }

    // Not owned. A test must replace the list before it waits again once an interlocutor in it has
    // been destroyed.
    QList<TInterlocuteurCanal *> Pompes;

private:
    std::mutex FVerrou;
    std::condition_variable FEvenement;
    bool FSignale = false;
};

// The journal the fake service hands out: two events and a plain entry.
QString JournalEssai() {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->loadXML(QStringLiteral("<ROOT><EVENTS/></ROOT>"));
    const TPtr<INoeudXml> evenements = d->selectSingleNode(QStringLiteral("/ROOT/EVENTS"));
    // With an event, MESSAGE is left empty and the event is serialised inside the entry, so a
    // reader has to get the text from the event; without one, MESSAGE is all there is.
    const auto ajouter = [&](IInterface *AEvenement, const QString &AMessage) {
        const TPtr<INoeudXml> e(d->createElement(QStringLiteral("EVENT")).get());
        EcrireAttribut(e, QStringLiteral("CATEGORIE"), QStringLiteral("HIST"));
        EcrireAttribut(e, QStringLiteral("MESSAGE"), AMessage);
        if (AEvenement) TFSSerialisationXml::SerialiserDansXml(e, AEvenement);
        evenements->appendChild(e);
    };
    ajouter(Creer<TEvenementDemarrage>()->CommeInterface(), QString());
    const TPtr<TEvenementSvcMaj> v = Creer<TEvenementNouvelleVersion>();
    v->SetTexte(QStringLiteral("produit"), QStringLiteral("EDT"));
    v->SetTexte(QStringLiteral("version"), QStringLiteral("2025.0.1"));
    ajouter(v->CommeInterface(), QString());
    ajouter(nullptr, QStringLiteral("Entrée sans événement"));
    return d->xml();
}

// The update service's side of the contract.
class TServeurSvcMajEssai : public TServiceInvocable, public IServiceServeurSvcMaj {
    TAV_INTERFACES(TServeurSvcMajEssai, TServiceInvocable, IServiceServeurSvcMaj)
public:
    using TServiceInvocable::TServiceInvocable;
    void ChangerOptionsMaj(uint32_t, TypeOptionsSvcMaj, int32_t) override {}
    HRESULT ChercherDerniereVersion(uint32_t AIdProcessus, bool AForcer,
                                    QByteArray &AVersion) override {
        IdVu = AIdProcessus;
        // A version is returned only when the search is forced, which shows that AForcer crossed
        // the channel. The length is explicit because the third byte is zero: without it the array
        // would stop after two bytes.
        AVersion = AForcer ? QByteArray("\x07\xE9\x00\x01", 4) : QByteArray();
        return 0;
    }
    bool VersionDisponible(uint32_t, const QByteArray &) override { return true; }
    void TelechargerVersion(uint32_t, const QByteArray &) override {}
    int32_t NombreAutresClientsDeMemeExecutable(uint32_t) override { return 0; }
    void InstallerVersion(uint32_t, const QByteArray &) override {}
    void ValiderParametresWinhttp() override {
        // The message is left empty on purpose: the text the client's test expects can then come
        // only from the class and its Code.
        const TPtr<TSvcMajErreurConnecWinHttp> e = Creer<TSvcMajErreurConnecWinHttp>(QString());
        e->Code = 12029;
        // The error object travels inside the exception, and the client's end is expected to throw
        // it again with the same class.
        throw EResultat(TPtr<IResultat>(e->CommeResultat()));
    }
    bool ServiceTelechargementAccessible() override { return true; }
    // Goes away before it answers.
    bool DroitDEcrireDans(const QString &) override {
        // Runs before the answer is returned, while the client is still waiting for it; a test
        // uses this moment to cut the connection.
        if (SurDroit) SurDroit();
        return true;
    }
    QString GetJournal(const QString &ACategories, int32_t AIndice) override {
        CategoriesVues = ACategories;
        // Only index 0 has a journal; another index gets a null string.
        return AIndice == 0 ? JournalEssai() : QString();
    }
    bool InstallerVersionAEchoue(uint32_t, const QByteArray &, int32_t) override { return false; }
    void ChercherDerniereVersionEx(uint32_t, bool, QByteArray &) override {}

    uint32_t IdVu = 0;
    QString CategoriesVues;
    std::function<void()> SurDroit;

protected:
    void DefinirProxies() override {
        // Registers the contract that the client calls through GetServeur.
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceServeurSvcMaj>(), TousTypesClients, false));
    }
};

template <class I> TPtr<I> ProxyVers(TInterlocuteurCanal *AInterlocuteur) {
    const TPtr<IProxyServiceInvocable> p(Creer<TProxyGeneriqueServiceInvocable>(
                                             InfoServiceInvocableAuto<I>(), TousTypesClients, false)
                                             .get());
    p->SetInvocateurService(AInterlocuteur->GetInvocateur());
    return Interroger<I>(p);
}

// A listening socket in a folder of the test, and the service's end once accepted.
struct TServiceEssai {
    // Must stay declared before Chemin, whose initialiser asks it for the path: members are
    // initialised in declaration order.
    QTemporaryDir Dossier;
    QString Chemin = Dossier.filePath(QStringLiteral("svcmaj"));
    int Ecoute = -1;
    int Accepte = -1;
    TPtr<TInterlocuteurCanal> Interlocuteur;
    // A bare pointer with no reference held here; do not use it once the interlocutor is gone.
    TServeurSvcMajEssai *Serveur = nullptr;

    explicit TServiceEssai(bool AEcouter = true) {
        // SOCK_SEQPACKET keeps message boundaries, which goes with the message mode given to the
        // attach point in Servir.
        Ecoute = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        // The zeroed structure supplies the null byte that ends the path, as the copy below brings
        // none.
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray c = Chemin.toLocal8Bit();
        memcpy(a.sun_path, c.constData(), size_t(c.size()));
        EXPECT_EQ(bind(Ecoute, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
        // Bound without listening, the path exists but a connection to it is refused; this is a
        // different failure from a missing path.
        if (AEcouter) {
            // From here a client can connect before anyone accepts: the connection waits in the
            // queue. That is why the tests can call Demarrer first and Servir after it on one
            // thread.
            EXPECT_EQ(listen(Ecoute, 4), 0);
        }
    }
    ~TServiceEssai() {
        // Accepte is not closed here, because the attach point given to the interlocutor owns it.
        if (Interlocuteur) Interlocuteur->Arreter();
        close(Ecoute);
    }
    // The client's connection, within ten seconds.
    int Accepter() {
        pollfd p{Ecoute, POLLIN, 0};
        // The listening socket is blocking, so accept4 is reached only once a connection is
        // waiting. A time-out (0) and an error (-1) both give -1.
        if (poll(&p, 1, 10000) != 1) return -1;
        return accept4(Ecoute, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    }
    void Servir(const TPtr<IAttente> &AAttente) {
        Accepte = Accepter();
        ASSERT_GE(Accepte, 0);
        // The attach point takes ownership of the descriptor; Accepte keeps only its number, which
        // lets a test shut the socket down or write to it behind the interlocutor's back.
        Interlocuteur =
            Creer<TInterlocuteurCanal>(0,
                                       TPtr<IPointDAttacheCanauxCommunication>(
                                           Creer<TPointDAttacheEssai>(Accepte, true).get()),
                                       true, AAttente);
        Interlocuteur->Demarrer();
        // Creating the server after Demarrer is early enough, since the pump does not know this
        // interlocutor until the test puts it in Pompes.
        Serveur = Creer<TServeurSvcMajEssai>(Interlocuteur->GetListeProxies()).get();
    }
};

TypeInfoMajSvcMaj Identite() {
    TypeInfoMajSvcMaj i;
    i.NomProduit = QStringLiteral("EDT");
    i.NomCommercial = QStringLiteral("Emploi du temps");
    i.Version = QByteArray("\x07\xE8", 2);
    return i;
}

struct ClientBasNiveauSvcMaj : ::testing::Test {
    TPtr<TAttentePompe> Pompe = Creer<TAttentePompe>();
    // The same object as Pompe, seen through the interface that the client and the service take.
    TPtr<IAttente> Attente{Pompe.get()};
    QTemporaryDir Parametres;

    // A settings file naming the socket.
    TPtr<IPersistanceParametresApplicatif> Persistance(const QString &AChemin) {
        const TPtr<IPersistanceParametresApplicatif> p(
            Creer<TPersistanceParametresApplicatif>(Parametres.filePath(QStringLiteral("p.xcfg")))
                .get());
        // Only the path is written, so the other settings fall back on the defaults given to the
        // client: the first test reads its 510 back through GetInfoMaj.
        EcrireAttribut(
            TPtr<INoeudXml>(p->AjouterNoeud(QStringLiteral("ClientSvcMaj"), 1, false).get()),
            QStringLiteral("CheminService"), AChemin);
        return p;
    }
};

} // namespace

TEST_F(ClientBasNiveauSvcMaj, LeClientEtLeServiceSeParlent) {
    TServiceEssai service;
    const TypeParamClientSvcMaj defauts{{osmMajAutomatique}, 510, true};
    const TPtr<TClientBasNiveauSvcMaj> client =
        Creer<TClientBasNiveauSvcMaj>(Persistance(service.Chemin), defauts, Identite(), Attente);
    EXPECT_EQ(client->CheminService(), service.Chemin);
    client->Demarrer();
    service.Servir(Attente);
    Pompe->Pompes = {client->Interlocuteur(), service.Interlocuteur.get()};
    // The two ends learn of the connection separately, so both are awaited before either one
    // calls.
    Pompe->AttendreQue([&] { return client->EstActif() && service.Interlocuteur->EstConnecte(); });

    // The service speaks first.
    ProxyVers<INotifClientSvcMaj>(service.Interlocuteur.get())->PretAServir();
    // No wait is needed in between: PretAServir returns once the client has handled it.
    EXPECT_TRUE(client->EstPretAServir());
    const TypeInfoMajSvcMaj info =
        ProxyVers<IServiceClientSvcMaj>(service.Interlocuteur.get())->GetInfoMaj();
    // Both ends live in this process, so the client's process id is the test's own.
    EXPECT_EQ(info.IdProcessus, uint32_t(getpid()));
    EXPECT_EQ(info.NomProduit, QStringLiteral("EDT"));
    EXPECT_EQ(info.Version, QByteArray("\x07\xE8", 2));
    EXPECT_TRUE(info.OptionsMaj.Contient(osmMajAutomatique));
    EXPECT_EQ(info.HeureMaj, 510);
    // Without a handler the program never stops for an update.
    QString raison = QStringLiteral("x");
    // raison goes in as "x", so finding it empty afterwards shows that the call really wrote the
    // parameter back.
    EXPECT_FALSE(
        ProxyVers<IServiceClientSvcMaj>(service.Interlocuteur.get())->ArretPossiblePourMaj(raison));
    EXPECT_TRUE(raison.isEmpty());

    // Then the client.
    QByteArray version;
    EXPECT_EQ(client->GetServeur()->ChercherDerniereVersion(uint32_t(getpid()), true, version), 0);
    EXPECT_EQ(version, QByteArray("\x07\xE9\x00\x01", 4));
    EXPECT_EQ(service.Serveur->IdVu, uint32_t(getpid()));

    TPtr<IDocumentXml> journal;
    client->LireEvenements(journal, {}, 0);
    ASSERT_TRUE(journal);
    // The empty category set given to LireEvenements reaches the service as HIST.
    EXPECT_EQ(service.Serveur->CategoriesVues, QStringLiteral("HIST"));
    QStringList textes;
    const TPtr<IListeNoeudsXml> entrees =
        journal->selectNodes(QStringLiteral("/ROOT/EVENTS/EVENT"));
    for (int32_t i = 0; i < entrees->length(); ++i)
        textes << MessageEntreeJournal(entrees->item(i));
    EXPECT_EQ(textes, QStringList({"Démarrage de Mise à jour automatique.",
                                   "EDT – La nouvelle version 2025.0.1 est disponible.",
                                   "Entrée sans événement"}));

    // An error result of the service.
    try {
        client->GetServeur()->ValiderParametresWinhttp();
        ADD_FAILURE();
    } catch (const EResultat &e) {
        // The service threw with an empty message, so this text was rebuilt on the client's side
        // from the Code 12029.
        EXPECT_EQ(e.Message(), QStringLiteral("Connexion internet impossible. Erreur http 12029."));
        // The class itself must survive the trip, not just its text.
        EXPECT_TRUE(dynamic_cast<TSvcMajErreurConnecWinHttp *>(e.Resultat().get()));
    }

    // The service's side closes while a call waits for its answer.
    service.Serveur->SurDroit = [&] { shutdown(service.Accepte, SHUT_RDWR); };
    // The server's hook shuts the socket down in the middle of the call, so the waiting client
    // must be released by an exception instead of hanging.
    try {
        client->GetServeur()->DroitDEcrireDans(QStringLiteral("/srv"));
        ADD_FAILURE();
    } catch (const EInterruptionAttenteReponse &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le canal de communication a été fermé."));
    }
    // Wait for the client to see the closure, so that the next call tests a client already
    // inactive and not one that is still closing.
    Pompe->AttendreQue([&] { return !client->EstActif(); });
    EXPECT_THROW(client->GetServeur()->ServiceTelechargementAccessible(),
                 EInterruptionAttenteReponse);
    client->Arreter();
}

TEST_F(ClientBasNiveauSvcMaj, UnGestionnaireRepondAuxDemandesDArret) {
    class TGestionEssai : public TObjetInterfacable, public IGestionArretPourMajSvcMaj {
        TAV_INTERFACES(TGestionEssai, TObjetInterfacable, IGestionArretPourMajSvcMaj)
    public:
        TGestionEssai() : TObjetInterfacable(true) {}
        bool ArretPossiblePourMaj(QString &ARaison) override {
            // Both the refusal and its reason have to cross the channel; without a handler the
            // reason comes back empty.
            ARaison = QStringLiteral("Une base est ouverte.");
            return false;
        }
        void ArretPourMaj(bool &ARelancer) override { ARelancer = true; }
    };
    TServiceEssai service;
    const TPtr<TClientBasNiveauSvcMaj> client = Creer<TClientBasNiveauSvcMaj>(
        Persistance(service.Chemin), TypeParamClientSvcMaj{}, Identite(), Attente);
    client->SetGestionArret(TPtr<IGestionArretPourMajSvcMaj>(Creer<TGestionEssai>().get()));
    client->Demarrer();
    service.Servir(Attente);
    Pompe->Pompes = {client->Interlocuteur(), service.Interlocuteur.get()};
    Pompe->AttendreQue([&] { return client->EstActif() && service.Interlocuteur->EstConnecte(); });
    const TPtr<IServiceClientSvcMaj> c =
        ProxyVers<IServiceClientSvcMaj>(service.Interlocuteur.get());
    QString raison;
    EXPECT_FALSE(c->ArretPossiblePourMaj(raison));
    EXPECT_EQ(raison, QStringLiteral("Une base est ouverte."));
    // Starts at false so that true can only have come from the handler.
    bool relancer = false;
    c->ArretPourMaj(relancer);
    EXPECT_TRUE(relancer);
    client->Arreter();
}

TEST_F(ClientBasNiveauSvcMaj, SansServiceLeClientResteInactifSansRienDire) {
    // No socket at all; a socket nobody listens on.
    for (const bool lie : {false, true}) {
        TServiceEssai service(false);
        // First pass: a path where nothing exists. Second pass: a socket that is bound but does
        // not listen.
        const QString chemin = lie ? service.Chemin : service.Chemin + QStringLiteral("-absent");
        const TypeParamClientSvcMaj defauts{{osmMajHeureFixe}, 600, false};
        const TPtr<TClientBasNiveauSvcMaj> client =
            Creer<TClientBasNiveauSvcMaj>(Persistance(chemin), defauts, Identite(), Attente);
        client->Demarrer();
        // Replaces the pointer left by the previous pass, whose client is already destroyed.
        Pompe->Pompes = {client->Interlocuteur()};
        // An inactive client proves nothing before the attempt is over, hence this wait on
        // ConnexionTentee.
        Pompe->AttendreQue([&] { return client->ConnexionTentee(); });
        EXPECT_FALSE(client->EstActif());
        EXPECT_EQ(client->Parametres(), defauts);
        TPtr<IDocumentXml> journal;
        client->LireEvenements(journal, {}, 0);
        // Reading the journal without a service quietly leaves it null, whereas a direct call
        // through GetServeur throws.
        EXPECT_FALSE(journal);
        EXPECT_THROW(client->GetServeur()->ServiceTelechargementAccessible(),
                     EInterruptionAttenteReponse);
        client->Arreter();
    }
}

TEST_F(ClientBasNiveauSvcMaj, UnCorrespondantDUnAutreUtilisateurEstRefuse) {
    // Another user's peer, as the credentials of the socket tell it.
    class TPointDAttacheMefiant : public TPointDAttacheClientTubeNomme {
    public:
        using TPointDAttacheClientTubeNomme::TPointDAttacheClientTubeNomme;
        // Starts with a value that is not a real user, so the check at the end of the test shows
        // that the credentials were really examined.
        uid_t Vu = uid_t(-1);

    protected:
        // Refuses everyone, which plays the part of a foreign user without needing a second
        // account.
        bool UtilisateurAccepte(uid_t AUtilisateur) override {
            Vu = AUtilisateur;
            return false;
        }
    };
    class TClientMefiant : public TClientBasNiveauSvcMaj {
    public:
        using TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj;
        TPtr<TPointDAttacheMefiant> Point;

    protected:
        // Replaces the client's own attach point and keeps a reference, so the test can read Vu
        // afterwards.
        TPtr<IPointDAttacheCanauxCommunication> CreerPointDAttache() override {
            Point = Creer<TPointDAttacheMefiant>(
                CheminService(), AccesLectureCanal | AccesEcritureCanal, ModeLectureMessage);
            return TPtr<IPointDAttacheCanauxCommunication>(Point.get());
        }
    };
    TServiceEssai service;
    const TPtr<TClientMefiant> client = Creer<TClientMefiant>(
        Persistance(service.Chemin), TypeParamClientSvcMaj{}, Identite(), Attente);
    client->Demarrer();
    // Accepter and not Servir: the test needs the bare descriptor to see the closure, and so has
    // to close it itself.
    const int fd = service.Accepter();
    ASSERT_GE(fd, 0);
    Pompe->Pompes = {client->Interlocuteur()};
    Pompe->AttendreQue([&] { return client->ConnexionTentee(); });
    EXPECT_FALSE(client->EstActif());
    EXPECT_EQ(client->Point->Vu, geteuid());
    // The refused channel is closed: the service's end reads its end.
    pollfd p{fd, POLLIN, 0};
    // The descriptor is non-blocking, so the closure is awaited here first; recv then returns 0,
    // the end of the stream, and not an error.
    ASSERT_EQ(poll(&p, 1, 10000), 1);
    char octet;
    EXPECT_EQ(recv(fd, &octet, 1, 0), 0);
    close(fd);
    client->Arreter();
}

TEST_F(ClientBasNiveauSvcMaj, SesParametresSontLusEtRecrits) {
    const TPtr<IPersistanceParametresApplicatif> p(
        Creer<TPersistanceParametresApplicatif>(Parametres.filePath(QStringLiteral("q.xcfg")))
            .get());
    const TypeParamClientSvcMaj defauts{{osmMajAutomatique}, 510, true};
    // Absent: the defaults, written back with the default socket and limit.
    Creer<TClientBasNiveauSvcMaj>(p, defauts, Identite(), Attente);
    // Constructing the client was enough to write the settings: Demarrer is never called in this
    // test.
    TPtr<IElementXml> noeud;
    bool modele = false;
    int32_t version = 0;
    ASSERT_TRUE(p->AtteindreNoeud(QStringLiteral("ClientSvcMaj"), noeud, modele, version));
    const TPtr<INoeudXml> n(noeud.get());
    EXPECT_EQ(LireAttribut(n, QStringLiteral("CheminService")), CheminServiceMiseAJourParDefaut);
    // 64 × 1024 × 1024 bytes, that is 64 MiB.
    EXPECT_EQ(LireAttribut(n, QStringLiteral("TailleMaximaleMessage")), QStringLiteral("67108864"));
    TypeParamClientSvcMaj lu;
    ASSERT_TRUE(LireParamClientSvcMaj(lu, n));
    EXPECT_EQ(lu, defauts);

    // Present: read; unreadable: the defaults stay.
    EcrireParamClientSvcMaj({{osmDerniereVersion}, 60, false}, n);
    EcrireAttribut(n, QStringLiteral("TailleMaximaleMessage"), QStringLiteral("4096"));
    // A new client is needed to see the edited node, as the settings are read during construction.
    const TPtr<TClientBasNiveauSvcMaj> c =
        Creer<TClientBasNiveauSvcMaj>(p, defauts, Identite(), Attente);
    EXPECT_EQ(c->Parametres(), (TypeParamClientSvcMaj{{osmDerniereVersion}, 60, false}));
    EXPECT_EQ(c->TailleMaximaleMessage(), 4096u);
    // One unreadable value discards the whole group: the valid osmDerniereVersion and false are
    // dropped along with the hour, and the client is back to osmMajAutomatique, 510 and true.
    EcrireAttribut(n->firstChild(), QStringLiteral("HeureMaj"), QStringLiteral("midi"));
    EXPECT_EQ(Creer<TClientBasNiveauSvcMaj>(p, defauts, Identite(), Attente)->Parametres(),
              defauts);
}

TEST_F(ClientBasNiveauSvcMaj, UnMessageIncomprisFermeLeCanal) {
    TServiceEssai service;
    const TPtr<TClientBasNiveauSvcMaj> client = Creer<TClientBasNiveauSvcMaj>(
        Persistance(service.Chemin), TypeParamClientSvcMaj{}, Identite(), Attente);
    client->Demarrer();
    service.Servir(Attente);
    Pompe->Pompes = {client->Interlocuteur(), service.Interlocuteur.get()};
    Pompe->AttendreQue([&] { return client->EstActif() && service.Interlocuteur->EstConnecte(); });
    // Written straight to the socket, past the service's interlocutor. The escape ends before the
    // g, which is not a hexadecimal digit, so the message is one byte plus seven letters: 8.
    // MSG_NOSIGNAL turns a closed peer into a failed assertion instead of a signal that would end
    // the process.
    ASSERT_EQ(send(service.Accepte, "\x09garbage", 8, MSG_NOSIGNAL), 8);
    Pompe->AttendreQue([&] { return !client->EstActif(); });
    // The reason stays readable after the channel has closed.
    EXPECT_EQ(client->Interlocuteur()->DerniereErreur(),
              QStringLiteral("Message du correspondant incorrect."));
    client->Arreter();
}
