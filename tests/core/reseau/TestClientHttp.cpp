#include "core/reseau/ClientHttp.h"

#include "core/reseau/ClientHttpDeTest.h"
#include "core/systeme/AttenteBloquante.h"
#include "core/systeme/Registre.h"

#include <QRegularExpression>
#include <chrono>
#include <curl/curl.h>
#include <future>
#include <gtest/gtest.h>
#include <openssl/x509_vfy.h>
#include <thread>

namespace {

class ClientHttp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Certificats = new TCertificatsHttpDeTest(); }
    static void TearDownTestSuite() { delete Certificats; }

    static TCertificatsHttpDeTest *Certificats;
    TEnvironnementHttpDeTest FEnvironnement{Certificats->Autorite.get()};
};
TCertificatsHttpDeTest *ClientHttp::Certificats = nullptr;

// Counts the headers that the status check reads.
class TRequeteComptee : public TRequeteHttp {
public:
    using TRequeteHttp::TRequeteHttp;
    QString LireEntete(uint32_t ANumero) override {
        Lus << ANumero;
        return TRequeteHttp::LireEntete(ANumero);
    }
    QList<uint32_t> Lus;
};

// A wait that must never be used.
class TAttenteInterdite : public TObjetInterfacable, public IAttente {
    TAV_INTERFACES(TAttenteInterdite, TObjetInterfacable, IAttente)
public:
    TAttenteInterdite() : TObjetInterfacable(true) {}
    void Attendre(const TPtr<IConditionFinDAttente> &, uint32_t) override { ++Attentes; }
    bool EstEnAttente() override { return false; }
    void ReveillerThreadPrincipal(const void *) override {}
    void TraiterMessagesEnAttente() override {}
    TListeFenetres DesactiverFenetres() override { return {}; }
    void ReactiverFenetres(const TListeFenetres &) override {}
    int Attentes = 0;
};

QByteArray CorpsDeTest(qsizetype ATaille) {
    QByteArray r(ATaille, Qt::Uninitialized);
    for (qsizetype i = 0; i < ATaille; ++i) r[i] = char('a' + i % 26);
    return r;
}

TEST_F(ClientHttp, CorpsEntierEnHttpEtHttps) {
    const QByteArray corps = CorpsDeTest(300000);
    TServeurHttpDeTest serveur(
        [&](const TRequeteRecue &) {
            return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", corps,
                                               "Content-Type: text/plain; charset=utf-8\r\n");
        },
        Certificats->Localhost.get());
    for (const bool https : {false, true}) {
        SCOPED_TRACE(https);
        TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/page?q=1"), https,
                             false, QStringLiteral("HTTP/1.1"));
        requete.AffecterTimeOuts(2000, 10000, 10000, 10000);
        requete.Executer(QByteArray(), QString(), true);
        EXPECT_EQ(requete.FReponse, corps);
        EXPECT_EQ(requete.LireEntete(19), QStringLiteral("200"));
        EXPECT_EQ(requete.LireEntete(20), QStringLiteral("OK"));
        EXPECT_EQ(requete.LireEntete(18), QStringLiteral("HTTP/1.1"));
        EXPECT_EQ(requete.LireEntete(1), QStringLiteral("text/plain; charset=utf-8"));
        EXPECT_TRUE(requete.LireEntete(22).startsWith(QStringLiteral("HTTP/1.1 200 OK\r\n")));
        EXPECT_EQ(requete.LireEntete(43), QString());
        EXPECT_EQ(serveur.Requetes().last().Tls, https);
    }
    const QByteArray tete = serveur.Requetes().first().Tete;
    EXPECT_TRUE(tete.startsWith("GET /page?q=1 HTTP/1.1\r\n"));
    // The user agent is the program's, and nothing the platform's stack would not send.
    EXPECT_TRUE(QString::fromLatin1(tete).contains(
        QRegularExpression(QStringLiteral("\r\nUser-Agent: \\S+ [0-9.]+-64bit( \\(.*\\))?\r\n"))))
        << tete.constData();
    EXPECT_FALSE(tete.contains("Accept:"));
    EXPECT_FALSE(tete.toLower().contains("cookie"));
}

