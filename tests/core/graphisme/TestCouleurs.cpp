/*
 * Tests colour conversions to and from HTML text, to hue, luminosity and saturation, and to saved
 * lists, then the adjustments that use them; a last test covers numbering in digits, letters and
 * Roman numerals. A colour keeps red in its low byte, so its hexadecimal value reads in the
 * reverse order of the HTML text. Hue, luminosity and saturation are integers, so a colour
 * converted there and back can change slightly.
 */
#include "core/graphisme/Couleurs.h"
#include "core/socle/Exceptions.h"
#include "core/texte/Numerotation.h"

#include <gtest/gtest.h>

TEST(Couleurs, Html) {
    EXPECT_EQ(CouleurDepuisHtml(QStringLiteral("#FF8000")), 0x0080FF);
    EXPECT_EQ(CouleurVersHtml(0x0080FF), QStringLiteral("#FF8000"));
    EXPECT_EQ(CouleurDepuisHtml(QStringLiteral("#00ff7f")), CouleurRGB(0, 255, 127));
    EXPECT_THROW(CouleurDepuisHtml(QStringLiteral("#GG0000")), EConvertError);
    // A system colour is shown by its RGB value.
    EXPECT_EQ(CouleurVersHtml(TColor(0xFF000005)), QStringLiteral("#FFFFFF"));
}

TEST(Couleurs, TeinteLuminositeSaturation) {
    struct CasTLS {
        TColor couleur;
        TypeCouleurTLS tls;
    };
    // The values are hue, luminosity and saturation. Greys have no hue and get 160, which is also
    // the hue of blue: only saturation 0 tells them apart.
    const CasTLS cas[] = {
        {CouleurRGB(255, 0, 0), {0, 120, 240}},   {CouleurRGB(255, 255, 255), {160, 240, 0}},
        {CouleurRGB(0, 0, 0), {160, 0, 0}},       {CouleurRGB(0, 255, 0), {80, 120, 240}},
        {CouleurRGB(0, 0, 255), {160, 120, 240}}, {CouleurRGB(128, 128, 128), {160, 120, 0}},
    };
    for (const auto &c : cas) {
        const TypeCouleurTLS t = CouleurVersTLS(c.couleur);
        EXPECT_EQ(t, c.tls) << std::hex << c.couleur;
        // Grey 128 does not come back: 128 x 240 / 255 is about 120.5, kept as 120, and 120 x 255
        // / 240 is 127.5, kept as 127.
        EXPECT_EQ(TLSVersCouleur(t),
                  c.couleur == CouleurRGB(128, 128, 128) ? CouleurRGB(127, 127, 127) : c.couleur)
            << std::hex << c.couleur;
    }
    uint8_t r, v, b;
    bool gris;
    // Components close to each other count as grey: a spread of 9 passes here, while the spread of
    // 20 below does not.
    TColor c = CouleurRGB(100, 105, 109);
    AnalyserCouleur(c, r, v, b, gris);
    EXPECT_TRUE(gris);
    c = CouleurRGB(100, 120, 100);
    AnalyserCouleur(c, r, v, b, gris);
    EXPECT_FALSE(gris);
    EXPECT_EQ(v, 120);
}

