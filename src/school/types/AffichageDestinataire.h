#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a printed report shows its addressee: not at all, the name, or name and address.
// Ordinals are the stored values.
enum TypeAffichageDestinataire : uint8_t { AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse };
TAV_INFO_TYPE_ENUMERATION(TypeAffichageDestinataire, u"AD_NePasAfficher", u"AD_AfficherNom",
                          u"AD_AfficherAdresse")
