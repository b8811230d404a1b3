/*
 * Converts durations, held as fractions of a day, to and from unit counts and hundredths of an
 * hour. Whole counts are rounded by TMethodesMathematique, while the hundredths first go through a
 * piecewise mapping that works on 3-minute blocks. The mapping and its inverse share the block
 * layout of 12 quarter-minutes against 20 quarter-hundredths, so a change to one must be mirrored
 * in the other.
 */
#include "core/numerique/Duree.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/numerique/Mathematique.h"
#include "core/socle/Exceptions.h"

#include <cmath>

int32_t TypeDuree::DureeEnUnites(uint32_t AUnitesParJour) const {
    return TMethodesMathematique::DoubleEnEntier(Valeur * AUnitesParJour, rmNearest);
}

int32_t TypeDuree::DureeEnUnitesExactes(uint32_t AUnitesParJour) const {
    return TMethodesMathematique::DoubleEnEntierExact(Valeur * AUnitesParJour, rmNearest);
}

void TypeDuree::AffecterDureeEnUnites(uint32_t AUnitesParJour, int32_t AValeur) {
    Valeur = double(AValeur) / AUnitesParJour;
}

double TypeDuree::DureeEnUnitesReel(double AUnitesParJour) const { return Valeur * AUnitesParJour; }

void TypeDuree::AffecterDureeEnUnitesReel(double AUnitesParJour, double AValeur) {
    Valeur = AValeur / AUnitesParJour;
}

double DureeVersBlocsCentiemes(double AJours) {
    if (std::isnan(AJours) || std::fabs(AJours) > 372827.02204861114) return AJours;
    // Counted in quarters of a minute; each 3-minute block (12 quarters) becomes 20 units
    // of 1/9600 day, with the quarters inside a block mapped piecewise onto 0 to 20.
    const double v = AJours * 5760;
    // Floor, not truncation, keeps r in [0, 12) for negative durations too: minus 1 minute gives v
    // = -4, q = -1, r = 8, m = 12, hence -8/9600 day, or -2 hundredths.
    const double q = std::floor(v / 12);
    const double r = v - 12 * q;
    double m;
    // The five segments meet at their ends, so the mapping is continuous and increasing. One
    // minute (r = 4) gives 8 units or 2 hundredths, two minutes (r = 8) give 12 units or 3
    // hundredths.
    if (r < 3)
        m = r;
    else if (r < 4)
        m = 5 * r - 12;
    else if (r < 8)
        m = r + 4;
    else if (r < 9)
        m = 5 * r - 28;
    else
        m = r + 8;
    return (m + 20 * q) / 9600;
}

namespace {

constexpr double BorneBlocsCentiemes = 223696.21322916666;

// The inverse mapping from a count of 1/9600 day (quarters of hundredths of an hour).
double QuartsDeCentiemesVersDuree(double AQuarts) {
    // Two hundredths of an hour are 8 quarters: q = 0, r = 8, inverse = 4, and 4/5760 day is 1
    // minute.
    const double q = std::floor(AQuarts / 20);
    const double r = AQuarts - 20 * q;
    double inverse;
    if (r < 3)
        inverse = r;
    else if (r < 8)
        inverse = (r + 12) / 5;
    else if (r < 12)
        inverse = r - 4;
    else if (r < 17)
        inverse = (r + 28) / 5;
    else
        inverse = r - 8;
    return (inverse + 12 * q) / 5760;
}

} // namespace

double BlocsCentiemesVersDuree(double AJours) {
    if (std::isnan(AJours) || std::fabs(AJours) > BorneBlocsCentiemes) return AJours;
    return QuartsDeCentiemesVersDuree(AJours * 9600);
}

double HeuresCentiemesVersDuree(double AHeures) {
    // The days serve for the bounds test and as the result when the value is passed through
    // unmapped.
    const double jours = AHeures / 24;
    if (std::isnan(jours) || std::fabs(jours) > BorneBlocsCentiemes) return jours;
    return QuartsDeCentiemesVersDuree(AHeures * 400);
}

int32_t TypeDuree::DureeEnCentiemes() const {
    // 2400 hundredths of an hour make a day.
    return TypeDuree{DureeVersBlocsCentiemes(Valeur)}.DureeEnUnites(2400);
}

void TypeDuree::AffecterDureeEnCentiemes(int32_t ACentiemes) {
    Valeur = BlocsCentiemesVersDuree(double(ACentiemes) / 2400);
}

int32_t TypeDuree::NombreDeFois(const TypeDuree &AAutre) const {
    if (AAutre.Valeur == 0.0) return EntierPlusInfini;
    // Floor makes a negative ratio round down, so -0.5 counts as -1. A not-a-number ratio comes
    // from an undefined operand or from dividing two infinities.
    const double f = std::floor(Valeur / AAutre.Valeur);
    if (std::isnan(f)) LeverOperationFlottanteIncorrecte();
    if (f > 2147483647.0) return EntierPlusInfini;
    if (f < -2147483647.0) return EntierMoinsInfini;
    return int32_t(f);
}

bool TypeDuree::ComparerDureeExact(const TypeDuree &A, const TypeDuree &B, int32_t &AResultat) {
    AResultat = ComparerDoubles(A.Valeur, B.Valeur);
    return AResultat != 0;
}

bool TypeDuree::EstIndefinie() const { return std::isnan(Valeur); }
bool TypeDuree::EstInfinie() const { return std::isinf(Valeur); }
bool TypeDuree::EstMoinsInfinie() const { return std::isinf(Valeur) && Valeur < 0; }
bool TypeDuree::EstPlusInfinie() const { return std::isinf(Valeur) && Valeur > 0; }

QString MillisecondesEnTexteHMS(uint32_t AMillisecondes) {
    // Leftover milliseconds are dropped, not rounded: 90061999 gives 25:01:01.
    const uint32_t secondes = AMillisecondes / 1000;
    return QString::asprintf("%.2u:%.2u:%.2u", secondes / 3600, (secondes / 60) % 60,
                             secondes % 60);
}
