#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table a disciplinary measure's number points into (punishments, sanctions, files,
// incidents); the base ties each value to its table. Ordinals are the stored values.
enum TypeGenreMesureDisciplinaire : uint8_t { MD_Punition, MD_Sanction, MD_Dossier, MD_Incident };
TAV_INFO_TYPE_ENUMERATION(TypeGenreMesureDisciplinaire, u"MD_Punition", u"MD_Sanction",
                          u"MD_Dossier", u"MD_Incident")
