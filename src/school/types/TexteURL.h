#pragma once

#include <QString>

#include <cstdint>

// Percent-encoding of the addresses the program builds, and the test that a text looks
// like one. The text goes as UTF-8; RFC 3986's unreserved characters stay as they are.

// Escaping flags, with the values stored settings know.
enum : uint32_t {
    // The percent sign is escaped too.
    EURL_EchapperPourcent = 0x1000,
    // The text is one path segment: slash, question mark and number sign are escaped too.
    EURL_Segment = 0x2000,
};

// Without EURL_Segment, the characters that separate the parts of an address ("/", "?",
// "#", ":", "@", "&", "=", "+", "$", ",", ";") stay as they are, and "%" unless
// EURL_EchapperPourcent; every other byte outside the unreserved set is escaped.
QString EncoderTexteURL(const QString &ATexte, uint32_t AFlags);
// A blank becomes "%20".
QString EncoderURL(const QString &ATexte);
// One segment; a blank becomes "+".
QString EncoderSegmentURL(const QString &ATexte);
// "%hh" sequences back to bytes, read as UTF-8; a "%" not followed by two hexadecimal
// digits stays as it is.
QString DecoderURL(const QString &ATexte);
// Trimmed, it begins with "ftp://", "https://", "http://" or "www" and any character, with
// at least one character more; case counts.
bool EstUneURL(const QString &ATexte);
