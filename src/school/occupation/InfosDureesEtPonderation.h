#pragma once

#include "core/numerique/Duree.h"

// A teacher's hours over some courses: the raw hours, what the weightings add (or take),
// and the part of that extra kept after the caps.
struct TypeInfosDureesEtPonderation {
    TypeDuree DureeBrute;
    TypeDuree EcartPonderation;
    TypeDuree EcartMaxPonderation;

    friend TypeInfosDureesEtPonderation operator+(const TypeInfosDureesEtPonderation &A,
                                                  const TypeInfosDureesEtPonderation &B) {
        return {{A.DureeBrute.Valeur + B.DureeBrute.Valeur},
                {A.EcartPonderation.Valeur + B.EcartPonderation.Valeur},
                {A.EcartMaxPonderation.Valeur + B.EcartMaxPonderation.Valeur}};
    }
};
