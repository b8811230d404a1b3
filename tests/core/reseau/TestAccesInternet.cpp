#include "core/reseau/AccesInternet.h"

#include "core/diagnostics/Trace.h"
#include "core/objets/Progression.h"
#include "core/reseau/ClientHttpDeTest.h"
#include "core/reseau/SessionWinhttp.h"
#include "core/systeme/Registre.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Trace(TCustomTraceur &ATraceur) {
    return QString::fromUtf8(static_cast<QBuffer *>(ATraceur.Stream())->data());
}

class TProgressionEssai : public TObjetInterfacable, public IProgressable {
    TAV_INTERFACES(TProgressionEssai, TObjetInterfacable, IProgressable)
public:
    TProgressionEssai() : TObjetInterfacable(true) {}
    void InitialiserProgression(int32_t) override {}
    void Progresser(int32_t, int32_t) override {}
    void SetTitre(const QString &ATitre) override { Titres << ATitre; }
    int32_t GetValeur() override { return 0; }
    void SetValeur(int32_t) override {}
    void SetSablier(bool) override {}
    QStringList Titres;
};

void DefinirSite(const char *ANom, const QString &AValeur) {
    TRegistreOrlek::EcrireChaine(rrUtilisateur, QStringLiteral("AccesInternet"),
                                 QString::fromLatin1(ANom), AValeur);
}

class AccesInternet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Certificats = new TCertificatsHttpDeTest(); }
    static void TearDownTestSuite() { delete Certificats; }
    void TearDown() override {
        for (const char *n : {"SiteOrlek", "SiteReference1", "SiteReference2"})
            TRegistreOrlek::SupprimerValeur(rrUtilisateur, QStringLiteral("AccesInternet"),
                                            QString::fromLatin1(n));
    }

    // A site served here over both schemes, answering AStatut.
    std::unique_ptr<TServeurHttpDeTest> Site(QByteArray AStatutHttp = "HTTP/1.1 200 OK",
                                             QByteArray AStatutHttps = "HTTP/1.1 200 OK") {
        return std::make_unique<TServeurHttpDeTest>(
            [=](const TRequeteRecue &R) {
                return TServeurHttpDeTest::Reponse(R.Tls ? AStatutHttps : AStatutHttp, "page");
            },
            Certificats->Localhost.get());
    }

    static TCertificatsHttpDeTest *Certificats;
    TEnvironnementHttpDeTest FEnvironnement{Certificats->Autorite.get()};
    TCustomTraceur FTraceur{QString()};
};
TCertificatsHttpDeTest *AccesInternet::Certificats = nullptr;

TEST_F(AccesInternet, SiteOrlekIntrouvableSiteDeReferenceLocal) {
    const auto serveur = Site();
    // The maker's site is not set: its name does not resolve.
    DefinirSite("SiteReference1", QStringLiteral("localhost:%1").arg(serveur->Port()));
    DefinirSite("SiteReference2", QStringLiteral("localhost:1"));
    const TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
    TResultatAccesReelSite resultat;
    const uint8_t r = TesterAccesInternet(TSingletonGestionSessionsWinHttp::GetSessionParDefaut(),
                                          false, &FTraceur, progression.get(), &resultat, true);
    EXPECT_EQ(r, AccesNomResolu | AccesHttp | AccesHttps | AccesInternetPossible);
    EXPECT_EQ(progression->Titres,
              (QStringList{QStringLiteral("Tentative d'accès au site d'Orlek"),
                           QStringLiteral("Tentative d'accès au site de test n°1")}));
    const QString trace = Trace(FTraceur);
    EXPECT_TRUE(trace.contains(QStringLiteral("Échec de la résolution DNS de  (0x")));
    EXPECT_TRUE(trace.contains(QStringLiteral("Test https sur https://localhost:")));
    EXPECT_TRUE(
        trace.contains(QStringLiteral("La connexion a pu être établie à partir de ce poste.")));
    EXPECT_TRUE(trace.contains(QStringLiteral("Code http 200 (OK)")));
    // The second reference site is not tried once the first answered.
    EXPECT_EQ(serveur->Requetes().size(), 2);
    // The result is the maker's site's, which was never asked.
    EXPECT_FALSE(resultat.SiteAccessible());
    EXPECT_TRUE(resultat.ResultatRequeteHttps.StatutReponse.isEmpty());
}

