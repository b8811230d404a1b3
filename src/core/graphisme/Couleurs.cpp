/*
 * Converts colours between packed RGB, HTML text and hue, luminance and saturation, and derives
 * pastel, lighter, darker or contrasting variants from them. A packed colour holds red in its low
 * byte, then green, then blue; a negative value stands for a system colour, which CouleurVersRGB
 * looks up in a table. The variants mostly convert to hue, luminance and saturation, change one or
 * two of them and convert back. This is integer arithmetic, so a round trip may shift a component
 * slightly. Lists of custom colours are read from and written to name=value lines.
 */
#include "core/graphisme/Couleurs.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/texte/Chaine.h"

#include <algorithm>
#include <cstdlib>

TAV_RESSOURCE(Couleurs, RS_EntierIncorrect, "'%s' n'est pas une valeur entière correcte")

namespace {

// Hue, luminance and saturation all run from 0 to 240. The hue circle has six sectors of 40, with
// red at 0, green at 80 and blue at 160.
constexpr int Echelle = 240;
constexpr int Composante = 255;
constexpr int DemiEchelle = 120;
constexpr int Sixieme = 40;
constexpr int Tiers = 80;
// The hue given to greys, which have none of their own. TeinteVersComposante also uses it as the
// end of its falling slope, so changing it would alter every colour.
constexpr int TeinteGris = 160;

// The platform's default appearance, by system colour number.
constexpr TColor CouleursSysteme[] = {
    CouleurRGB(200, 200, 200), CouleurRGB(0, 0, 0),       CouleurRGB(153, 180, 209),
    CouleurRGB(191, 205, 219), CouleurRGB(240, 240, 240), CouleurRGB(255, 255, 255),
    CouleurRGB(100, 100, 100), CouleurRGB(0, 0, 0),       CouleurRGB(0, 0, 0),
    CouleurRGB(0, 0, 0),       CouleurRGB(180, 180, 180), CouleurRGB(244, 247, 252),
    CouleurRGB(171, 171, 171), CouleurRGB(0, 120, 215),   CouleurRGB(255, 255, 255),
    CouleurRGB(240, 240, 240), CouleurRGB(160, 160, 160), CouleurRGB(109, 109, 109),
    CouleurRGB(0, 0, 0),       CouleurRGB(0, 0, 0),       CouleurRGB(255, 255, 255),
    CouleurRGB(105, 105, 105), CouleurRGB(227, 227, 227), CouleurRGB(0, 0, 0),
    CouleurRGB(255, 255, 225), CouleurRGB(0, 0, 0),       CouleurRGB(0, 102, 204),
    CouleurRGB(185, 209, 234), CouleurRGB(215, 228, 242), CouleurRGB(0, 120, 215),
    CouleurRGB(240, 240, 240),
};

int Rouge(TColor C) { return C & 0xFF; }
int Vert(TColor C) { return (C >> 8) & 0xFF; }
int Bleu(TColor C) { return (C >> 16) & 0xFF; }

TColor Composer(int ARouge, int AVert, int ABleu) {
    return CouleurRGB(uint8_t(ARouge), uint8_t(AVert), uint8_t(ABleu));
}

// A hexadecimal number of at most 32 bits, as the runtime reads "$" + text.
TColor LireHexadecimal(const QString &ATexte) {
    bool ok = !ATexte.isEmpty() && ATexte.size() <= 8;
    uint32_t v = 0;
    for (QChar c : ATexte) {
        const int chiffre = QStringView(u"0123456789ABCDEF").indexOf(MajusculeCaractere(c));
        if (chiffre < 0) ok = false;
        // A wrong character counts as 0 here and raises after the loop. "1F" gives 1, then 1 * 16
        // + 15 = 31.
        v = v << 4 | uint32_t(std::max(chiffre, 0));
    }
    if (!ok)
        throw EConvertError(Format(ChargerChaineRessourceTraduite(Couleurs_RS_EntierIncorrect),
                                   QStringLiteral("$") + ATexte));
    return TColor(v);
}

TColor AvecLuminosite(TColor ACouleur, int ALuminosite) {
    TypeCouleurTLS t = CouleurVersTLS(ACouleur);
    // Clamped before the narrowing to 16 bits: callers pass sums and differences that may leave
    // the scale, such as 20 - 30, which becomes 0.
    t.Luminosite = uint16_t(std::clamp(ALuminosite, 0, Echelle));
    return TLSVersCouleur(t);
}

int TeinteVersComposante(int AM1, int AM2, int ATeinte) {
    // Callers add or subtract 80 from a hue, so one turn of the circle is enough to bring it back
    // in range.
    if (ATeinte < 0) ATeinte += Echelle;
    if (ATeinte > Echelle) ATeinte -= Echelle;
    // One component around the circle: it rises from AM1 to AM2 over 0 to 40, stays at AM2 up to
    // 120, falls back until 160 and then stays at AM1. Half a sector is added to round the
    // division.
    if (ATeinte < Sixieme) return AM1 + ((AM2 - AM1) * ATeinte + Sixieme / 2) / Sixieme;
    if (ATeinte < DemiEchelle) return AM2;
    if (ATeinte < TeinteGris)
        return AM1 + ((AM2 - AM1) * (TeinteGris - ATeinte) + Sixieme / 2) / Sixieme;
    return AM1;
}

QString NomCouleurPersonnalisee(std::size_t APosition) {
    return QStringLiteral("Color") + QChar(char16_t(u'A' + APosition));
}

} // namespace

