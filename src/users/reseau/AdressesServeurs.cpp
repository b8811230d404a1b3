/*
 * Looks up service ports and the machine's own addresses, and composes the server's local and
 * public URLs. ClasserPort turns a port text into a number and a class, calling ServiceParNom for
 * names. UrlLocale uses that class to choose the port, and SetAdressePublique compares its result
 * with UrlLocale so that a public address equal to the local one is not stored.
 */
#include "users/reseau/AdressesServeurs.h"

#include "core/reseau/InitialisationWinsock.h"
#include "core/reseau/UrlDecomposee.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "users/tables/ServeurDonnees.h"

#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

std::optional<TypeEntreeService> ServiceParNom(const QString &ANom, const QString &AProtocole) {
    const QByteArray nom = ANom.toUtf8(), protocole = AProtocole.toUtf8();
    if (nom.isEmpty()) return std::nullopt;
    // The protocol is named or numbered; getservbyname_r takes a name only.
    QByteArray nomProtocole = protocole;
    bool numero = false;
    const int n = AProtocole.toInt(&numero);
    // A number such as 6 becomes the name the protocols database gives it, usually tcp.
    if (numero) {
        protoent p{}, *r = nullptr;
        char tampon[1024];
        // A return of 0 with r nil means no entry. The name lives in tampon, so it is copied
        // before the block ends.
        if (::getprotobynumber_r(n, &p, tampon, sizeof tampon, &r) != 0 || !r) return std::nullopt;
        nomProtocole = QByteArray(r->p_name);
    }
    servent s{}, *r = nullptr;
    char tampon[4096];
    if (::getservbyname_r(nom.constData(), nomProtocole.constData(), &s, tampon, sizeof tampon,
                          &r) != 0 ||
        !r)
        return std::nullopt;
    // s_port is in network order: port 80 read raw on a little-endian machine is 20480.
    return TypeEntreeService{QString::fromUtf8(r->s_name), ntohs(uint16_t(r->s_port))};
}

void AdressesIPLocales(bool AEnTexte, TStringDynArray &ATextes, TCardinalDynArray &AValeurs) {
    ATextes.clear();
    AValeurs.clear();
    char nom[256] = {};
    // gethostname may leave a cut name unterminated; the last byte, kept out of its reach, stays
    // zero.
    if (::gethostname(nom, sizeof nom - 1) != 0 || !nom[0]) return;
    QList<TypeAdresseSocket> adresses;
    try {
        adresses = ResoudreNom(QString::fromUtf8(nom), QString(), 0, AF_INET, SOCK_STREAM, 0);
    } catch (const Exception &) {
        return;
    }
    for (const TypeAdresseSocket &a : adresses) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, a.data(), sizeof ipv4);
        if (ipv4.sin_family != AF_INET) continue;
        if (AEnTexte) {
            char texte[INET_ADDRSTRLEN] = {};
            if (::inet_ntop(AF_INET, &ipv4.sin_addr, texte, sizeof texte))
                ATextes.append(QString::fromLatin1(texte));
        } else
            AValeurs.append(ipv4.sin_addr.s_addr);
    }
}

TStringDynArray ListeAdressesIPLocales() {
    TStringDynArray textes;
    TCardinalDynArray valeurs;
    AdressesIPLocales(true, textes, valeurs);
    return textes;
}

int32_t ClasserPort(const QString &ATexte, int32_t AProtocole, uint32_t &APort) {
    bool nombre = false;
    const qlonglong valeur = ATexte.trimmed().toLongLong(&nombre);
    int64_t port;
    if (nombre) {
        port = valeur;
    } else {
        // The protocol matters for names alone; a numeric text is classed whatever AProtocole is.
        if (AProtocole != 0 && AProtocole != 1) return 0;
        auto service = ServiceParNom(ATexte, AProtocole == 0 ? u"udp"_s : u"tcp"_s);
        if (!service) service = ServiceParNom(ATexte, AProtocole == 0 ? u"17"_s : u"6"_s);
        if (!service) return 0;
        port = service->Port;
    }
    if (port < 0 || port > 65535) {
        // APort still receives the refused value, reduced to 32 bits: -1 gives 4294967295.
        APort = uint32_t(port);
        return 1;
    }
    APort = uint32_t(port);
    if (port == 0) return 2;
    if (port <= 1023) return 3;
    if (port <= 49151) return 4;
    return 5;
}

QString UrlLocale(const TypeParametresPublication &AParametres) {
    if (AParametres.NomMachineLocal.isEmpty()) return QString();
    TypeUrlDecomposee url;
    url.Https = AParametres.Chiffre;
    url.NomServeur = Minuscules(AParametres.NomMachineLocal);
    uint32_t port = 0;
    const int32_t classe = ClasserPort(AParametres.PortTcpEcoute, 1, port);
    // Classes 0 to 2 give 80; from class 3 up the port is 1 to 65535, so the cast loses nothing.
    url.PortTcp = classe <= 2 ? 80 : uint16_t(port);
    if (!AParametres.Racine.isEmpty()) url.ParamUrl = u'/' + AParametres.Racine + u'/';
    return url.GetUrlComplete();
}

void SetAdressePublique(TypeParametresPublication &AParametres, const QString &AUrl) {
    if (AUrl.isEmpty()) {
        AParametres.AdressePublique.clear();
        return;
    }
    TypeUrlDecomposee url;
    url.SetUrlComplete(AUrl.trimmed());
    url.NomServeur = Minuscules(url.NomServeur);
    if (!url.ParamUrl.endsWith(u'/')) url.ParamUrl += u'/';
    const QString texte = url.GetUrlComplete();
    // Both sides come from GetUrlComplete with a lower-cased host; with the root "notes" both
    // paths are "/notes/", so plain text equality is enough.
    AParametres.AdressePublique = texte == UrlLocale(AParametres) ? QString() : texte;
}