TEST(Couleurs, Ajustements) {
    const TColor blanc = CouleurRGB(255, 255, 255);
    EXPECT_EQ(CouleurTexteLisibleSurFond(0), blanc);
    EXPECT_EQ(CouleurTexteLisibleSurFond(CouleurRGB(0, 0, 128)), blanc);
    EXPECT_EQ(CouleurTexteLisibleSurFond(blanc), 0);
    EXPECT_EQ(CouleurTexteLisibleSurFond(CouleurRGB(255, 255, 0)), 0);
    // A colour that is nearly grey becomes one fixed light grey, since it has no clear hue to
    // keep.
    EXPECT_EQ(CouleurPastel(CouleurRGB(10, 12, 14)), CouleurRGB(180, 180, 180));
    const TypeCouleurTLS pastel = CouleurVersTLS(CouleurPastel(CouleurRGB(255, 0, 0)));
    EXPECT_NEAR(pastel.Luminosite, 160, 1);
    EXPECT_NEAR(pastel.Saturation, 140, 1);
    EXPECT_EQ(CouleurEclaircie(false, 0x123456), 0x123456);
    EXPECT_EQ(CouleurVersTLS(CouleurEclaircie(true, CouleurRGB(255, 0, 0))).Luminosite, 180);
    EXPECT_NEAR(CouleurVersTLS(CouleurAssombrie(true, CouleurRGB(255, 0, 0))).Luminosite, 69, 1);
    // Luminosity moves away from the background: 120 rises to 210 on black and falls to 90 on
    // white.
    EXPECT_EQ(CouleurVersTLS(CouleurContrastee(CouleurRGB(255, 0, 0), 0)).Luminosite, 210);
    EXPECT_EQ(CouleurVersTLS(CouleurContrastee(CouleurRGB(255, 0, 0), blanc)).Luminosite, 90);
    // The result is held at the ends of the scale: 120 less 500 stops at black, and 120 plus 500
    // stops at white.
    EXPECT_EQ(CouleurMoinsLumineuse(CouleurRGB(255, 0, 0), 500), 0);
    EXPECT_EQ(CouleurPlusLumineuse(CouleurRGB(255, 0, 0), 500), blanc);
}

TEST(Couleurs, CouleursPersonnalisees) {
    TCouleursPersonnalisees couleurs;
    InitialiserCouleursPersonnalisees(couleurs, 0x00FF00);
    // -1 marks an entry with no colour; it is written as FFFFFFFF.
    couleurs[1] = -1;
    couleurs[15] = 0x0080FF;
    const QStringList texte = EcrireCouleursPersonnalisees(couleurs);
    EXPECT_EQ(texte.size(), 16);
    EXPECT_EQ(texte[0], QStringLiteral("ColorA=00FF00"));
    EXPECT_EQ(texte[1], QStringLiteral("ColorB=FFFFFFFF"));
    EXPECT_EQ(texte[15], QStringLiteral("ColorP=0080FF"));
    TCouleursPersonnalisees relues;
    LireCouleursPersonnalisees(relues, texte);
    EXPECT_EQ(relues, couleurs);
    // Keys ignore case, and short values are accepted. An empty value gives -1, and so does an
    // entry missing from the text: reading replaces the whole table, so entry 0 loses its former
    // colour.
    LireCouleursPersonnalisees(relues, {QStringLiteral("colorc=ABC"), QStringLiteral("ColorD=")});
    EXPECT_EQ(relues[2], 0xABC);
    EXPECT_EQ(relues[3], -1);
    EXPECT_EQ(relues[0], -1);
    EXPECT_THROW(LireCouleursPersonnalisees(relues, {QStringLiteral("ColorA=xyz")}), EConvertError);
}

TEST(Numerotation, IntToTypeNumerotation) {
    struct CasNumero {
        int32_t valeur;
        TypeNumerotation genre;
        const char *texte;
    };
    // Letters count in base 26 without a zero: 26 is Z, 27 is AA, and 703 = 26 x 26 + 26 + 1 is
    // AAA. Zero has no letter or Roman form and gives an empty text, as does a kind outside the
    // enumeration.
    const CasNumero cas[] = {
        {0, TypeNumerotation::n123, "0"},
        {-12, TypeNumerotation::n123, "-12"},
        {1, TypeNumerotation::nABC, "A"},
        {26, TypeNumerotation::nABC, "Z"},
        {27, TypeNumerotation::nABC, "AA"},
        {28, TypeNumerotation::nABC, "AB"},
        {52, TypeNumerotation::nABC, "AZ"},
        {703, TypeNumerotation::nABC, "AAA"},
        {0, TypeNumerotation::nABC, ""},
        {65536 + 1, TypeNumerotation::nABC, "A"},
        {4, TypeNumerotation::NRoman, "IV"},
        {944, TypeNumerotation::NRoman, "CMXLIV"},
        {1234, TypeNumerotation::NRoman, "XXXIV"},
        {0, TypeNumerotation::NRoman, ""},
        {3, TypeNumerotation::NRoman, "III"},
        {78, TypeNumerotation::NRoman, "LXXVIII"},
        {1, TypeNumerotation(7), ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TNumerotation::IntToTypeNumerotation(c.valeur, c.genre),
                  QString::fromLatin1(c.texte))
            << c.valeur;
}
