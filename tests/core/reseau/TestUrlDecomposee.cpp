#include "core/reseau/UrlDecomposee.h"

#include "core/reseau/ExceptionWinhttp.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct CasUrl {
    const char *url;
    bool ok;
    bool https = false;
    const char *protocole = "", *serveur = "";
    uint16_t port = 0;
    const char *identifiant = "", *motDePasse = "", *chemin = "", *extra = "";
    const char *reconstruite = nullptr; // nullptr: the URL itself
};

const CasUrl casUrls[] = {
    {"https://hote/p?q=1", true, true, "https", "hote", 443, "", "", "/p", "?q=1", nullptr},
    {"monschema://hote:81/a", true, false, "monschema", "hote", 81, "", "", "/a", "", nullptr},
    {"HTTP://Hote:80/x#ancre", true, false, "http", "Hote", 80, "", "", "/x", "#ancre",
     "http://Hote/x#ancre"},
    {"http://jean:mot%20de@passe@hote:44321/d/e?f=g", true, false, "http", "hote", 44321, "jean",
     "mot%20de@passe", "/d/e", "?f=g", nullptr},
    {"http://[::1]:8080/", true, false, "http", "[::1]", 8080, "", "", "/", "", nullptr},
    {"https://hote", true, true, "https", "hote", 443, "", "", "", "", nullptr},
    {"hote/p", false},
    // Any other scheme is the program's own.
    {"ftp://hote/p", true, false, "ftp", "hote", 80, "", "", "/p", "", nullptr},
    {"://hote/p", false},
    {"http://", false},
    {"http://hote:99999/", false},
    {"http://hote:8a/", false},
    // A port is one to five ASCII digits from 1 to 65535.
    {"http://hote:0/", false},
    {"http://hote:00000/", false},
    {"http://hote:000080/", false},
    {"http://hote:\u0668\u0660/", false},
    {"http://hote:65535", true, false, "http", "hote", 65535, "", "", "", "", nullptr},
    {"http://hote:0443/", true, false, "http", "hote", 443, "", "", "/", "", "http://hote:443/"},
    // A ":" in a host only inside an IPv6 literal's brackets.
    {"http://h:1:80/", false},
    {"http://[::1/", false},
    {"http://h]:[1/", false},
    // A password needs its user name.
    {"http://:secret@hote/", false},
    {"http://jean:@hote/", true, false, "http", "hote", 80, "jean", "", "/", "",
     "http://jean@hote/"},
};

