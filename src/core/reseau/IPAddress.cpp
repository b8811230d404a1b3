/*
 * Converts IPv4 addresses between dotted text and a 32-bit number in host byte order, with Parse
 * built on TryParse and turning its refusal into an exception.
 */
#include "core/reseau/IPAddress.h"

#include "core/reseau/InitialisationWinsock.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <arpa/inet.h>

TAV_RESSOURCE(IPAddress, RS_AdresseIncorrecte_S, "'%s' n'est pas une adresse IP correcte")

bool TIPAddress::TryParse(const QString &ATexte, TIPAddress &AAdresse) {
    in_addr a;
    // inet_pton takes the strict dotted-decimal form only (no octal, no shortened form).
    if (ATexte.size() > 15 || ::inet_pton(AF_INET, ATexte.toLatin1().constData(), &a) != 1)
        return false;
    AAdresse = TIPAddress(ntohl(a.s_addr));
    return true;
}

TIPAddress TIPAddress::Parse(const QString &ATexte) {
    TIPAddress r;
    if (!TryParse(ATexte, r))
        throw EConvertError(
            Format(ChargerChaineRessourceTraduite(IPAddress_RS_AdresseIncorrecte_S), ATexte));
    return r;
}

// Each shift brings one byte down, first number first, and the mask drops those above it.
QString TIPAddress::ToString() const {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(FValeur >> 24)
        .arg((FValeur >> 16) & 0xFF)
        .arg((FValeur >> 8) & 0xFF)
        .arg(FValeur & 0xFF);
}

void InitialiserIPAddress() { TSingletonInitialisationWinsock::Initialiser(); }
