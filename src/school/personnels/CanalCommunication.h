#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// Whom a teacher or a staff member may communicate with: the pupils' guardians, the pupils.
// Ordinals are the stored values (one byte, bit 0 the guardians).
enum TypeCanalCommunication : uint8_t { CC_Responsable, CC_Eleve };
using TypeCanauxCommunication = TEnsembleDe<TypeCanalCommunication, CC_Responsable, CC_Eleve>;
TAV_INFO_TYPE_ENUMERATION(TypeCanalCommunication, u"CC_Responsable", u"CC_Eleve")
TAV_INFO_TYPE_ENSEMBLE(TypeCanauxCommunication, TypeCanalCommunication, 0, 1)