TEST_F(AccesInternet, ResultatsDUnSite) {
    struct Cas {
        const char *http, *https;
        bool tls; // the site speaks HTTPS
        uint8_t drapeaux;
        bool accessible;
        const char *details;
    };
    const Cas cas[] = {
        {"HTTP/1.1 200 OK", "HTTP/1.1 200 OK", true, 1 | 4 | 16 | 64, true,
         "Test protocole http : Ok\r\nTest protocole https : Ok"},
        {"HTTP/1.1 404 Not Found", "HTTP/1.1 500 Internal Server Error", true, 1 | 4 | 16 | 64,
         false,
         "Test protocole http : Code retour = 404 (Not Found)\r\nTest protocole https : Code "
         "retour = 500 (Internal Server Error)"},
        {"HTTP/1.1 200 OK", "", false, 1 | 4, false,
         "Test protocole http : Ok\r\nTest protocole https : Erreur = "},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.details);
        TServeurHttpDeTest serveur(
            [&](const TRequeteRecue &R) {
                return TServeurHttpDeTest::Reponse(R.Tls ? c.https : c.http, "page");
            },
            c.tls ? Certificats->Localhost.get() : nullptr);
        TResultatAccesReelSite resultat;
        const uint8_t r = TesterSite(TSingletonGestionSessionsWinHttp::GetSessionParDefaut(), false,
                                     QStringLiteral("localhost:%1").arg(serveur.Port()),
                                     QStringLiteral("/"), &FTraceur, &resultat);
        EXPECT_EQ(r, c.drapeaux);
        EXPECT_EQ(resultat.SiteAccessible(), c.accessible);
        EXPECT_TRUE(resultat.GetDetails().startsWith(QString::fromUtf8(c.details)))
            << resultat.GetDetails().toStdString();
    }
    EXPECT_TRUE(
        Trace(FTraceur).contains(QStringLiteral("La connexion a échoué à partir de ce poste.")));
}

TEST_F(AccesInternet, ParametresProxyTrouves) {
    const auto serveur = Site();
    DefinirSite("SiteOrlek", QStringLiteral("localhost:%1").arg(serveur->Port()));
    const TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
    TypeInfoProxyHttp trouve{3, QStringLiteral("x"), QString()};
    // The program's default proxy (none) already reaches the site.
    EXPECT_TRUE(ChercherParametresProxy(trouve, false, true, &FTraceur, progression.get()));
    EXPECT_EQ(trouve, TypeInfoProxyHttp());
    EXPECT_EQ(progression->Titres.first(), QStringLiteral("Tests avec les paramètres du système"));
    const QString trace = Trace(FTraceur);
    EXPECT_TRUE(
        trace.startsWith(QString(47, u'*') + QStringLiteral("\r\nTests avec les paramètres "
                                                            "du système\r\nTest avec proxy :  "
                                                            "Utilisateur windows : ")))
        << trace.left(300).toStdString();
    // The maker's site answered: no reference site was needed.
    EXPECT_EQ(serveur->Requetes().size(), 2);

    AppliquerParametresProxy(TypeInfoProxyHttp{1, QString(), QString()});
    EXPECT_EQ(TSingletonGestionSessionsWinHttp::GetSessionParDefaut()->InfoProxy().GenreConfig, 1u);
}

// A proxy's credentials never reach the trace.
TEST_F(AccesInternet, TraceDuProxySansIdentifiants) {
    struct Cas {
        const char *proxy, *trace;
    };
    const Cas cas[] = {
        {"jdupont:secret@127.0.0.1:1", "127.0.0.1:1"},
        {"http=jdupont:secret@127.0.0.1:1;https=127.0.0.1:2", "http=127.0.0.1:1;https=127.0.0.1:2"},
        {"http=127.0.0.1:1;https=jdupont@127.0.0.1:2", "http=127.0.0.1:1;https=127.0.0.1:2"},
        {"http://jdupont:se@cret@127.0.0.1:1/", "http://127.0.0.1:1/"},
        {"https=http://jdupont:secret@127.0.0.1:1", "https=http://127.0.0.1:1"},
        {"127.0.0.1:1", "127.0.0.1:1"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.proxy);
        TCustomTraceur traceur{QString()};
        TesterAvecProxy({3, QString::fromUtf8(c.proxy), QString()}, QString(), false, &traceur,
                        nullptr, nullptr, false);
        const QString trace = Trace(traceur);
        EXPECT_TRUE(trace.contains(QStringLiteral("Test avec proxy : ") +
                                   QString::fromUtf8(c.trace) + u' '))
            << trace.left(300).toStdString();
        EXPECT_FALSE(trace.contains(QStringLiteral("jdupont"))) << trace.left(300).toStdString();
        EXPECT_FALSE(trace.contains(QStringLiteral("secret")));
    }
}

