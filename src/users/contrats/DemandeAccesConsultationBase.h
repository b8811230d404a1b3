#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <cstdint>

// The consultation-password window of a base, implemented by the windows above: the process
// extension registry holds it. Without one, a consultation the user did not choose is refused.
struct IDemandeAccesConsultationBase : IInterface {
    TAV_GUID("{BD67AED1-7095-4FF4-A2BB-88FF08B559D3}")
    // The access the user obtained for the base ANumeroBase: 0 to 2 accepted, any other value
    // refused (the window cancelled).
    virtual int32_t DemanderAccesConsultationBase(uint32_t ANumeroBase) = 0;

protected:
    ~IDemandeAccesConsultationBase() = default;
};
