#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// Told before a placed substitute is deleted, with the course that deposes it (0 for none),
// so that the letters and mailings that name it can follow. Found through the base's extensions;
// without one nobody is told. The substitution service relies on no answer.
struct INotifieurCSSubstitut : IInterface {
    TAV_GUID("{B2D64F1A-7C39-4E85-A16B-3F90C2E7D548}")
    virtual void AvantSuppressionSubstitutPar(uint32_t ANumeroSubstitut, uint32_t ADeposePar) = 0;

protected:
    ~INotifieurCSSubstitut() = default;
};
