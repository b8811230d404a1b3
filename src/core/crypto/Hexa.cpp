/*
 * Converts bytes to hexadecimal text and back. Decoding has one implementation that answers false
 * on bad text, and a wrapper that turns this into an exception.
 */
#include "core/crypto/Hexa.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(Hexa, RS_ValeurHexaIncorrecte, "Valeur héxadécimale incorrecte")

namespace {
constexpr char16_t Chiffres[] = u"0123456789ABCDEF";

// Answers 0 to 15, or -1 for anything but 0-9 and A-F.
int ValeurChiffre(QChar AC) {
    const char16_t c = AC.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}
} // namespace

QString BinVersHexa(const void *AOctets, int32_t ALongueur) {
    // A zero or negative length gives a null string, and AOctets is not read.
    if (ALongueur < 1) return QString();
    const auto *o = static_cast<const uint8_t *>(AOctets);
    QString r(qsizetype(ALongueur) * 2, Qt::Uninitialized);
    QChar *d = r.data();
    for (int32_t i = 0; i < ALongueur; ++i) {
        // The byte 0xAF is written as "A" then "F".
        d[2 * i] = QChar(Chiffres[o[i] >> 4]);
        d[2 * i + 1] = QChar(Chiffres[o[i] & 0xF]);
    }
    return r;
}

bool EssayerHexaVersBin(const QString &ATexte, void *ADestination, int32_t ANombreOctets) {
    // The exact length is required before any character is read, which keeps both indexes below
    // within the text.
    if (ANombreOctets < 0 || ATexte.size() != qsizetype(ANombreOctets) * 2) return false;
    auto *d = static_cast<uint8_t *>(ADestination);
    for (int32_t i = 0; i < ANombreOctets; ++i) {
        const int h = ValeurChiffre(ATexte.at(2 * i)), l = ValeurChiffre(ATexte.at(2 * i + 1));
        if (h < 0 || l < 0) return false;
        // "3C" gives 3 << 4 | 12, that is 0x3C.
        d[i] = uint8_t(h << 4 | l);
    }
    return true;
}

void HexaVersBin(const QString &ATexte, void *ADestination, int32_t ANombreOctets) {
    if (!EssayerHexaVersBin(ATexte, ADestination, ANombreOctets))
        throw EConvertError(ChargerChaineRessourceTraduite(Hexa_RS_ValeurHexaIncorrecte));
}
