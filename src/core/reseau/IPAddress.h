#pragma once

#include <QString>

#include <compare>
#include <cstdint>

// An IPv4 address, ordered and compared by its 32-bit value (a.b.c.d is a·2^24 + b·2^16 +
// c·2^8 + d).
class TIPAddress {
public:
    TIPAddress() = default;
    explicit TIPAddress(uint32_t AValeur) : FValeur(AValeur) {}

    // Four decimal numbers of 0 to 255 separated by dots, nothing around; anything else
    // raises EConvertError.
    static TIPAddress Parse(const QString &ATexte);
    static bool TryParse(const QString &ATexte, TIPAddress &AAdresse);

    uint32_t Valeur() const { return FValeur; }
    QString ToString() const;

    friend auto operator<=>(const TIPAddress &, const TIPAddress &) = default;

private:
    uint32_t FValeur = 0;
};

// The unit's start-up (InitialiserCore): the process's socket set-up, before any name lookup.
void InitialiserIPAddress();
