#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a teacher in the national files. Ordinals are the stored values.
enum TypeRessourceProfesseur : uint8_t { RP_Epp, RP_Local, RP_Suppleant };
using TypeRessourcesProfesseur = TEnsembleDe<TypeRessourceProfesseur, RP_Epp, RP_Suppleant>;
TAV_INFO_TYPE_ENUMERATION(TypeRessourceProfesseur, u"RP_Epp", u"RP_Local", u"RP_Suppleant")
TAV_INFO_TYPE_ENSEMBLE(TypeRessourcesProfesseur, TypeRessourceProfesseur, 0, 2)
