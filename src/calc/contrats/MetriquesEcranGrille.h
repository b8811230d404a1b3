#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// What the grid options scale their sizes and fonts by; implemented by the screen service of
// the windows, registered in the program-wide extension dictionary. Without it: 96 pixels
// per inch and a height of 14, so that nothing is scaled.
struct IMetriquesEcranGrille : IInterface {
    TAV_GUID("{9E71EB46-2D37-40D4-8326-81A01FB45B3E}")
    virtual int32_t GetPixelsParPouce() = 0;
    // The height of the text "0" in the default font.
    virtual int32_t GetHauteurTexteZero() = 0;
};