TEST_F(ClientHttp, CorpsVideEtEnvoiDUnCorps) {
    TServeurHttpDeTest serveur([](const TRequeteRecue &R) {
        return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK",
                                           R.Corps.isEmpty() ? QByteArray() : "reçu");
    });
    TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), serveur.Port());
    {
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/vide"), false, true,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer(QByteArray(), QString(), true);
        EXPECT_TRUE(requete.FReponse.isEmpty());
        const QByteArray tete = serveur.Requetes().last().Tete;
        EXPECT_TRUE(tete.contains("\r\nCache-Control: no-cache\r\n"));
        EXPECT_TRUE(tete.contains("\r\nPragma: no-cache\r\n"));
    }
    {
        // An empty POST says so.
        TRequeteHttp requete(client, QStringLiteral("POST"), QStringLiteral("/vide"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer(QByteArray(), QString(), false);
        EXPECT_TRUE(serveur.Requetes().last().Tete.contains("\r\nContent-Length: 0\r\n"));
    }
    TRequeteHttp requete(client, QStringLiteral("POST"), QStringLiteral("/envoi"), false, false,
                         QStringLiteral("HTTP/1.1"));
    requete.Executer("<a/>", QStringLiteral("SOAPAction: x\r\nX-Essai: 1"), false);
    EXPECT_EQ(requete.FReponse, "reçu");
    const TRequeteRecue recue = serveur.Requetes().last();
    EXPECT_EQ(recue.Corps, "<a/>");
    EXPECT_TRUE(recue.Tete.startsWith("POST /envoi HTTP/1.1\r\n"));
    EXPECT_TRUE(recue.Tete.contains("\r\nSOAPAction: x\r\nX-Essai: 1\r\n"));
    // No form type made up for the caller's body, no pause for a "100 Continue".
    EXPECT_FALSE(recue.Tete.contains("Content-Type"));
    EXPECT_FALSE(recue.Tete.contains("Expect"));
    EXPECT_FALSE(recue.Tete.contains("Cache-Control"));
}

TEST_F(ClientHttp, VerificationDuStatut) {
    struct Cas {
        const char *reponse;
        const char *version; // asked
        const char *message; // expected in the exception, nullptr: none
        QList<uint32_t> lus;
    };
    const QByteArray ntlm = "Proxy-Authenticate: NTLM\r\n";
    const Cas cas[] = {
        {"HTTP/1.1 200 OK", "HTTP/1.1", nullptr, {19}},
        {"HTTP/1.1 404 Not Found", "HTTP/1.1", nullptr, {19, 18}},
        {"HTTP/1.1 407 Proxy Authentication Required", "HTTP/1.1", nullptr, {19, 18}},
        {"HTTP/1.0 407 Proxy Authentication Required",
         "HTTP/1.1",
         "vous utilisez la version 2.6 de Squid qui ne gère pas HTTP version 1.1\r\nEntêtes HTTP "
         ":\r\nHTTP/1.0 407",
         {19, 18, 19, 22}},
        {"HTTP/1.0 407 Proxy Authentication Required",
         "HTTP/1.1",
         "L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP "
         "version 1.1\r\nEntêtes HTTP :\r\nHTTP/1.0 407",
         {19, 18, 19, 22}},
    };
    int numero = 0;
    for (const Cas &c : cas) {
        SCOPED_TRACE(numero);
        const QByteArray via = numero == 3   ? "Via: 1.0 mandataire:3128 (squid/2.6.STABLE21)\r\n"
                               : numero == 4 ? "Via: 1.0 mandataire:3128 (squid/4.1)\r\n"
                                             : "";
        ++numero;
        TServeurHttpDeTest serveur([&](const TRequeteRecue &) {
            return TServeurHttpDeTest::Reponse(
                c.reponse, "corps", QByteArray(c.reponse).contains("407") ? ntlm + via : via);
        });
        TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
        TRequeteComptee requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                                QString::fromLatin1(c.version));
        if (c.message) {
            try {
                requete.Executer(QByteArray(), QString(), true);
                ADD_FAILURE() << "no exception";
            } catch (const EExceptionWinhttp &) {
                ADD_FAILURE() << "a transport failure";
            } catch (const Exception &e) {
                EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message))) << e.what();
            }
        } else {
            requete.Executer(QByteArray(), QString(), true);
        }
        EXPECT_EQ(requete.Lus, c.lus);
        // Whatever the status, the body stays.
        EXPECT_EQ(requete.FReponse, "corps");
    }
}

// A body goes with the request's own verb.
TEST_F(ClientHttp, CorpsAvecUnAutreVerbeQuePost) {
    TServeurHttpDeTest serveur(
        [](const TRequeteRecue &) { return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "ok"); });
    TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), serveur.Port());
    for (const char *verbe : {"GET", "PUT", "DELETE", "PATCH", "POST"}) {
        SCOPED_TRACE(verbe);
        TRequeteHttp requete(client, QString::fromLatin1(verbe), QStringLiteral("/objet"), false,
                             false, QStringLiteral("HTTP/1.1"));
        requete.Executer("données", QString(), true);
        EXPECT_EQ(requete.FReponse, "ok");
        const TRequeteRecue recue = serveur.Requetes().last();
        EXPECT_TRUE(recue.Tete.startsWith(QByteArray(verbe) + " /objet HTTP/1.1\r\n"))
            << recue.Tete.constData();
        EXPECT_EQ(recue.Corps, "données");
    }
}

