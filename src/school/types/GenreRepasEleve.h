#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The meals a pupil takes at school. Ordinals are the stored values.
enum TypeGenreRepasEleve : uint8_t { RepasMidi, RepasSoir };
using TypeRepasEleve = TEnsembleDe<TypeGenreRepasEleve, RepasMidi, RepasSoir>;
TAV_INFO_TYPE_ENUMERATION(TypeGenreRepasEleve, u"RepasMidi", u"RepasSoir")
TAV_INFO_TYPE_ENSEMBLE(TypeRepasEleve, TypeGenreRepasEleve, 0, 1)
