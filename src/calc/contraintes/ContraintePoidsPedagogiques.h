#pragma once

#include "calc/contraintes/ContrainteCumulDemiJournee.h"

#include <array>
#include <cstdint>
#include <vector>

// The pedagogical weight limits of a class (or class part) per morning, afternoon and day,
// given per sequence: each place of a course weighs the course's weight for the class, and
// the weighted places of a half-day stay within the limit times the places per sequence.
class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
public:
    explicit TContraintePoidsPedagogiques(TBaseViVur &ABase);
    ~TContraintePoidsPedagogiques() override;

    // A class or class part, while one limit at least is set.
    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    TypeDJEmpietees ContributionCoursAEvaluer(uint32_t ACycle,
                                              const TypeDJEmpietees &AEmpietees) override;
    TypeDJEmpietees ContributionCousin(const TypeCours &ACours, uint32_t ACycle, uint32_t AJour,
                                       const TypeDJEmpietees &AEmpietees,
                                       TValeursPlaces &AValeursPlaces) override;

    static const TypeDiagnostics &Diagnostics();
    // A cycle from 1 to 62: the weight at each offset of the evaluated course, 0 where it is
    // absent; empty outside an evaluation.
    const std::vector<int32_t> &MasquePoids(uint32_t ACycle) const {
        return FMasquePoidsCoursAEvaluer[ACycle - 1];
    }

private:
    int32_t Poids(uint32_t ACours) const;

    std::array<std::vector<int32_t>, 62> FMasquePoidsCoursAEvaluer;
    // The course of the cousin being counted.
    uint32_t FCoursCousin = 0;
};