TEST_F(AccesInternet, AucunParametreNeDonneAcces) {
    // No site set, no Firefox profile, no proxy in the environment.
    TypeInfoProxyHttp trouve;
    EXPECT_FALSE(ChercherParametresProxy(trouve, false, true, &FTraceur, nullptr));
    const QString trace = Trace(FTraceur);
    EXPECT_TRUE(trace.contains(
        QStringLiteral("Tests sans proxy http\r\nTest sans proxy Utilisateur windows : ")));
    EXPECT_FALSE(trace.contains(QStringLiteral("Firefox")));
    EXPECT_TRUE(trace.contains(QStringLiteral("[DetecterProxyAuto] La détection automatique")));
    TypeInfoProxyHttp detecte;
    EXPECT_FALSE(DetecterProxyAuto({1, 3, QString(), true}, detecte, nullptr));
}

TEST(ProxyFirefox, LectureDesPreferences) {
    struct Cas {
        const char *lignes;
        bool trouve;
        const char *proxy, *exceptions, *pac;
    };
    const Cas cas[] = {
        {"user_pref(\"network.proxy.http\", \"mandataire.lan\");\n"
         "user_pref(\"network.proxy.http_port\", 3128);\n"
         "user_pref(\"network.proxy.ssl\", \"MANDATAIRE.lan\");\n"
         "user_pref(\"network.proxy.ssl_port\", 3128);\n"
         "user_pref(\"network.proxy.no_proxies_on\", \"localhost, .lan\");\n",
         true, "mandataire.lan:3128", "localhost, .lan", ""},
        {"user_pref(\"network.proxy.http\", \" web.lan \");\n"
         "user_pref(\"network.proxy.http_port\", 8080);\n"
         "user_pref(\"network.proxy.ssl\", \"tls.lan\");\n"
         "user_pref(\"network.proxy.ssl_port\", 8443);\n",
         true, "http=web.lan:8080;https=tls.lan:8443", "", ""},
        // A port "0" is left out, and an HTTPS proxy without a port is none.
        {"user_pref(\"network.proxy.http\", \"web.lan\");\n"
         "user_pref(\"network.proxy.http_port\", 0);\n"
         "user_pref(\"network.proxy.ssl\", \"tls.lan\");\n"
         "user_pref(\"network.proxy.ssl_port\", 0);\n",
         true, "http=web.lan", "", ""},
        {"user_pref(\"network.proxy.autoconfig_url\", \"http://wpad.lan/proxy.pac\");\n"
         "user_pref(\"network.proxy.http\");\n"
         "USER_PREF(\"network.proxy.http\", \"ignore.lan\");\n",
         false, "", "", "http://wpad.lan/proxy.pac"},
    };
    QTemporaryDir dossier;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.lignes);
        const QString chemin = dossier.filePath(QStringLiteral("prefs.js"));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.lignes);
        f.close();
        TypeInfoProxyHttp info;
        QString pac;
        EXPECT_EQ(LireProxyFirefox(chemin, info, pac), c.trouve);
        EXPECT_EQ(pac, QString::fromUtf8(c.pac));
        if (!c.trouve) continue;
        EXPECT_EQ(info, (TypeInfoProxyHttp{3, QString::fromUtf8(c.proxy),
                                           QString::fromUtf8(c.exceptions)}));
    }
}

TEST(ProxyEnvironnement, VariablesDuBureau) {
    struct Cas {
        const char *http, *https, *exceptions;
        TypeInfoProxyHttp attendu;
    };
    const Cas cas[] = {
        {"http://mandataire:3128/",
         "http://mandataire:3128",
         "localhost,.lan",
         {3, QStringLiteral("mandataire:3128"), QStringLiteral("localhost;.lan")}},
        {"web:8080",
         "http://tls:8443/",
         nullptr,
         {3, QStringLiteral("http=web:8080;https=tls:8443"), QString()}},
        {nullptr, "http://tls:8443/", nullptr, {3, QStringLiteral("https=tls:8443"), QString()}},
        {nullptr, nullptr, "localhost", {}},
    };
    for (const Cas &c : cas) {
        const std::pair<const char *, const char *> variables[] = {
            {"http_proxy", c.http}, {"https_proxy", c.https}, {"no_proxy", c.exceptions}};
        for (const auto &[nom, valeur] : variables) {
            if (valeur)
                ::setenv(nom, valeur, 1);
            else
                ::unsetenv(nom);
        }
        EXPECT_EQ(ConfigProxyEnvironnement(), c.attendu) << c.attendu.ServeurProxy.toStdString();
    }
    for (const char *nom : {"http_proxy", "https_proxy", "no_proxy"}) ::unsetenv(nom);
}

TEST(DroitsCryptSvc, RienAReparer) {
    CorrigerDroitsCryptSvc();
    EXPECT_EQ(VerifierDroitsCryptSvc(), 2u);
}

} // namespace
