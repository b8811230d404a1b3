#pragma once

#include <cstdint>

// The time-outs of an HTTP request, in milliseconds (0 leaves the system's own).
struct TypeTimeOutsWinHttp {
    uint32_t Resolution;
    uint32_t Connexion;
    uint32_t Envoi;
    uint32_t Reception;
};

// What every SOAP client passes.
inline constexpr TypeTimeOutsWinHttp TimeOutsWinHttpParDefaut{30000, 60000, 600000, 600000};

// What a request waits without any call of AffecterTimeOuts: no resolution bound, a minute to
// connect, half a minute without a byte sent or received.
inline constexpr TypeTimeOutsWinHttp TimeOutsHttpParDefaut{0, 60000, 30000, 30000};
