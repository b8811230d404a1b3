#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// The window a grid controller posts its messages to; implemented by the grid view.
struct ICibleMessagesGrille : IInterface {
    TAV_GUID("{0C64376E-4420-482B-87C8-4BBD5BC13F9C}")
    // Queued, not sent: the view handles it from its message loop.
    virtual void PosterMessage(uint32_t AMessage, uintptr_t AWParam, intptr_t ALParam) = 0;
};
