#pragma once

#include "core/conteneurs/TableauxDynamiques.h"

#include <QString>

#include <cstdint>
#include <optional>

struct TypeParametresPublication;

// A service entry of the system's services database: its port, in host order.
struct TypeEntreeService {
    QString Nom;
    uint16_t Port = 0;
};

// The entry of that service name and protocol name ("tcp", "udp", or a protocol number
// written in decimal); none when the database has none.
std::optional<TypeEntreeService> ServiceParNom(const QString &ANom, const QString &AProtocole);

// The machine's IPv4 addresses in the resolver's order: dotted texts when AEnTexte, else
// their 32-bit values (network order as the resolver gives them). Both empty when the host
// name cannot be read or resolved.
void AdressesIPLocales(bool AEnTexte, TStringDynArray &ATextes, TCardinalDynArray &AValeurs);
TStringDynArray ListeAdressesIPLocales();

// The class of a port given as a number or a service name (AProtocole 0 UDP, 1 TCP):
// 0 unknown (APort unchanged), 1 above 65535 or negative, 2 zero, 3 system (1-1023),
// 4 registered (1024-49151), 5 dynamic (49152-65535).
int32_t ClasserPort(const QString &ATexte, int32_t AProtocole, uint32_t &APort);

// The server's local address: empty without a local machine name; otherwise http or https
// to the lower-cased machine name, the listening port (80 when it is not a usable one) and
// "/root/" when there is a root.
QString UrlLocale(const TypeParametresPublication &AParametres);
// Stores AUrl normalised (host lower-cased, the path ending with "/"), or clears the public
// address when AUrl is empty or equals the local address. An invalid URL raises
// EExceptionWinhttp "WinHttpCrackUrl", the address unchanged.
void SetAdressePublique(TypeParametresPublication &AParametres, const QString &AUrl);