TEST_F(ClientHttp, EnteteDePlusDe499Caracteres) {
    for (const int longueur : {499, 500}) {
        const QByteArray valeur(longueur, 'c');
        TServeurHttpDeTest serveur([&](const TRequeteRecue &) {
            return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "",
                                               "Set-Cookie: " + valeur + "\r\n");
        });
        TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer(QByteArray(), QString(), false);
        EXPECT_EQ(requete.LireEntete(43),
                  longueur == 499 ? QString::fromLatin1(valeur) : QString());
    }
}

TEST_F(ClientHttp, FermetureSansTransfertNAttendPas) {
    const TPtr<TAttenteInterdite> attente = Creer<TAttenteInterdite>();
    {
        TClientHttp client(TPtr<IAttente>(attente.get()), QStringLiteral("localhost"), 1);
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), true, false,
                             QStringLiteral("HTTP/1.1"));
    }
    EXPECT_EQ(attente->Attentes, 0);
}

TEST_F(ClientHttp, EchecsDuTransport) {
    struct Cas {
        const TCertificatDeTest *certificat;
        bool serveur;
        uint32_t code;
        const char *operation;
    };
    const Cas cas[] = {
        {Certificats->AutreNom.get(), true, ErreurWinHttpNomCertificat, "API_SEND_REQUEST"},
        {Certificats->NonReconnu.get(), true, ErreurWinHttpAutoriteInconnue, "API_SEND_REQUEST"},
        {nullptr, false, ErreurWinHttpConnexionImpossible, "API_SEND_REQUEST"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<TServeurHttpDeTest> serveur;
        if (c.serveur)
            serveur = std::make_unique<TServeurHttpDeTest>(
                [](const TRequeteRecue &) {
                    return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "x");
                },
                c.certificat);
        TClientHttp client(nullptr, QStringLiteral("localhost"),
                           serveur ? serveur->Port() : TServeurHttpDeTest::PortLibre());
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), true, false,
                             QStringLiteral("HTTP/1.1"));
        try {
            requete.Executer(QByteArray(), QString(), true);
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionWinhttp &e) {
            EXPECT_EQ(e.FCode, c.code) << e.what();
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Échec de la requête http (") +
                                               QLatin1String(c.operation) +
                                               QStringLiteral(" - 0x")))
                << e.what();
        }
        if (serveur) {
            EXPECT_TRUE(serveur->Requetes().isEmpty());
        }
    }
}

TEST_F(ClientHttp, CorpsBorne) {
    TServeurHttpDeTest serveur([](const TRequeteRecue &) {
        return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", CorpsDeTest(200000));
    });
    TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
    {
        // The setting's bound, read when the request is made.
        TRegistreOrlek::EcrireEntier(rrUtilisateur, QStringLiteral("Http"),
                                     QStringLiteral("TailleMaximaleReponse"), 200000);
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        TRegistreOrlek::SupprimerValeur(rrUtilisateur, QStringLiteral("Http"),
                                        QStringLiteral("TailleMaximaleReponse"));
        requete.Executer(QByteArray(), QString(), true);
        EXPECT_EQ(requete.FReponse.size(), 200000);
    }
    TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                         QStringLiteral("HTTP/1.1"));
    requete.SetTailleMaximaleReponse(199999);
    try {
        requete.Executer(QByteArray(), QString(), true);
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionWinhttp &e) {
        EXPECT_EQ(e.FCode, ErreurWinHttpReponseTropLongue);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("(199999 octets)"))) << e.what();
    }
    EXPECT_LT(requete.FReponse.size(), 200000);
}

TEST_F(ClientHttp, Interruption) {
    std::promise<void> liberer;
    std::shared_future<void> libere = liberer.get_future().share();
    TServeurHttpDeTest serveur([&](const TRequeteRecue &) {
        libere.wait();
        return QByteArray();
    });
    {
        TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.FInterrompue = 1;
        try {
            requete.Executer(QByteArray(), QString(), true);
            ADD_FAILURE() << "no exception";
        } catch (const EAbort &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("La requête HTTP a été interrompue."));
        }
    }
    liberer.set_value();
}

// A server that takes the request and answers nothing until the test lets it go.
class TServeurMuet {
public:
    TServeurMuet()
        : FLibere(FLiberer.get_future().share()), FServeur([this](const TRequeteRecue &) {
              FLibere.wait();
              return QByteArray();
          }) {}
    ~TServeurMuet() { FLiberer.set_value(); }
    uint16_t Port() const { return FServeur.Port(); }
    // Until the request has reached the server.
    void AttendreRequete() const {
        while (FServeur.Requetes().isEmpty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    std::promise<void> FLiberer;
    std::shared_future<void> FLibere;
    TServeurHttpDeTest FServeur;
};

TEST_F(ClientHttp, TimeOuts) {
    struct Cas {
        int32_t resolution, connexion, envoi, reception;
        int64_t connexionMs;
        int32_t arretS;
    };
    const Cas cas[] = {
        // Unset ones keep the defaults: a minute to connect, half a minute of stall.
        {0, 0, 0, 0, 60000, 30},
        {-1, -5, -1, 0, 60000, 30},
        {2000, 10000, 10000, 10000, 12000, 10},
        {0, 5000, 1000, 0, 5000, 30},
        {0, 0, 1500, 2500, 60000, 3},
        {0, 0, 1, 1, 60000, 1},
    };
    TClientHttp client(nullptr, QStringLiteral("localhost"), 1);
    {
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        EXPECT_EQ(requete.TimeOutConnexion(), 60000);
        EXPECT_EQ(requete.TimeOutArret(), 30);
    }
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message()
                     << c.resolution << ' ' << c.connexion << ' ' << c.envoi << ' ' << c.reception);
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.AffecterTimeOuts(c.resolution, c.connexion, c.envoi, c.reception);
        EXPECT_EQ(requete.TimeOutConnexion(), c.connexionMs);
        EXPECT_EQ(requete.TimeOutArret(), c.arretS);
    }
}

