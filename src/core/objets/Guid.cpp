/*
 * Converts a GUID between its fields, its text form and its 16-byte form, and hashes it for use as
 * a QHash key. The first three fields are integers whose byte order matters in the binary form,
 * while D4 is copied byte by byte in both directions.
 */
#include "core/objets/Guid.h"

#include <QHashFunctions>
#include <cstring>

QString TGUID::VersTexte() const {
    QString r = QStringLiteral("{%1-%2-%3-")
                    .arg(D1, 8, 16, QLatin1Char('0'))
                    .arg(D2, 4, 16, QLatin1Char('0'))
                    .arg(D3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        // The hyphen falls after two bytes of D4, giving the last groups of 4 and 12 digits.
        if (i == 2) r += QLatin1Char('-');
        r += QStringLiteral("%1").arg(D4[i], 2, 16, QLatin1Char('0'));
    }
    r += QLatin1Char('}');
    return r.toUpper();
}

bool TGUID::DepuisTexte(const QString &ATexte, TGUID &AGuid) {
    QString t = ATexte;
    // 38 characters are the 36 of the bare form plus two braces.
    if (t.size() == 38) {
        if (t.front() != QLatin1Char('{') || t.back() != QLatin1Char('}')) return false;
        t = t.mid(1, 36);
    }
    if (t.size() != 36) return false;
    for (int p : {8, 13, 18, 23})
        if (t[p] != QLatin1Char('-')) return false;
    // Reads n hexadecimal digits from pos, four bits each: "1A" gives 1, then 1 * 16 + 10 = 26.
    // With n at most 8 the value fits 32 bits.
    auto lire = [&t](int pos, int n, uint32_t &v) {
        v = 0;
        for (int i = 0; i < n; ++i) {
            const char16_t c = t[pos + i].unicode();
            uint32_t d;
            if (c >= u'0' && c <= u'9')
                d = c - u'0';
            else if (c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                d = c - u'A' + 10;
            else
                return false;
            v = (v << 4) | d;
        }
        return true;
    };
    TGUID g;
    uint32_t v;
    if (!lire(0, 8, v)) return false;
    g.D1 = v;
    if (!lire(9, 4, v)) return false;
    g.D2 = uint16_t(v);
    if (!lire(14, 4, v)) return false;
    g.D3 = uint16_t(v);
    // Positions of the digit pairs of D4; the step from 21 to 24 skips the hyphen at 23.
    const int pos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i) {
        if (!lire(pos[i], 2, v)) return false;
        g.D4[i] = uint8_t(v);
    }
    // Written only once everything has parsed, so a failure leaves AGuid unchanged.
    AGuid = g;
    return true;
}

QByteArray TGUID::VersOctets() const {
    QByteArray b(16, '\0');
    char *p = b.data();
    // Lowest byte first whatever the host order: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) p[i] = char((D1 >> (8 * i)) & 0xFF);
    p[4] = char(D2 & 0xFF);
    p[5] = char(D2 >> 8);
    p[6] = char(D3 & 0xFF);
    p[7] = char(D3 >> 8);
    std::memcpy(p + 8, D4, 8);
    return b;
}

TGUID TGUID::DepuisOctets(const char *AOctets) {
    // Read as unsigned, since a negative char would spread its sign bit through the shifts. The
    // caller must supply 16 readable bytes.
    const auto *p = reinterpret_cast<const uint8_t *>(AOctets);
    TGUID g;
    g.D1 = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    g.D2 = uint16_t(p[4] | p[5] << 8);
    g.D3 = uint16_t(p[6] | p[7] << 8);
    std::memcpy(g.D4, p + 8, 8);
    return g;
}

size_t qHash(const TGUID &AGuid, size_t ASeed) noexcept {
    // Hashing the raw memory agrees with operator== because the fields (4 + 2 + 2 + 8 bytes) leave
    // no padding.
    return qHashBits(&AGuid, sizeof(TGUID), ASeed);
}
