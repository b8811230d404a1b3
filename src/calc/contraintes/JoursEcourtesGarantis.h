#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "core/conteneurs/Domaine.h"

#include <array>
#include <cstdint>

// A teacher or a class keeps its guaranteed shortened days a week: days starting late (their
// first places free) and days ending early (their last places free). The cousins that break a
// day's limit are recorded; once the week has no day to spare, the places that would break
// one more day are forbidden.
class TContrainteJoursEcourtesGarantis : public TContrainteIndirecteCours {
public:
    TContrainteJoursEcourtesGarantis(
        TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
        TypeDiagnostic ADiagnosticPourViolation = DiagJoursEcourtesGarantis,
        TContrainte *AContrainteMere = nullptr);

    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // Guaranteed days minus the working days: below 0 while days can be spared.
    int32_t FInitNbreDeJoursHorsLimiteAuPlusTot = 0;
    // The first place of the day a late-start day may use.
    uint32_t FPlaceDansJourLimiteAuPlusTot = 0;
    int32_t FInitNbreDeJoursHorsLimiteAuPlusTard = 0;
    // The end (exclusive) of the places an early-end day may use.
    uint32_t FPlaceDansJourLimiteAuPlusTard = 0;
    TypeDomaine FDomaineOuCousins;
    // Per day, the weeks it breaks the late-start limit, then the early-end limit.
    std::array<std::array<TypeDomaine, 2>, 21> FOccupation{};
};
