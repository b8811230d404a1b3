#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a message: an ordinary one, a request to the school-life office or to the
// teachers and staff, or the broadcast of an alert. Ordinals are the stored values.
enum TypeGenreMessage : uint8_t { GM_Message, GM_ContactVS, GM_ContactEtab, GM_Alerte };
TAV_INFO_TYPE_ENUMERATION(TypeGenreMessage, u"GM_Message", u"GM_ContactVS", u"GM_ContactEtab",
                          u"GM_Alerte")
