#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// A duration as a fraction of a day (one hour is 1/24). Not-a-number is the undefined
// duration; both infinities are values.
struct TypeDuree {
    double Valeur = 0.0;

    // Below this, in days (one ten-millionth of a second), a duration counts as zero.
    static constexpr double Tolerance = 1.1574074074074076E-12;

    // Rounded to the nearest unit; AUnitesParJour 1440 gives minutes, 24 hours.
    int32_t DureeEnUnites(uint32_t AUnitesParJour) const;
    void AffecterDureeEnUnites(uint32_t AUnitesParJour, int32_t AValeur);
    double DureeEnUnitesReel(double AUnitesParJour) const;
    void AffecterDureeEnUnitesReel(double AUnitesParJour, double AValeur);
    // Hundredths of an hour, through the 3-minute block mapping (3 minutes give 5).
    int32_t DureeEnCentiemes() const;
    void AffecterDureeEnCentiemes(int32_t ACentiemes);

    bool EstNegative() const { return Valeur < -Tolerance; }
    bool EstPositive() const { return Valeur > Tolerance; }
    // How many times AAutre fits (floor); 2147483647 when AAutre is exactly 0.
    int32_t NombreDeFois(const TypeDuree &AAutre) const;
    // The total order of doubles; true when the two differ.
    static bool ComparerDureeExact(const TypeDuree &A, const TypeDuree &B, int32_t &AResultat);

    bool EstIndefinie() const;
    bool EstInfinie() const;
    bool EstMoinsInfinie() const;
    bool EstPlusInfinie() const;
};

using TypeTableauDurees = QList<TypeDuree>;

// The minutes-to-hundredths mapping behind DureeEnCentiemes and its inverse. A value that
// is not a number, or beyond the bounds where the block count would overflow, comes back
// unchanged.
double DureeVersBlocsCentiemes(double AJours);
double BlocsCentiemesVersDuree(double AJours);

// "hh:mm:ss"; the hours are not limited to 24.
QString MillisecondesEnTexteHMS(uint32_t AMillisecondes);
