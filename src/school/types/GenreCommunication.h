#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a communication item: a message, a published information item, a document
// put in a locker.
enum TypeGenreCommunication : uint8_t { GC_Message, GC_Information, GC_Casier };
TAV_INFO_TYPE_ENUMERATION(TypeGenreCommunication, u"GC_Message", u"GC_Information", u"GC_Casier")
