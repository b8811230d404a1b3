#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The origin of a document-header row: the user's, or the predefined main one. Ordinals are the
// stored values.
enum TypeOrigineCreationEntete : uint8_t { OCE_Utilisateur, OCE_Pre_Principal };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationEntete, u"OCE_Utilisateur", u"OCE_Pre_Principal")
