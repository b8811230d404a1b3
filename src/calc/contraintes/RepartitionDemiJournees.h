#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "core/conteneurs/Domaine.h"

#include <array>
#include <cstdint>

// The base of the rules on the worked half-days of the evaluated resource: while the cousins
// are visited it records, per day, the weeks its morning, its afternoon, the day and the lunch
// window are worked; the subclasses settle their rule in Finaliser.
class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;

protected:
    enum TypeOccupationJour : uint8_t { ojMatin, ojSoir, ojJournee, ojDemiPension };
    // The weeks of a day (0 to 20) that a cousin works in that way.
    TypeDomaine Occupation(uint32_t AJour, TypeOccupationJour AQuoi) const {
        return FOccupation[AJour][AQuoi];
    }

    TypeDomaine FDomaineOuCousins;
    std::array<std::array<TypeDomaine, 4>, 21> FOccupation{};
};

// A teacher keeps the free days and free half-days per week his constraints guarantee.
class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
public:
    TContraintePlagesHorairesGaranties(
        TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
        TypeDiagnostic ADiagnosticPourViolation = DiagPlageHoraireGarantie,
        TContrainte *AContrainteMere = nullptr);
    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// A teacher or a class works at most so many mornings and afternoons a week and, working by
// half-days, never both halves of one day.
class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
public:
    TContrainteMaxDemiJourneesTravaillees(
        TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
        TypeDiagnostic ADiagnosticPourViolation = DiagDemiJourneeTravaillee,
        TContrainte *AContrainteMere = nullptr);
    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// A replacing teacher is only given courses on the days and half-days he is present anyway.
// Its diagnostics are left active by the substitution set alone.
class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
public:
    TContrainteRemplacementOuDejaPresent(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                         TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                         TContrainte *AContrainteMere = nullptr);
    bool Applicable(TypeDomaine ADomaine) const override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};
