#pragma once

#include "core/objets/Interface.h"

// The statistics engine of the base's resource timetables, whose cached records a run that
// moves courses leaves stale. The optimisation folder, which owns the engine, registers it
// in the base's extension dictionary; a base without one has nothing to clear.
struct IStatistiquesBase : IInterface {
    TAV_GUID("{3ED4AEF6-EA76-480F-BC2E-DDCE50A22BE5}")
    // Every cached record dropped; the next reading computes afresh.
    virtual void ClearStats() = 0;
};
