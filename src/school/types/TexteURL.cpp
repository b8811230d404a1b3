/*
 * Escapes text for use in addresses, turns escapes back into text and recognises what looks like
 * an address. EncoderURL and EncoderSegmentURL are both EncoderTexteURL with fixed flags. Encoding
 * and decoding work on UTF-8 bytes rather than characters, so one accented letter takes several
 * escapes.
 */
#include "school/types/TexteURL.h"

#include <QByteArray>

#include <array>

namespace {

bool EstNonReserve(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool EstSeparateur(char c) {
    static constexpr std::array<char, 11> CSeparateurs{'/', '?', '#', ':', '@', '&',
                                                       '=', '+', '$', ',', ';'};
    for (char s : CSeparateurs)
        if (c == s) return true;
    return false;
}

} // namespace

QString EncoderTexteURL(const QString &ATexte, uint32_t AFlags) {
    static constexpr char CHexa[] = "0123456789ABCDEF";
    const QByteArray octets = ATexte.toUtf8();
    QByteArray r;
    r.reserve(octets.size() * 3);
    for (const char c : octets) {
        // Without EURL_EchapperPourcent, "%20" passes through unchanged; with it, the result is
        // "%2520".
        const bool garde = EstNonReserve(c) || (!(AFlags & EURL_Segment) && EstSeparateur(c)) ||
                           (c == '%' && !(AFlags & EURL_EchapperPourcent));
        if (garde) {
            r.append(c);
        } else {
            // The unsigned cast keeps the table index in range where char is signed. "é" is the
            // bytes C3 A9 and gives "%C3%A9".
            const auto o = uint8_t(c);
            r.append('%').append(CHexa[o >> 4]).append(CHexa[o & 15]);
        }
    }
    return QString::fromLatin1(r);
}

QString EncoderURL(const QString &ATexte) { return EncoderTexteURL(ATexte, EURL_EchapperPourcent); }

QString EncoderSegmentURL(const QString &ATexte) {
    // Percent and plus signs are already escaped when the replacement runs, so each "%20" found
    // stands for a blank: "a b+c" gives "a+b%2Bc".
    return EncoderTexteURL(ATexte, EURL_EchapperPourcent | EURL_Segment)
        .replace(QStringLiteral("%20"), QStringLiteral("+"));
}

// A "+" is left alone, so the blanks EncoderSegmentURL wrote as "+" do not come back.
QString DecoderURL(const QString &ATexte) {
    const QByteArray octets = ATexte.toUtf8();
    QByteArray r;
    r.reserve(octets.size());
    auto chiffre = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (octets[i] == '%' && i + 2 < octets.size() && chiffre(octets[i + 1]) >= 0 &&
            chiffre(octets[i + 2]) >= 0) {
            r.append(char(chiffre(octets[i + 1]) * 16 + chiffre(octets[i + 2])));
            // The loop's own increment passes the third character. Decoded bytes are not read
            // again, so "%2541" gives "%41".
            i += 2;
        } else {
            r.append(octets[i]);
        }
    }
    // The bytes are read as UTF-8 only once all are gathered, because a character may span several
    // escapes.
    return QString::fromUtf8(r);
}

bool EstUneURL(const QString &ATexte) {
    const QString t = ATexte.trimmed();
    // The address test's "www." lets its dot stand for any character.
    if (t.size() > 4 && t.startsWith(QStringLiteral("www"))) return true;
    for (const QString &prefixe :
         {QStringLiteral("ftp://"), QStringLiteral("https://"), QStringLiteral("http://")})
        if (t.size() > prefixe.size() && t.startsWith(prefixe)) return true;
    return false;
}
