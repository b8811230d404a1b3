#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// A colour value: red in the lowest byte, then green and blue. A negative value designates
// a system colour (its low byte is the system colour's number).
using TColor = int32_t;

// Hue, luminosity and saturation on a 0-240 scale; hue 160 stands for grey.
struct TypeCouleurTLS {
    uint16_t Teinte;
    uint16_t Luminosite;
    uint16_t Saturation;
    bool operator==(const TypeCouleurTLS &) const = default;
};

using TCouleursPersonnalisees = std::array<TColor, 16>;

constexpr TColor CouleurRGB(uint8_t ARouge, uint8_t AVert, uint8_t ABleu) {
    return TColor(uint32_t(ARouge) | uint32_t(AVert) << 8 | uint32_t(ABleu) << 16);
}

// The RGB value of a colour: system colours take the platform's default appearance.
TColor CouleurVersRGB(TColor ACouleur);

// "#RRGGBB" to a colour; a text that is not hexadecimal raises EConvertError.
TColor CouleurDepuisHtml(const QString &ATexte);
QString CouleurVersHtml(TColor ACouleur);
// Reads the components of the value as they are (no system-colour conversion).
TypeCouleurTLS CouleurVersTLS(TColor ACouleur);
TColor TLSVersCouleur(const TypeCouleurTLS &ATLS);
// Replaces ACouleur by its RGB value and gives its components; grey when every two
// components differ by less than 10, or the saturation is below 8.
void AnalyserCouleur(TColor &ACouleur, uint8_t &ARouge, uint8_t &AVert, uint8_t &ABleu,
                     bool &AGris);
// White or black, whichever reads on the background.
TColor CouleurTexteLisibleSurFond(TColor AFond);
// The light tint that shows the current course in the grids.
TColor CouleurPastel(TColor ACouleur);
TColor CouleurEclaircie(bool AActif, TColor ACouleur);
TColor CouleurModulee(bool AActif, TColor ACouleur, int32_t APourcentageLuminosite,
                      int32_t APourcentageSaturation);
TColor CouleurAssombrie(bool AActif, TColor ACouleur);
TColor CouleurContrastee(TColor ACouleur, TColor AFond);
// ACouleur must be an RGB value.
TColor CouleurMoinsLumineuse(TColor ACouleur, int32_t AQuantite);
TColor CouleurPlusLumineuse(TColor ACouleur, int32_t AQuantite);

// The sixteen custom colours of the colour dialog, stored as "ColorA" to "ColorP".
void InitialiserCouleursPersonnalisees(TCouleursPersonnalisees &ACouleurs, TColor AValeur);
// From "Name=Value" lines; an empty or missing value gives -1; a value that is not
// hexadecimal raises EConvertError.
void LireCouleursPersonnalisees(TCouleursPersonnalisees &ACouleurs, const QStringList &AValeurs);
QStringList EcrireCouleursPersonnalisees(const TCouleursPersonnalisees &ACouleurs);
