#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/socle/ClasseFinalisable.h"

#include <cstdint>

// The fields of school software an option concerns.
enum TypeOptionVS : uint8_t { OVS_EmploiDuTemps, OVS_DirIzirorar };
// One byte: bit 0 the timetable, bit 1 school life.
using TypeOptionsVS = TEnsembleDe<TypeOptionVS, OVS_EmploiDuTemps, OVS_DirIzirorar>;

class TMethodesOptionsVS : public TClasseNonInstanciable {
public:
    static uint32_t EnsembleEnCardinal(const TypeOptionsVS &AValeur);
    // The value's low byte as the set, unmasked.
    static TypeOptionsVS CardinalEnEnsemble(uint32_t AValeur);
};