TColor CouleurVersRGB(TColor ACouleur) {
    if (ACouleur >= 0) return ACouleur;
    // The low byte is the system colour number. Number 5 gives white; -1 gives 255, past the end
    // of the table, and so black.
    const int numero = ACouleur & 0xFF;
    return numero < int(std::size(CouleursSysteme)) ? CouleursSysteme[numero] : 0;
}

TColor CouleurDepuisHtml(const QString &ATexte) {
    QString t = ATexte;
    const qsizetype diese = PositionDepuis(QStringLiteral("#"), t, 1);
    if (diese > 0) t.remove(diese - 1, 1);
    // HTML puts red first, the packed value blue first, so the pairs are taken in reverse:
    // "#FF8000" is read as 000080FF. Positions in the text start at 1.
    return LireHexadecimal(QStringLiteral("00") + SousChaine(t, 5, 2) + SousChaine(t, 3, 2) +
                           SousChaine(t, 1, 2));
}

QString CouleurVersHtml(TColor ACouleur) {
    const TColor c = CouleurVersRGB(ACouleur);
    return Format(QStringLiteral("#%.2x%.2x%.2x"), Rouge(c), Vert(c), Bleu(c));
}

// Takes the bytes as they stand, without resolving a system colour. For red 255, green 128, blue 0
// the result is luminance 120, saturation 240 and hue 20, halfway between red and yellow.
TypeCouleurTLS CouleurVersTLS(TColor ACouleur) {
    const int r = Rouge(ACouleur), v = Vert(ACouleur), b = Bleu(ACouleur);
    const int max = std::max({r, v, b}), min = std::min({r, v, b});
    TypeCouleurTLS t;
    t.Luminosite = uint16_t(((max + min) * Echelle + Composante) / (2 * Composante));
    // Greys leave here, because the hue below divides by the spread between the largest and
    // smallest components.
    if (max == min) {
        t.Saturation = 0;
        t.Teinte = TeinteGris;
        return t;
    }
    const int ecart = max - min;
    // The spread is compared with the largest one possible at this luminance, which shrinks
    // towards black and towards white. Neither divisor can be 0 once max and min differ.
    if (t.Luminosite <= DemiEchelle)
        t.Saturation = uint16_t((ecart * Echelle + (max + min) / 2) / (max + min));
    else
        t.Saturation = uint16_t((ecart * Echelle + (2 * Composante - max - min) / 2) /
                                (2 * Composante - max - min));
    // How far a component lies below the largest one, from 0 to 40. The difference of two such
    // distances places the hue around the sector of the largest component.
    const auto delta = [&](int C) { return ((max - C) * Sixieme + ecart / 2) / ecart; };
    int teinte;
    if (r == max)
        teinte = delta(b) - delta(v);
    else if (v == max)
        teinte = Tiers + delta(r) - delta(b);
    else
        teinte = 2 * Tiers + delta(v) - delta(r);
    // Happens when red dominates and blue exceeds green: 255, 0, 128 gives 20 - 40 = -20, hence
    // 220.
    if (teinte < 0) teinte += Echelle;
    if (teinte > Echelle) teinte -= Echelle;
    t.Teinte = uint16_t(teinte);
    return t;
}

