#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// What the interface of a kiosk resource supports. Ordinals are the stored values.
enum TypeGenreApiKiosque : uint8_t { Api_AjoutPanier, Api_RenduPJTAF, Api_EnvoiNote };
using TypeGenresApiKiosque = TEnsembleDe<TypeGenreApiKiosque, Api_AjoutPanier, Api_EnvoiNote>;
TAV_INFO_TYPE_ENUMERATION(TypeGenreApiKiosque, u"Api_AjoutPanier", u"Api_RenduPJTAF",
                          u"Api_EnvoiNote")
TAV_INFO_TYPE_ENSEMBLE(TypeGenresApiKiosque, TypeGenreApiKiosque, 0, 2)
