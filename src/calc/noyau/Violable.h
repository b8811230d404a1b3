#pragma once

#include "calc/noyau/PreViolation.h"
#include "core/conteneurs/Domaine.h"
#include "school/cours/IdentiteViolation.h"
#include "school/types/Diagnostic.h"

#include <cstdint>
#include <vector>

class IValeursAInterdire;
class TBaseViVur;
class TValeursIntermediaires;

// The violable constraint being applied: the violation it would make, prepared before its
// counters run and placed on a part of the day once one of them is exhausted.
class TViolable {
public:
    TViolable(TBaseViVur &ABase, TypeDiagnostic ADiagnostic,
              std::vector<TValeursIntermediaires *> AVIs);
    virtual ~TViolable() = default;
    TViolable(const TViolable &) = delete;
    TViolable &operator=(const TViolable &) = delete;

    TypeDiagnostic DiagnosticPourViolation() const { return FDiagnosticPourViolation; }
    // A fresh violation of the resource evaluated over ADomaine, over the whole week and
    // without a half-board break; this constraint becomes the values' violable constraint.
    void PreparerViolation(IValeursAInterdire &AValeursPlaces, TypeDomaine ADomaine);
    // AFinMatin 4294967295: no half-board break. AFinMatin above ADebutSoir: the grid's
    // half-board, on a day it concerns. Else the gap between morning and evening.
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                         TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir);
    void PlagerViolationCycle();
    virtual void SurRequeteViolation(TypePreViolation &APreViolation,
                                     TypeDeltaSeuilViolation &ADeltaSeuilViolation,
                                     int32_t &AIncrement);

    TypePreViolation PreViolation;
    TypeDeltaSeuilViolation DeltaSeuilViolation;
    // Not owned; nil at creation.
    TValeursIntermediaires *ValeursIntermediairesResponsable = nullptr;
    std::vector<TValeursIntermediaires *> ToutesValeursIntermediaires;

protected:
    TBaseViVur &FBase;
    TypeDiagnostic FDiagnosticPourViolation;
};
