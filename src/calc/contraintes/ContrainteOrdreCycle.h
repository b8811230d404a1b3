#pragma once

#include "calc/contraintes/ContrainteTransitoireGlobale.h"

#include <array>
#include <cstdint>

// The first subject of a pair before the second in the cycle. A cousin carrying the first
// subject is a blocker, one carrying only the second a blockable: the course of the second
// subject may not start before the earliest blocker, nor the course of the first after the
// earliest blockable when that one comes before every blocker.
class TContrainteOrdreCycle : public TContrainteTransitoireGlobale {
public:
    TContrainteOrdreCycle(TBaseViVur &ABase, TContrainteCoupleMatieres &ACouple);

    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    static constexpr uint32_t AucunePlace = UINT32_MAX;
    // The bonus of the starts before a blockable that already follows a blocker.
    static constexpr int32_t BonusAvantBloquable = 20;

private:
    using TParCycle = std::array<uint32_t, 62>;
    // Per cycle 1 to 62, at index cycle - 1.
    TParCycle FPlaceAvecBloqueur{};
    TParCycle FPremierBloqueur{};
    TParCycle FNbBloqueurs{};
    TParCycle FPlaceAvecBloquable{};
    TParCycle FPremierBloquable{};
};
