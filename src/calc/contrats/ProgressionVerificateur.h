#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// What a constraint analysis asks of the window that runs it, after each resource or course
// checked: whether to stop, and how far it is. The window pumps its messages there, so a
// run on the user-interface thread stays alive.
struct IProgressionVerificateur : IInterface {
    TAV_GUID("{5E1B7C42-9A3D-4F68-B0C7-2D84E6A1F935}")
    // True: the session ends at once with the answer reached so far.
    virtual bool DemandeSiInterruption() = 0;
    // 0 to 100.
    virtual void Progression(uint32_t APourcent) = 0;
};

// How far the check of the course groups is, told before each group: the initial resource
// sets and the subsets of the current one (positions from 1). Interruption is asked through
// the checker's own callback.
struct IProgressionEnsemblesVerificateur : IInterface {
    TAV_GUID("{623A9994-767C-46D4-9357-F69E64AB0278}")
    virtual void FixerNombreEnsembles(int32_t ANombre) = 0;
    virtual void FixerEnsembleCourant(int32_t ARang) = 0;
    virtual void FixerNombreSousEnsembles(int32_t ANombre) = 0;
    virtual void FixerSousEnsembleCourant(int32_t ARang) = 0;
};
