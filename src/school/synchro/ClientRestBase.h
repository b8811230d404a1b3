#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The cloud services the cloud clients reach. Ordinals are the stored values.
enum TypeClientRest : uint8_t {
    crBox,
    crDropBox,
    crGoogleDrive,
    crOneDrive,
    crHubic,
    crGraph,
    crDigiposte,
    crOneNote,
};
TAV_INFO_TYPE_ENUMERATION(TypeClientRest, u"crBox", u"crDropBox", u"crGoogleDrive", u"crOneDrive",
                          u"crHubic", u"crGraph", u"crDigiposte", u"crOneNote")
