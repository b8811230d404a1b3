/*
 * Keeps the program's default HTTP proxy as three values under one key of the user's settings, the
 * kind deciding whether the two strings count.
 */
#include "core/reseau/InfoProxyHttp.h"

#include "core/systeme/Registre.h"

namespace {
const QString CleProxy = QStringLiteral("ProxyHttp");
const QString NomGenre = QStringLiteral("GenreConfig");
const QString NomServeur = QStringLiteral("ServeurProxy");
const QString NomPasDeProxy = QStringLiteral("PasDeProxyPour");
} // namespace

TypeInfoProxyHttp TypeInfoProxyHttp::GetConfigProxyParDefaut() {
    TypeInfoProxyHttp r;
    int64_t genre = 0;
    // Only 1 and 3 pass; a missing value, 0 or 2 gives back r as constructed, so strings stored
    // beside a kind of 0 are not read.
    if (!TRegistreOrlek::LireEntier(rrUtilisateur, CleProxy, NomGenre, genre) ||
        (genre != 1 && genre != 3))
        return r;
    r.GenreConfig = uint32_t(genre);
    TRegistreOrlek::LireChaine(rrUtilisateur, CleProxy, NomServeur, r.ServeurProxy);
    TRegistreOrlek::LireChaine(rrUtilisateur, CleProxy, NomPasDeProxy, r.PasDeProxyPour);
    return r;
}

void TypeInfoProxyHttp::SetConfigProxyParDefaut(const TypeInfoProxyHttp &AInfo) {
    TRegistreOrlek::EcrireEntier(rrUtilisateur, CleProxy, NomGenre, AInfo.GenreConfig);
    TRegistreOrlek::EcrireChaine(rrUtilisateur, CleProxy, NomServeur, AInfo.ServeurProxy);
    TRegistreOrlek::EcrireChaine(rrUtilisateur, CleProxy, NomPasDeProxy, AInfo.PasDeProxyPour);
}
