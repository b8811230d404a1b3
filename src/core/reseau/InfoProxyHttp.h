#pragma once

#include <QString>
#include <cstdint>

// The proxy settings of an HTTP session.
struct TypeInfoProxyHttp {
    // 0 the default proxy (nothing of its own), 1 no proxy, 3 a named proxy.
    uint32_t GenreConfig = 0;
    QString ServeurProxy;
    QString PasDeProxyPour;

    friend bool operator==(const TypeInfoProxyHttp &, const TypeInfoProxyHttp &) = default;
};
