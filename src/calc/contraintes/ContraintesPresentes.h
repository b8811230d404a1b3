#pragma once

#include "school/cours/IncompatibiliteMatiereClasse.h"
#include "school/types/Diagnostic.h"

#include <cstdint>

class TBaseViVur;

// Which kinds of constraint the base holds, so that screens and the violation manager only
// offer the diagnostics that can occur.
struct TypeContraintesPresentes {
    // Bits 0-5 the real teachers' limits (hours per day, per half-day, free days, free
    // half-days, half-days worked, shortened days), 6-8 the classes' (hours per day, per
    // half-day, half-days worked), 9 the day weight limit, 10 a half-day weight limit, 11 the
    // classes' shortened days.
    uint16_t ContraintesRessources = 0;
    // The kinds of the subject rules of classes.
    TypeIncompatibilitesMatiereClasse IncompatibilitesPresentes;
    // Bit 0 half-board active, bit 1 sites active.
    uint8_t OptionsPresentes = 0;
    friend bool operator==(const TypeContraintesPresentes &,
                           const TypeContraintesPresentes &) = default;
};

// One pass over the subject rules, the real teachers, the classes and the parameters.
TypeContraintesPresentes ChercherContraintesPresentes(TBaseViVur &ABase);
TypeDiagnostics DiagnosticsDesContraintesPresentes(const TypeContraintesPresentes &AContraintes);
