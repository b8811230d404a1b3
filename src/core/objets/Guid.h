#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// A GUID in its memory form: Data1 and Data2/Data3 little-endian integers, Data4 as
// eight raw bytes. The text form has braces and upper-case hexadecimal digits.
struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    uint8_t D4[8] = {};

    friend constexpr bool operator==(const TGUID &A, const TGUID &B) {
        if (A.D1 != B.D1 || A.D2 != B.D2 || A.D3 != B.D3) return false;
        for (int i = 0; i < 8; ++i)
            if (A.D4[i] != B.D4[i]) return false;
        return true;
    }

    constexpr bool EstNul() const { return *this == TGUID{}; }

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    QString VersTexte() const;
    // Accepts the form with or without braces, in either case; false on anything else.
    static bool DepuisTexte(const QString &ATexte, TGUID &AGuid);

    // The 16 bytes of the memory form.
    QByteArray VersOctets() const;
    static TGUID DepuisOctets(const char *AOctets);
};

size_t qHash(const TGUID &AGuid, size_t ASeed = 0) noexcept;

namespace DetailGuid {
consteval uint32_t Hex(char c) {
    if (c >= '0' && c <= '9') return uint32_t(c - '0');
    if (c >= 'a' && c <= 'f') return uint32_t(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return uint32_t(c - 'A' + 10);
    throw "caractère hexadécimal attendu";
}
consteval uint32_t Lire(const char *s, int pos, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 4) | Hex(s[pos + i]);
    return v;
}
} // namespace DetailGuid

// Compile-time GUID from its braced text form.
template <size_t N> consteval TGUID GuidDe(const char (&s)[N]) {
    static_assert(N == 39, "GUID attendu sous la forme {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
        throw "GUID mal formé";
    TGUID g;
    g.D1 = DetailGuid::Lire(s, 1, 8);
    g.D2 = uint16_t(DetailGuid::Lire(s, 10, 4));
    g.D3 = uint16_t(DetailGuid::Lire(s, 15, 4));
    g.D4[0] = uint8_t(DetailGuid::Lire(s, 20, 2));
    g.D4[1] = uint8_t(DetailGuid::Lire(s, 22, 2));
    for (int i = 0; i < 6; ++i) g.D4[2 + i] = uint8_t(DetailGuid::Lire(s, 25 + 2 * i, 2));
    return g;
}
