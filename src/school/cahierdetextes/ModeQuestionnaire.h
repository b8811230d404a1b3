#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a questionnaire run is marked. Ordinals are the stored values.
enum TypeModeQuestionnaire : uint8_t { MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative };
TAV_INFO_TYPE_ENUMERATION(TypeModeQuestionnaire, u"MQZ_NoteSans", u"MQZ_NoteDevoir",
                          u"MQZ_NoteInformative")
