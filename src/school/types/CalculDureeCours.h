#pragma once

#include "core/objets/Interface.h"

// The course-duration calculator of the windows: told that the courses it sums changed, it
// recomputes on its next showing. Found in the base's extension dictionary; a base without
// it (no window open) is told nothing.
struct ICalculDureeCours : IInterface {
    TAV_GUID("{5E0B7C1D-93A2-4F6E-8B41-2C7D9A0E6F35}")
    virtual void MarquerPourRecalcul() = 0;

protected:
    ~ICalculDureeCours() = default;
};
