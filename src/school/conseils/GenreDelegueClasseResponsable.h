#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// Whether a guardian is a class's holder or substitute delegate. Ordinals are the stored values.
enum TypeGenreDelegueClasseResponsable : uint8_t { DCR_Titulaire, DCR_Suppleant };
TAV_INFO_TYPE_ENUMERATION(TypeGenreDelegueClasseResponsable, u"DCR_Titulaire", u"DCR_Suppleant")

// "Titulaire" for DCR_Titulaire, "Suppléant" for any other value.
QString LibelleGenreDelegue(TypeGenreDelegueClasseResponsable AGenre);