TEST(UrlDecomposee, LectureEtReconstruction) {
    for (const CasUrl &c : casUrls) {
        SCOPED_TRACE(c.url);
        TypeUrlDecomposee u;
        ASSERT_EQ(u.TrySetUrlComplete(QString::fromUtf8(c.url)), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(u.Https, c.https);
        EXPECT_EQ(u.Protocole, QString::fromUtf8(c.protocole));
        EXPECT_EQ(u.NomServeur, QString::fromUtf8(c.serveur));
        EXPECT_EQ(u.PortTcp, c.port);
        EXPECT_EQ(u.Identifiant, QString::fromUtf8(c.identifiant));
        EXPECT_EQ(u.MotDePasse, QString::fromUtf8(c.motDePasse));
        EXPECT_EQ(u.ParamUrl, QString::fromUtf8(c.chemin));
        EXPECT_EQ(u.ExtraInfo, QString::fromUtf8(c.extra));
        EXPECT_EQ(u.GetUrlComplete(), QString::fromUtf8(c.reconstruite ? c.reconstruite : c.url));
    }
}

// Every URL that decomposes is built back into one that decomposes into the same fields.
TEST(UrlDecomposee, AllerRetour) {
    const QString nul = QStringLiteral("http://h:1") + QChar(0) + QStringLiteral(":80/");
    QStringList adresses{nul, QStringLiteral("http://h") + QChar(0) + QStringLiteral("/")};
    for (const CasUrl &c : casUrls) adresses.append(QString::fromUtf8(c.url));
    for (const char *a :
         {"https://u@h:1/", "http://u:p:q@h/?#", "http://a@b@c/d@e", "http://h?x:1", "http://h#:2",
          "x1://h:3/p", "HTTPS://h:443", "http://[fe80::1%25eth0]:9/", "http://u:@h:65535/",
          "http://h/a?b#c?d", "http://@h/", "http://h:/", "http://[]/"})
        adresses.append(QString::fromUtf8(a));
    const auto champs = [](const TypeUrlDecomposee &U) {
        return QStringList{QString::number(U.Https),
                           U.Protocole,
                           U.NomServeur,
                           QString::number(U.PortTcp),
                           U.Identifiant,
                           U.MotDePasse,
                           U.ParamUrl,
                           U.ExtraInfo};
    };
    for (const QString &adresse : adresses) {
        SCOPED_TRACE(adresse.toStdString());
        TypeUrlDecomposee u;
        if (!u.TrySetUrlComplete(adresse)) continue;
        QString construite;
        ASSERT_TRUE(u.TryGetUrlComplete(construite));
        TypeUrlDecomposee relue;
        ASSERT_TRUE(relue.TrySetUrlComplete(construite)) << construite.toStdString();
        EXPECT_EQ(champs(relue), champs(u)) << construite.toStdString();
    }
    TypeUrlDecomposee u;
    EXPECT_FALSE(u.TrySetUrlComplete(nul));
}

TEST(UrlDecomposee, EchecsEtChampsConserves) {
    TypeUrlDecomposee u;
    u.SetUrlComplete(QStringLiteral("https://hote/p"));
    struct Cas {
        const char *url;
        uint32_t code;
    };
    const Cas cas[] = {{"hote/p", 12006}, {"://hote/", 12006}, {"http://:80/", 12005}};
    for (const Cas &c : cas) {
        try {
            u.SetUrlComplete(QString::fromUtf8(c.url));
            ADD_FAILURE() << c.url;
        } catch (const EExceptionWinhttp &e) {
            EXPECT_EQ(e.FCode, c.code) << c.url;
            EXPECT_TRUE(e.Message().contains(QStringLiteral("WinHttpCrackUrl")));
        }
    }
    // What the failures read is left, but the scheme they set aside.
    EXPECT_EQ(u.NomServeur, QStringLiteral("hote"));
    EXPECT_EQ(u.ParamUrl, QStringLiteral("/p"));
    EXPECT_TRUE(u.Https);

    TypeUrlDecomposee vide;
    QString url = QStringLiteral("x");
    EXPECT_FALSE(vide.TryGetUrlComplete(url));
    EXPECT_TRUE(url.isEmpty());
    try {
        vide.GetUrlComplete();
        ADD_FAILURE();
    } catch (const EExceptionWinhttp &e) {
        EXPECT_EQ(e.FCode, ErreurWinHttpUrlInvalide);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("WinHttpCreateUrl")));
    }
}

TEST(UrlDecomposee, EnregistrementCompletReconstruit) {
    TypeUrlDecomposee u;
    u.Https = true;
    u.NomServeur = QStringLiteral("serveur.exemple");
    u.PortTcp = 44321;
    u.Identifiant = QStringLiteral("utilisateur");
    u.MotDePasse = QStringLiteral("secret");
    u.ParamUrl = QStringLiteral("/service");
    u.ExtraInfo = QStringLiteral("?wsdl");
    EXPECT_EQ(u.GetUrlComplete(),
              QStringLiteral("https://utilisateur:secret@serveur.exemple:44321/service?wsdl"));
}

TEST(UrlDecomposee, AuthentificationBasique) {
    struct Cas {
        const char *identifiant, *motDePasse, *entete;
    };
    const Cas cas[] = {
        {"user", "password", "Authorization: Basic dXNlcjpwYXNzd29yZA=="},
        {"user", "", "Authorization: Basic dXNlcjo="},
        // Windows-1252 bytes: é is E9, ô is F4; a character it lacks is replaced.
        {"Jérôme", "", "Authorization: Basic Suly9G1lOg=="},
        {"", "secret", ""},
    };
    for (const Cas &c : cas) {
        TypeUrlDecomposee u;
        u.Identifiant = QString::fromUtf8(c.identifiant);
        u.MotDePasse = QString::fromUtf8(c.motDePasse);
        EXPECT_EQ(u.AuthentificationBasique(), QString::fromUtf8(c.entete)) << c.identifiant;
    }
    EXPECT_EQ(EncoderBase64Ansi(QStringLiteral("€")), QStringLiteral("gA=="));
    EXPECT_EQ(EncoderBase64Ansi(QStringLiteral("Ω")),
              QString::fromLatin1(QByteArray("?").toBase64()));
}

} // namespace
