#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// Whether a father course's line is unfolded in the course list (the display engine
// answers). Found in the base's extension dictionary; without it every line is folded.
struct IDeploiementListeCours : IInterface {
    TAV_GUID("{A3F1C6E2-7B58-4D09-9E3A-61B4D2C8F057}")
    virtual bool CoursDeplie(uint32_t ACours) = 0;

protected:
    ~IDeploiementListeCours() = default;
};