TEST_F(ClientHttp, ServeurMuetFinitEnTimeOut) {
    TServeurMuet serveur;
    TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
    TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                         QStringLiteral("HTTP/1.1"));
    requete.AffecterTimeOuts(0, 0, 1000, 1000);
    const auto debut = std::chrono::steady_clock::now();
    try {
        requete.Executer(QByteArray(), QString(), true);
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionWinhttp &e) {
        EXPECT_EQ(e.FCode, ErreurWinHttpTimeout) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
}

TEST_F(ClientHttp, InterruptionDUneAttenteEnCours) {
    TServeurMuet serveur;
    TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
    TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                         QStringLiteral("HTTP/1.1"));
    std::thread autre([&] {
        serveur.AttendreRequete();
        requete.Interrompre();
    });
    const auto debut = std::chrono::steady_clock::now();
    try {
        requete.Executer(QByteArray(), QString(), true);
        ADD_FAILURE() << "no exception";
    } catch (const EAbort &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La requête HTTP a été interrompue."));
    }
    // Well before the stall limit of half a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
    autre.join();
}

// The application ends while a request waits: the request fails and is freed cleanly.
TEST_F(ClientHttp, FinDuGestionnairePendantUneRequete) {
    TServeurMuet serveur;
    TSessionWinhttp session(UserAgentHttp(), TypeInfoProxyHttp{1, QString(), QString()},
                            TypeInfoAuthHttp(), false);
    TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port(), &session);
    std::atomic<bool> echec{false};
    std::thread autre([&] {
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        try {
            requete.Executer(QByteArray(), QString(), true);
        } catch (const EExceptionWinhttp &) {
            echec = true;
        }
    });
    serveur.AttendreRequete();
    const auto debut = std::chrono::steady_clock::now();
    TSingletonGestionSessionsWinHttp::Finaliser();
    autre.join();
    EXPECT_TRUE(echec);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
    // A request made after the end, and freed after a second end, goes the same way.
    TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                         QStringLiteral("HTTP/1.1"));
    TSingletonGestionSessionsWinHttp::Finaliser();
    EXPECT_THROW(requete.Executer(QByteArray(), QString(), true), EExceptionWinhttp);
}

