#pragma once

#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

// Who made a teacher row: the user, or one of the two rows the teacher table keeps.
// Ordinals are the stored values, as for the enumerations below.
enum TypeOrigineCreationProfesseur : uint8_t { OCPr_Utilisateur, OCPr_Vide, OCPr_Pre_NonDesigne };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationProfesseur, u"OCPr_Utilisateur", u"OCPr_Vide",
                          u"OCPr_Pre_NonDesigne")

// The kind of a teacher status.
enum TypeStatutProfesseur : uint8_t { STP_Definitif, STP_Provisoire, STP_Aucun };
TAV_INFO_TYPE_ENUMERATION(TypeStatutProfesseur, u"STP_Definitif", u"STP_Provisoire", u"STP_Aucun")

// The counters of failed account connections, by attempt 0 to 10.
using TypeIndiceTentativeConnexion = int32_t;
using TypeTableauTentativeConnexionCompte = std::array<uint16_t, 11>;
