#pragma once

#include <QString>
#include <cstdint>

// The proxy settings of an HTTP session.
struct TypeInfoProxyHttp {
    // 0 the default proxy (nothing of its own), 1 no proxy, 3 a named proxy.
    uint32_t GenreConfig = 0;
    // "host:port", or "http=host:port;https=host:port".
    QString ServeurProxy;
    // Names, "*.domain" patterns and "<local>" (names without a dot, and loopback), separated
    // by ";".
    QString PasDeProxyPour;

    // The program's default proxy, which the sessions of access type 0 use: a setting of the
    // user's (a program cannot set the machine's proxy here). Access type 0 when it is not
    // set: the environment's http_proxy, https_proxy and no_proxy then apply.
    static TypeInfoProxyHttp GetConfigProxyParDefaut();
    // Raises ERegistreErreur when the settings cannot be written.
    static void SetConfigProxyParDefaut(const TypeInfoProxyHttp &AInfo);

    friend bool operator==(const TypeInfoProxyHttp &, const TypeInfoProxyHttp &) = default;
};
