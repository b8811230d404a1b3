#pragma once

#include "core/socle/Exceptions.h"

#include <cstdint>

class TProprietes;

// The refusals of the savers.
TAV_EXCEPTION(EExceptionSauvegardeur, Exception)

// Writes a property bag in one stored form and reads it back.
class TSauvegardeur {
public:
    virtual ~TSauvegardeur();
    // Replaces the content of AProprietes; the result counts the values read at its level.
    virtual int32_t Lire(TProprietes &AProprietes) = 0;
    virtual void Ecrire(const TProprietes &AProprietes) = 0;
    // Back to the beginning of the stored form, for a form read in sequence.
    virtual void Rewind() = 0;
};