TColor TLSVersCouleur(const TypeCouleurTLS &ATLS) {
    const int l = ATLS.Luminosite, s = ATLS.Saturation, h = ATLS.Teinte;
    if (s == 0) {
        // Truncated, not rounded: grey 128 has luminance 120 and comes back as 127.
        const int g = l * Composante / Echelle;
        return Composer(g, g, g);
    }
    // m2 is the largest component and m1 the smallest, on the 240 scale, with the luminance as
    // their mean. Hue 20, luminance 120, saturation 240 give 240 and 0.
    const int m2 = l <= DemiEchelle ? (l * (Echelle + s) + DemiEchelle) / Echelle
                                    : l + s - (l * s + DemiEchelle) / Echelle;
    const int m1 = 2 * l - m2;
    const auto composante = [&](int ATeinte) {
        return (TeinteVersComposante(m1, m2, ATeinte) * Composante + DemiEchelle) / Echelle;
    };
    // Red reads the curve a third of a turn ahead, blue a third behind. With hue 20 and the bounds
    // 240 and 0, the readings are 240, 120 and 0, so 255, 128, 0.
    return Composer(composante(h + Tiers), composante(h), composante(h - Tiers));
}

void AnalyserCouleur(TColor &ACouleur, uint8_t &ARouge, uint8_t &AVert, uint8_t &ABleu,
                     bool &AGris) {
    // The caller's colour is replaced too, so that it matches the components returned.
    ACouleur = CouleurVersRGB(ACouleur);
    ARouge = uint8_t(Rouge(ACouleur));
    AVert = uint8_t(Vert(ACouleur));
    ABleu = uint8_t(Bleu(ACouleur));
    // All three pairs are compared because small steps add up: 100, 109, 118 has neighbours 9
    // apart but ends 18 apart.
    AGris = (std::abs(ARouge - AVert) < 10 && std::abs(AVert - ABleu) < 10 &&
             std::abs(ARouge - ABleu) < 10) ||
            CouleurVersTLS(ACouleur).Saturation < 8;
}

TColor CouleurTexteLisibleSurFond(TColor AFond) {
    const TypeCouleurTLS t = CouleurVersTLS(AFond);
    // Hues past 120, blue among them, count as dark up to luminance 160. Pure blue and pure yellow
    // both have luminance 120, yet blue gets white text and yellow black. Greys carry hue 160 and
    // follow the blue rule.
    const bool sombre = t.Luminosite < 96 || (t.Luminosite < 161 && t.Teinte > DemiEchelle);
    return sombre ? CouleurRGB(255, 255, 255) : 0;
}

TColor CouleurPastel(TColor ACouleur) {
    uint8_t r, v, b;
    bool gris;
    AnalyserCouleur(ACouleur, r, v, b, gris);
    if (gris) {
        // Greys are lightened by component, since the minimum saturation set below would tint
        // them. 0 becomes 180, 160 becomes 210 and 230 becomes 255.
        const auto eclaircir = [](int C) { return std::clamp(C + 50, 180, 255); };
        return Composer(eclaircir(r), eclaircir(v), eclaircir(b));
    }
    TypeCouleurTLS t = CouleurVersTLS(ACouleur);
    t.Saturation = uint16_t(std::max(int(t.Saturation) - 100, 60));
    // Three fixed levels keep the order of dark, medium and light colours: below 140 gives 160,
    // from 140 to 159 gives 200, and the rest 220.
    t.Luminosite = t.Luminosite < 140 ? 160 : t.Luminosite >= 160 ? 220 : 200;
    return TLSVersCouleur(t);
}

