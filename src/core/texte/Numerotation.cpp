/*
 * Writes a number as decimal digits, letters or Roman numerals, the public method choosing the
 * conversion by format.
 */
#include "core/texte/Numerotation.h"

namespace {

// One decimal digit with its letters for one, five and ten.
QString ChiffreRomain(int AChiffre, QChar AUn, QChar ACinq, QChar ADix) {
    // A zero digit writes nothing, as Roman numerals have no sign for it.
    if (AChiffre < 1 || AChiffre > 9) return {};
    if (AChiffre <= 3) return QString(AChiffre, AUn);
    if (AChiffre == 4) return QString(AUn) + ACinq;
    if (AChiffre <= 8) return ACinq + QString(AChiffre - 5, AUn);
    return QString(AUn) + ADix;
}

QString Lettres(int32_t AValue) {
    // The conversion wraps, so -1 is treated as 65535 and the loop always works on an unsigned
    // value.
    uint32_t v = uint16_t(AValue);
    QString r;
    while (v != 0) {
        const uint32_t reste = v % 26;
        if (reste != 0) {
            r.prepend(QChar(char16_t(u'A' + reste - 1)));
            v = (v - reste) / 26;
        } else {
            // There is no zero letter: a remainder of 0 is written Z and takes 26 from the value.
            // 52 gives Z, then (52 - 26) / 26 = 1 gives A, hence "AZ".
            r.prepend(u'Z');
            v = (v - 26) / 26;
        }
    }
    return r;
}

QString Romain(int32_t AValue) {
    if (AValue == 0) return {};
    const int32_t centaines = AValue / 100;
    const int32_t reste = AValue % 100;
    return ChiffreRomain(centaines, u'C', u'D', u'M') +
           ChiffreRomain(reste / 10, u'X', u'L', u'C') +
           ChiffreRomain(reste % 10, u'I', u'V', u'X');
}

} // namespace

QString TNumerotation::IntToTypeNumerotation(int32_t AValue, TypeNumerotation AFormat) {
    switch (AFormat) {
    case TypeNumerotation::n123: return QString::number(AValue);
    case TypeNumerotation::nABC: return Lettres(AValue);
    case TypeNumerotation::NRoman: return Romain(AValue);
    default: return {};
    }
}
