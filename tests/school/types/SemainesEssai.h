#pragma once

#include "core/conteneurs/Domaine.h"

#include <cstdint>

// The weeks ADebut to AFin, both included.
inline TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}