TColor CouleurEclaircie(bool AActif, TColor ACouleur) {
    if (!AActif) return ACouleur;
    const int l = CouleurVersTLS(ACouleur).Luminosite;
    // Halfway to white: luminance 120 becomes 180, and 240 stays.
    return AvecLuminosite(ACouleur, l + (Echelle - l) / 2);
}

TColor CouleurModulee(bool AActif, TColor ACouleur, int32_t APourcentageLuminosite,
                      int32_t APourcentageSaturation) {
    if (!AActif) return ACouleur;
    TypeCouleurTLS t = CouleurVersTLS(ACouleur);
    // The percentages are of the current values, 100 leaving them as they are; results beyond the
    // scale are clamped.
    t.Luminosite = uint16_t(std::clamp(t.Luminosite * APourcentageLuminosite / 100, 0, Echelle));
    t.Saturation = uint16_t(std::clamp(t.Saturation * APourcentageSaturation / 100, 0, Echelle));
    return TLSVersCouleur(t);
}

TColor CouleurAssombrie(bool AActif, TColor ACouleur) {
    // Luminance 120 becomes 69; the saturation is kept.
    return CouleurModulee(AActif, ACouleur, 58, 100);
}

TColor CouleurContrastee(TColor ACouleur, TColor AFond) {
    // On a dark background the colour's own luminance is ignored and set to 210. On others it
    // drops by 30, down to 0 at the lowest.
    if (CouleurVersTLS(AFond).Luminosite < 76) return AvecLuminosite(ACouleur, 210);
    return AvecLuminosite(ACouleur, CouleurVersTLS(ACouleur).Luminosite - 30);
}

TColor CouleurMoinsLumineuse(TColor ACouleur, int32_t AQuantite) {
    // AQuantite is in points of the 240 scale, not a percentage.
    return AvecLuminosite(ACouleur, CouleurVersTLS(ACouleur).Luminosite - AQuantite);
}

TColor CouleurPlusLumineuse(TColor ACouleur, int32_t AQuantite) {
    return AvecLuminosite(ACouleur, CouleurVersTLS(ACouleur).Luminosite + AQuantite);
}

void InitialiserCouleursPersonnalisees(TCouleursPersonnalisees &ACouleurs, TColor AValeur) {
    ACouleurs.fill(AValeur);
}

void LireCouleursPersonnalisees(TCouleursPersonnalisees &ACouleurs, const QStringList &AValeurs) {
    for (std::size_t i = 0; i < ACouleurs.size(); ++i) {
        // The equals sign belongs to the prefix, so a longer name starting the same way does not
        // match. The first matching line wins.
        const QString nom = NomCouleurPersonnalisee(i) + u'=';
        QString valeur;
        for (const QString &ligne : AValeurs)
            if (CommenceParTexte(nom, ligne)) {
                valeur = SousChaine(ligne, nom.size() + 1, ligne.size());
                break;
            }
        // -1 marks an entry with no line or no value. A value that is not hexadecimal raises, with
        // the entries before it already replaced.
        ACouleurs[i] = valeur.isEmpty() ? -1 : LireHexadecimal(valeur);
    }
}

QStringList EcrireCouleursPersonnalisees(const TCouleursPersonnalisees &ACouleurs) {
    QStringList r;
    for (std::size_t i = 0; i < ACouleurs.size(); ++i)
        r.append(NomCouleurPersonnalisee(i) + u'=' + Format(QStringLiteral("%.6x"), ACouleurs[i]));
    return r;
}
