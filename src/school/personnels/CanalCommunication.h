#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// With whom a staff member or a teacher may communicate: the pupils' guardians, the pupils.
// Ordinals are the stored values.
enum TypeCanalCommunication : uint8_t { CC_Responsable, CC_Eleve };
// One byte: bit 0 CC_Responsable, bit 1 CC_Eleve.
using TypeCanauxCommunication = TEnsembleDe<TypeCanalCommunication, CC_Responsable, CC_Eleve>;
TAV_INFO_TYPE_ENUMERATION(TypeCanalCommunication, u"CC_Responsable", u"CC_Eleve")
TAV_INFO_TYPE_ENSEMBLE(TypeCanauxCommunication, TypeCanalCommunication, 0, 1)