// What the caller gives reaches the wire only when it is what it claims to be.
TEST_F(ClientHttp, VerbesEntetesEtNomsDeServeurRefuses) {
    TServeurHttpDeTest serveur(
        [](const TRequeteRecue &) { return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "ok"); });
    struct Cas {
        QString serveur; // empty: the test's
        QString verbe;
        QString entetes;
        uint32_t code; // 0: sent
    };
    const Cas cas[] = {
        {QString(), QStringLiteral("GET"), QStringLiteral("X-Essai: a b\r\nY:\r\nZ: c"), 0},
        {QStringLiteral("127.0.0.1"), QStringLiteral("PROPFIND"), QString(), 0},
        {QString(), QStringLiteral("M-SEARCH"), QStringLiteral("X: a\r\n"), 0},
        {QString(), QString(), QString(), ErreurWinHttpParametreInvalide},
        {QString(), QStringLiteral("GET "), QString(), ErreurWinHttpParametreInvalide},
        {QString(), QStringLiteral("G ET"), QString(), ErreurWinHttpParametreInvalide},
        {QString(), QStringLiteral("GET\r\nX: y"), QString(), ErreurWinHttpParametreInvalide},
        {QString(), QStringLiteral("GET / HTTP/1.1\r\n"), QString(),
         ErreurWinHttpParametreInvalide},
        {QString(), QStringLiteral("PO(ST"), QString(), ErreurWinHttpParametreInvalide},
        {QString(), QStringLiteral("GÉT"), QString(), ErreurWinHttpParametreInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral(" X: y"), ErreurWinHttpEnteteInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral("\tX: y"), ErreurWinHttpEnteteInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral("X: a\r\n suite"),
         ErreurWinHttpEnteteInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral("X y: z"), ErreurWinHttpEnteteInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral("Mauvais"), ErreurWinHttpEnteteInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral(": vide"), ErreurWinHttpEnteteInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral("X(: y"), ErreurWinHttpEnteteInvalide},
        {QString(), QStringLiteral("GET"), QStringLiteral("Nom\x01: v"),
         ErreurWinHttpEnteteInvalide},
        {QStringLiteral("a@localhost"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("moi:secret@localhost"), QStringLiteral("GET"), QString(),
         ErreurWinHttpUrlInvalide},
        {QStringLiteral("localhost/x"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("localhost?x"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("localhost#x"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("local host"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("[localhost]"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("[::1"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("[::1]:80"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral("::1/x"), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
        {QStringLiteral(" "), QStringLiteral("GET"), QString(), ErreurWinHttpUrlInvalide},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE((c.serveur + u'|' + c.verbe + u'|' + c.entetes).toStdString());
        const qsizetype avant = serveur.Requetes().size();
        TClientHttp client(nullptr, c.serveur.isEmpty() ? QStringLiteral("localhost") : c.serveur,
                           serveur.Port());
        try {
            TRequeteHttp requete(client, c.verbe, QStringLiteral("/"), false, false,
                                 QStringLiteral("HTTP/1.1"));
            requete.Executer(QByteArray(), c.entetes, true);
            EXPECT_EQ(c.code, 0u);
            EXPECT_EQ(requete.FReponse, "ok");
            ASSERT_EQ(serveur.Requetes().size(), avant + 1);
            EXPECT_TRUE(serveur.Requetes().last().Tete.startsWith(c.verbe.toUtf8() + " / "));
        } catch (const EExceptionWinhttp &e) {
            EXPECT_EQ(e.FCode, c.code) << e.what();
            // Nothing the caller gave is shown: a header or a name may hold credentials.
            EXPECT_FALSE(e.Message().contains(QStringLiteral("secret"))) << e.what();
            EXPECT_EQ(serveur.Requetes().size(), avant);
        }
    }
    // Names that are fine, though nothing answers them here.
    for (const char *nom : {"::1", "[::1]", "[fe80::1]", "école.exemple", "hôte-1.exemple_a"}) {
        SCOPED_TRACE(nom);
        TClientHttp client(nullptr, QString::fromUtf8(nom), 1);
        EXPECT_NO_THROW(TRequeteHttp(client, QStringLiteral("GET"), QStringLiteral("/"), false,
                                     false, QStringLiteral("HTTP/1.1")));
    }
}

TEST_F(ClientHttp, CertificatClient) {
    TServeurHttpDeTest serveur(
        [](const TRequeteRecue &R) {
            return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", R.CertificatClient);
        },
        Certificats->Localhost.get());
    serveur.ExigerCertificatClient();
    const auto client = CreerCertificatDeTest(
        {"Poste d'essai", 9, false, "digitalSignature", "clientAuth"}, Certificats->Autorite.get());
    TClientHttp connexion(nullptr, QStringLiteral("localhost"), serveur.Port());
    {
        TRequeteHttp requete(connexion, QStringLiteral("GET"), QStringLiteral("/"), true, false,
                             QStringLiteral("HTTP/1.1"));
        requete.AjouterCertificatClient(EnvelopperCertificatDeTest(*client, true));
        requete.Executer(QByteArray(), QString(), true);
        EXPECT_EQ(requete.FReponse, "Poste d'essai");
    }
    // Without its key a certificate cannot serve.
    TRequeteHttp requete(connexion, QStringLiteral("GET"), QStringLiteral("/"), true, false,
                         QStringLiteral("HTTP/1.1"));
    try {
        requete.AjouterCertificatClient(EnvelopperCertificatDeTest(*client, false));
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionWinhttp &e) {
        EXPECT_EQ(e.FCode, 12185u);
    }
}

// A wait that returns before its condition holds, as a wait woken for a notification already
// taken does: the request goes on waiting instead of taking it for an abort.
class TAttenteImpatiente : public TObjetInterfacable, public IAttente {
    TAV_INTERFACES(TAttenteImpatiente, TObjetInterfacable, IAttente)
public:
    TAttenteImpatiente() : TObjetInterfacable(true) {}
    void Attendre(const TPtr<IConditionFinDAttente> &ACondition, uint32_t AIntervalle) override {
        if (FRetours-- > 0) return;
        FAttente->Attendre(ACondition, AIntervalle);
    }
    bool EstEnAttente() override { return false; }
    void ReveillerThreadPrincipal(const void *ASender) override {
        FAttente->ReveillerThreadPrincipal(ASender);
    }
    void TraiterMessagesEnAttente() override {}
    TListeFenetres DesactiverFenetres() override { return {}; }
    void ReactiverFenetres(const TListeFenetres &) override {}

private:
    int FRetours = 3;
    const TPtr<TAttenteBloquante> FAttente = Creer<TAttenteBloquante>();
};

TEST_F(ClientHttp, ReveilSansNotification) {
    TServeurHttpDeTest serveur(
        [](const TRequeteRecue &) { return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "ok"); });
    TClientHttp client(TPtr<IAttente>(Creer<TAttenteImpatiente>().get()),
                       QStringLiteral("localhost"), serveur.Port());
    TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                         QStringLiteral("HTTP/1.1"));
    requete.Executer(QByteArray(), QString(), true);
    EXPECT_EQ(requete.FReponse, "ok");
}

TEST_F(ClientHttp, Authentification) {
    TServeurHttpDeTest serveur([](const TRequeteRecue &R) {
        return R.Tete.contains("\r\nAuthorization: Basic ")
                   ? TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "ok")
                   : TServeurHttpDeTest::Reponse("HTTP/1.1 401 Unauthorized", "",
                                                 "WWW-Authenticate: Basic realm=\"essai\"\r\n");
    });
    TClientHttp client(nullptr, QStringLiteral("localhost"), serveur.Port());
    client.FInfoAuthServeur.AuthNecessaire = true;
    client.FInfoAuthServeur.Schema = 1;
    client.FInfoAuthServeur.Identifiant.Affecter(QStringLiteral("Jérôme"));
    client.FInfoAuthServeur.MotDePasse.Affecter(QStringLiteral("s3cret"));
    {
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer(QByteArray(), QString(), true);
        EXPECT_EQ(requete.FReponse, "ok");
        EXPECT_TRUE(serveur.Requetes().last().Tete.contains(
            "\r\nAuthorization: Basic " + QByteArray("Jérôme:s3cret").toBase64() + "\r\n"));
    }
    // A scheme the transport does not know is refused before anything is sent.
    client.FInfoAuthServeur.Schema = 4;
    try {
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionWinhttp &e) {
        EXPECT_EQ(e.FCode, ErreurWinHttpOptionInvalide);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("WinHttpSetCredentials")));
    }
}

// The test server stands for a proxy: a request through it names the whole URL.
TEST_F(ClientHttp, ProxyDeLaSession) {
    TServeurHttpDeTest serveur(
        [](const TRequeteRecue &) { return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "ok"); });
    const QString mandataire = QStringLiteral("127.0.0.1:%1").arg(serveur.Port());
    struct Cas {
        QString hote;
        TypeInfoProxyHttp proxy;
        const char *ligne; // the request line the server reads
    };
    const Cas cas[] = {
        {QStringLiteral("serveur.exemple"),
         {3, mandataire, QString()},
         "GET http://serveur.exemple/chemin HTTP/1.1"},
        {QStringLiteral("serveur.exemple"),
         {3, QStringLiteral("https=127.0.0.1:1;http=") + mandataire, QStringLiteral("*.autre")},
         "GET http://serveur.exemple/chemin HTTP/1.1"},
        // Names without a dot go direct with "<local>".
        {QStringLiteral("localhost"),
         {3, QStringLiteral("127.0.0.1:1"), QStringLiteral("<local>")},
         "GET /chemin HTTP/1.1"},
        {QStringLiteral("localhost"),
         {1, QStringLiteral("127.0.0.1:1"), QString()},
         "GET /chemin HTTP/1.1"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.proxy.ServeurProxy.toStdString());
        TSessionWinhttp session(UserAgentHttp(), c.proxy, TypeInfoAuthHttp(), false);
        TClientHttp client(nullptr, c.hote,
                           c.hote == QStringLiteral("localhost") ? serveur.Port() : 0, &session);
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/chemin"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer(QByteArray(), QString(), true);
        EXPECT_EQ(requete.FReponse, "ok");
        EXPECT_TRUE(serveur.Requetes().last().Tete.startsWith(QByteArray(c.ligne) + "\r\n"))
            << serveur.Requetes().last().Tete.constData();
    }
}

// Proxy credentials go to the proxy they were given for and to no other.
TEST_F(ClientHttp, AuthentificationDuProxyLieeASonProxy) {
    const auto repondre = [](const TRequeteRecue &) {
        return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "ok");
    };
    TServeurHttpDeTest premier(repondre), second(repondre);
    const QString a = QStringLiteral("127.0.0.1:%1").arg(premier.Port());
    const QString b = QStringLiteral("127.0.0.1:%1").arg(second.Port());
    TypeInfoProxyHttp::SetConfigProxyParDefaut(TypeInfoProxyHttp());
    TypeInfoAuthHttp auth;
    auth.AuthNecessaire = true;
    auth.Schema = 1;
    auth.Identifiant.Affecter(QStringLiteral("relais"));
    auth.MotDePasse.Affecter(QStringLiteral("s3cret"));
    const QByteArray attendu =
        "\r\nProxy-Authorization: Basic " + QByteArray("relais:s3cret").toBase64() + "\r\n";
    struct Cas {
        TypeInfoProxyHttp donne;     // the session's at its creation, with the credentials
        TypeInfoProxyHttp enVigueur; // set afterwards
        const char *environnement;   // http_proxy
        TServeurHttpDeTest *atteint;
        bool authentifie;
    };
    const Cas cas[] = {
        {{3, a, QString()}, {3, a, QString()}, nullptr, &premier, true},
        // The same proxy written otherwise.
        {{3, a, QString()},
         {3, QStringLiteral("https=127.0.0.1:1;http=") + a, QString()},
         nullptr,
         &premier,
         true},
        {{3, a, QString()}, {3, b, QString()}, nullptr, &second, false},
        // The environment's proxy never gets them.
        {{0, QString(), QString()}, {0, QString(), QString()}, "b", &second, false},
        {{3, a, QString()}, {0, QString(), QString()}, "b", &second, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.enVigueur.ServeurProxy.toStdString() << ' '
                                        << (c.environnement ? "env" : ""));
        if (c.environnement) ::setenv("http_proxy", ("http://" + b).toUtf8().constData(), 1);
        TSessionWinhttp session(UserAgentHttp(), c.donne, auth, false);
        TClientHttp client(nullptr, QStringLiteral("serveur.exemple"), 0, &session);
        session.ConfigurerProxy(c.enVigueur);
        // A client made after the change serves the same.
        TClientHttp apres(nullptr, QStringLiteral("serveur.exemple"), 0, &session);
        for (TClientHttp *k : {&client, &apres}) {
            const qsizetype avant = c.atteint->Requetes().size();
            TRequeteHttp requete(*k, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                                 QStringLiteral("HTTP/1.1"));
            requete.Executer(QByteArray(), QString(), true);
            EXPECT_EQ(requete.FReponse, "ok");
            ASSERT_EQ(c.atteint->Requetes().size(), avant + 1);
            const QByteArray tete = c.atteint->Requetes().last().Tete;
            SCOPED_TRACE(tete.constData());
            EXPECT_TRUE(tete.startsWith("GET http://serveur.exemple/ HTTP/1.1"));
            EXPECT_EQ(tete.contains(attendu), c.authentifie);
            EXPECT_FALSE(!c.authentifie && tete.contains("Proxy-Authorization"));
        }
        ::unsetenv("http_proxy");
    }
}

TEST_F(ClientHttp, ProxyParDefautDuProgramme) {
    TServeurHttpDeTest serveur(
        [](const TRequeteRecue &) { return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", "ok"); });
    EXPECT_EQ(TypeInfoProxyHttp::GetConfigProxyParDefaut(), TypeInfoProxyHttp());
    const TypeInfoProxyHttp proxy{3, QStringLiteral("127.0.0.1:%1").arg(serveur.Port()),
                                  QStringLiteral("<local>")};
    TypeInfoProxyHttp::SetConfigProxyParDefaut(proxy);
    EXPECT_EQ(TypeInfoProxyHttp::GetConfigProxyParDefaut(), proxy);
    TSessionWinhttp session(UserAgentHttp(), TypeInfoProxyHttp(), TypeInfoAuthHttp(), false);
    TClientHttp client(nullptr, QStringLiteral("serveur.exemple"), 0, &session);
    TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                         QStringLiteral("HTTP/1.1"));
    requete.Executer(QByteArray(), QString(), true);
    EXPECT_TRUE(serveur.Requetes().last().Tete.startsWith("GET http://serveur.exemple/ HTTP/1.1"));
    // Later tests expect no default proxy.
    TypeInfoProxyHttp::SetConfigProxyParDefaut(TypeInfoProxyHttp());
}

class TAbonneEssai : public TObjetInterfacable, public IAbonneConfigProxyHttp {
    TAV_INTERFACES(TAbonneEssai, TObjetInterfacable, IAbonneConfigProxyHttp)
public:
    TAbonneEssai() : TObjetInterfacable(true) {}
    void SurChangementConfigProxy() override { ++Appels; }
    int Appels = 0;
};

TEST(GestionSessionsWinHttp, AbonnesEtConfigurationDuProxy) {
    const TPtr<TAbonneEssai> a = Creer<TAbonneEssai>(), b = Creer<TAbonneEssai>();
    // Before the manager exists (the requests of earlier tests made one): nothing, and
    // nothing made.
    TSingletonGestionSessionsWinHttp::Finaliser();
    ASSERT_FALSE(TSingletonGestionSessionsWinHttp::Existe());
    TSingletonGestionSessionsWinHttp::DesabonnerConfigProxy(TPtr<IAbonneConfigProxyHttp>(a.get()));
    EXPECT_FALSE(TSingletonGestionSessionsWinHttp::Existe());

    TGestionSessionsWinHttp &gestion = TSingletonGestionSessionsWinHttp::Gestion();
    EXPECT_FALSE(gestion.InvocateurConfigProxy());
    gestion.AbonnerConfigProxy(TPtr<IAbonneConfigProxyHttp>(a.get()));
    gestion.AbonnerConfigProxy(TPtr<IAbonneConfigProxyHttp>(b.get()));
    const TPtr<IAbonneConfigProxyHttp> premier = gestion.InvocateurConfigProxy();
    ASSERT_TRUE(premier);

    TSessionWinhttp *fiable = gestion.GetSessionVersionsTLSFiables();
    TSessionWinhttp *systeme = gestion.GetSessionVersionsTLSDuSysteme();
    const TypeInfoProxyHttp proxy{3, QStringLiteral("mandataire:3128"), QStringLiteral("<local>")};
    TSingletonGestionSessionsWinHttp::ConfigurerProxy(proxy);
    EXPECT_EQ(fiable->InfoProxy(), proxy);
    EXPECT_EQ(systeme->InfoProxy(), proxy);
    EXPECT_EQ(gestion.InfoProxy(), proxy);
    EXPECT_EQ(a->Appels, 1);
    EXPECT_EQ(b->Appels, 1);

    gestion.DesabonnerConfigProxy(TPtr<IAbonneConfigProxyHttp>(a.get()));
    EXPECT_EQ(gestion.InvocateurConfigProxy(), premier);
    gestion.DesabonnerConfigProxy(TPtr<IAbonneConfigProxyHttp>(b.get()));
    EXPECT_FALSE(gestion.InvocateurConfigProxy());
    TSingletonGestionSessionsWinHttp::ConfigurerProxy(TypeInfoProxyHttp{1, QString(), QString()});
    EXPECT_EQ(a->Appels, 1);

    gestion.AbonnerConfigProxy(TPtr<IAbonneConfigProxyHttp>(a.get()));
    const TPtr<IAbonneConfigProxyHttp> second = gestion.InvocateurConfigProxy();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second == premier);
    gestion.DesabonnerConfigProxy(TPtr<IAbonneConfigProxyHttp>(a.get()));
}

TEST(GestionSessionsWinHttp, UnSeulMoteurPourDeuxPremieresRequetes) {
    for (int tour = 0; tour < 20; ++tour) {
        SCOPED_TRACE(tour);
        TSingletonGestionSessionsWinHttp::Finaliser();
        TGestionSessionsWinHttp &gestion = TSingletonGestionSessionsWinHttp::Gestion();
        std::atomic<int> prets{0};
        std::shared_ptr<TMoteurHttp> moteurs[2];
        const auto demander = [&](int AIndice) {
            ++prets;
            while (prets.load() < 2) {}
            moteurs[AIndice] = gestion.Moteur();
        };
        std::thread a(demander, 0), b(demander, 1);
        a.join();
        b.join();
        EXPECT_EQ(moteurs[0], moteurs[1]);
        EXPECT_EQ(moteurs[0], gestion.Moteur());
    }
}

TEST(ExceptionWinhttp, CodesEtMessages) {
    struct CasMessage {
        uint32_t code;
        const char *operation, *texte, *message;
    };
    const CasMessage messages[] = {
        {0, "WinHttpOpen", "x", "Échec de la requête http"},
        {12029, "API_SEND_REQUEST", "Connexion refusée",
         "Échec de la requête http (API_SEND_REQUEST - 0x00002EFD) : Connexion refusée"},
        {12153, "", "", "Échec de la requête http (0x00002F79) : Entête HTTP invalide."},
        {12006, "WinHttpCrackUrl", "",
         "Échec de la requête http (WinHttpCrackUrl - 0x00002EE6) : Erreur non précisée."},
    };
    for (const CasMessage &c : messages) {
        const EExceptionWinhttp e(c.code, QString::fromUtf8(c.operation),
                                  QString::fromUtf8(c.texte));
        EXPECT_EQ(e.Message().toStdString(), std::string(c.message));
        EXPECT_EQ(e.FCode, c.code);
    }
    struct CasCode {
        CURLcode curl;
        long verification;
        uint32_t code;
    };
    const CasCode codes[] = {
        {CURLE_OPERATION_TIMEDOUT, 0, 12002},
        {CURLE_COULDNT_RESOLVE_HOST, 0, 12007},
        {CURLE_COULDNT_RESOLVE_PROXY, 0, 12007},
        {CURLE_COULDNT_CONNECT, 0, 12029},
        {CURLE_RECV_ERROR, 0, 12030},
        {CURLE_PEER_FAILED_VERIFICATION, X509_V_OK, 12038},
        {CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_HOSTNAME_MISMATCH, 12038},
        {CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_CERT_HAS_EXPIRED, 12037},
        {CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY, 12045},
        {CURLE_SSL_CONNECT_ERROR, 0, 12175},
        {CURLE_URL_MALFORMAT, 0, 12004},
    };
    for (const CasCode &c : codes)
        EXPECT_EQ(CodeWinHttpDeCurl(c.curl, c.verification), c.code) << c.curl;
    EXPECT_EQ(NomApiWinHttp(5), QStringLiteral("API_SEND_REQUEST"));
    EXPECT_EQ(NomApiWinHttp(9), QString());
}

} // namespace
