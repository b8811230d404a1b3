#include "users/reseau/AdressesServeurs.h"

#include "core/reseau/ExceptionWinhttp.h"
#include "users/tables/ServeurDonnees.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AdressesServeurs, ClassesDePorts) {
    const struct {
        QString texte;
        int32_t protocole, classe;
        uint32_t port;
    } cas[] = {{u"8080"_s, 1, 4, 8080}, {u"0"_s, 1, 2, 0},         {u"70000"_s, 1, 1, 70000},
               {u"22"_s, 1, 3, 22},     {u"50000"_s, 0, 5, 50000}, {u"pas-un-service"_s, 1, 0, 99},
               {u"http"_s, 7, 0, 99}};
    for (const auto &c : cas) {
        uint32_t port = 99;
        EXPECT_EQ(ClasserPort(c.texte, c.protocole, port), c.classe) << c.texte.toStdString();
        EXPECT_EQ(port, c.port) << c.texte.toStdString();
    }
    // A service of the system's database, when it has one.
    if (const auto http = ServiceParNom(u"http"_s, u"tcp"_s)) {
        uint32_t port = 0;
        EXPECT_EQ(ClasserPort(u"http"_s, 1, port), 3);
        EXPECT_EQ(port, http->Port);
        EXPECT_EQ(ServiceParNom(u"http"_s, u"6"_s)->Port, http->Port);
    }
}

TEST(AdressesServeurs, AdresseLocaleEtPublique) {
    TypeParametresPublication p{};
    EXPECT_EQ(UrlLocale(p), QString());
    p.NomMachineLocal = u"SERVEUR1"_s;
    p.Racine = u"ecole"_s;
    p.PortTcpEcoute = u"8080"_s;
    EXPECT_EQ(UrlLocale(p), u"http://serveur1:8080/ecole/"_s);
    for (const QString &inutilisable : {u"0"_s, u"70000"_s, u"pas-un-service"_s}) {
        p.PortTcpEcoute = inutilisable;
        EXPECT_EQ(UrlLocale(p), u"http://serveur1/ecole/"_s) << inutilisable.toStdString();
    }
    p.PortTcpEcoute = u"8080"_s;

    p.AdressePublique = u"ancienne"_s;
    SetAdressePublique(p, u"  http://SERVEUR1:8080/ecole "_s);
    EXPECT_EQ(p.AdressePublique, QString());
    SetAdressePublique(p, u"https://Ecole.Example.org/edt"_s);
    EXPECT_EQ(p.AdressePublique, u"https://ecole.example.org/edt/"_s);
    EXPECT_THROW(SetAdressePublique(p, u"pas une url"_s), EExceptionWinhttp);
    EXPECT_EQ(p.AdressePublique, u"https://ecole.example.org/edt/"_s);
    SetAdressePublique(p, QString());
    EXPECT_EQ(p.AdressePublique, QString());

    // Whatever the machine, the addresses are dotted texts or nothing.
    for (const QString &a : ListeAdressesIPLocales())
        EXPECT_EQ(a.count(u'.'), 3) << a.toStdString();
}
