#pragma once

#include "core/socle/Exceptions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

// The system's "ANSI code page": fixed, whatever the machine, since the files and
// resource-string listings of the program were written in it.
constexpr uint32_t PageDeCodeAnsi = 1252;
constexpr uint32_t PageDeCodeUtf16LE = 1200;
constexpr uint32_t PageDeCodeUtf16BE = 1201;
constexpr uint32_t PageDeCodeAscii = 20127;
constexpr uint32_t PageDeCodeUtf7 = 65000;
constexpr uint32_t PageDeCodeUtf8 = 65001;

// A code page that this platform cannot convert.
TAV_EXCEPTION(EEncodingError, Exception)

// A text encoding of one code page. Encoding replaces a character the code page lacks by its
// unaccented letter when the code page has it ("é" becomes "e" in ASCII), else by "?".
// Decoding keeps a byte-order mark as U+FEFF: callers strip it (DetecterEncodage).
class TEncodage {
public:
    // Raises EEncodingError for a code page that cannot be converted.
    explicit TEncodage(uint32_t APageDeCode);
    TEncodage(const TEncodage &) = delete;
    TEncodage &operator=(const TEncodage &) = delete;

    uint32_t PageDeCode() const { return FPageDeCode; }
    // One of the six instances of EncodageDePageDeCode, never freed by LibererEncodage.
    bool EstPartage() const { return FPartage; }
    // The byte-order mark written in front of a text (empty for the single-byte pages).
    QByteArray Preambule() const;
    // The name that an XML or HTML declaration gives the encoding: "UTF-8", "UTF-16" (with
    // its little-endian mark), "UTF-16BE", "windows-1252", "ISO-8859-1"...
    QString Nom() const;
    QByteArray Encoder(QStringView ATexte) const;
    QString Decoder(QByteArrayView AOctets) const;

private:
    friend class TEncodagesPartages;

    uint32_t FPageDeCode;
    QByteArray FNomIcu;
    bool FPartage = false;
};

// 0: the ANSI encoding; 1200, 1201, 20127, 65000, 65001: UTF-16 LE and BE, ASCII, UTF-7 and
// UTF-8. These six are shared instances; any other code page gives a new encoding that the
// caller frees with LibererEncodage.
TEncodage *EncodageDePageDeCode(uint32_t APageDeCode);
// Frees AEncodage unless it is shared; the variable becomes empty.
void LibererEncodage(TEncodage *&AEncodage);
// AEncodage becomes the (shared) encoding of the byte-order mark at the start of AOctets
// (UTF-8, UTF-16 LE, UTF-16 BE), or empty; the result is the mark's length.
qsizetype DetecterEncodage(QByteArrayView AOctets, TEncodage *&AEncodage);
// ATexte encoded with AEncodage and decoded back: what the encoding keeps of it.
QString ConvertirParEncodage(const QString &ATexte, const TEncodage *AEncodage);
// The name the tables use (ASCII, 20127, to reduce names to plain letters).
inline QString ConvertirSelonEncodage(const QString &ATexte, const TEncodage *AEncodage) {
    return ConvertirParEncodage(ATexte, AEncodage);
}
