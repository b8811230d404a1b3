#pragma once

#include <QString>
#include <cstdint>

// Bytes as text: two upper-case hexadecimal digits per byte, high nibble first. Lower-case
// digits are not hexadecimal here.
QString BinVersHexa(const void *AOctets, int32_t ALongueur);
// False when the text is not exactly two digits per byte, or at the first character that
// is not a digit (the bytes before it are already written).
bool EssayerHexaVersBin(const QString &ATexte, void *ADestination, int32_t ANombreOctets);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaVersBin(const QString &ATexte, void *ADestination, int32_t ANombreOctets);
