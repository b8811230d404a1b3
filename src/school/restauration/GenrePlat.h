#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of dish a published food is. Ordinals are the stored values.
enum TypeGenrePlat : uint8_t { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
TAV_INFO_TYPE_ENUMERATION(TypeGenrePlat, u"Entree", u"PlatPrincipal", u"Accompagnement", u"Boisson",
                          u"Dessert", u"Fromage")
