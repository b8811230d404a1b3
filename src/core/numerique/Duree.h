#pragma once

#include <QList>
#include <QString>
#include <bit>
#include <cstdint>

// A duration as a fraction of a day (one hour is 1/24). Not-a-number is the undefined
// duration; both infinities are values.
struct TypeDuree {
    double Valeur = 0.0;

    // Below this, in days (one ten-millionth of a second), a duration counts as zero.
    static constexpr double Tolerance = 1.1574074074074076E-12;

    // Rounded to the nearest unit; AUnitesParJour 1440 gives minutes, 24 hours.
    int32_t DureeEnUnites(uint32_t AUnitesParJour) const;
    // The same without the step through single precision, which loses whole units past
    // 2^24 of them (the seconds of 4,660 hours): for the notations that count seconds.
    int32_t DureeEnUnitesExactes(uint32_t AUnitesParJour) const;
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

// The undefined duration: the quiet not-a-number with the sign bit set, what every failed
// reading of a duration stores.
inline constexpr TypeDuree DureeIndefinie{std::bit_cast<double>(uint64_t(0xFFF8000000000000))};

// The duration helpers under their free-function names.
inline bool EstDureeIndefinie(TypeDuree ADuree) { return ADuree.EstIndefinie(); }
inline bool EstDureeInfinie(TypeDuree ADuree) { return ADuree.EstInfinie(); }
inline bool EstDureeMoinsInfinie(TypeDuree ADuree) { return ADuree.EstMoinsInfinie(); }
inline bool EstDureePlusInfinie(TypeDuree ADuree) { return ADuree.EstPlusInfinie(); }
// Beyond the tolerance.
inline bool EstDureeNegative(TypeDuree ADuree) { return ADuree.EstNegative(); }
inline bool EstDureePositive(TypeDuree ADuree) { return ADuree.EstPositive(); }
inline int32_t DureeEnUnites(TypeDuree ADuree, uint32_t AUnites) {
    return ADuree.DureeEnUnites(AUnites);
}
inline void AffecterDureeEnUnites(TypeDuree &ADuree, int32_t AValeur, uint32_t AUnites) {
    ADuree.AffecterDureeEnUnites(AUnites, AValeur);
}

// The minutes-to-hundredths mapping behind DureeEnCentiemes and its inverse. A value that
// is not a number, or beyond the bounds where the block count would overflow, comes back
// unchanged.
double DureeVersBlocsCentiemes(double AJours);
double BlocsCentiemesVersDuree(double AJours);
// The same from hours and hundredths (1.02 hours gives 61 minutes): no division by 24
// comes first, so whole hundredths map exactly.
double HeuresCentiemesVersDuree(double AHeures);

// Whole minutes to hundredths of an hour and back, by the same mapping.
inline TypeDuree DureeEnHeuresEtCentiemes(TypeDuree ADuree) {
    return {DureeVersBlocsCentiemes(ADuree.Valeur)};
}
inline TypeDuree DureeDepuisHeuresEtCentiemes(TypeDuree ADuree) {
    return {BlocsCentiemesVersDuree(ADuree.Valeur)};
}
inline int32_t DureeEnCentiemesDHeure(TypeDuree ADuree) { return ADuree.DureeEnCentiemes(); }
// floor(ADuree / ADiviseur), saturated; 2147483647 when the divisor is 0.
inline int32_t NombreEntierDeDurees(TypeDuree ADuree, TypeDuree ADiviseur) {
    return ADuree.NombreDeFois(ADiviseur);
}

// "hh:mm:ss"; the hours are not limited to 24.
QString MillisecondesEnTexteHMS(uint32_t AMillisecondes);
