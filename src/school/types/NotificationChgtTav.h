#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// Told of a change of the timetable: the course services tell it the kind of change (0 to
// 3). A base may have none (an auxiliary base).
struct INotificationChgtTav : IInterface {
    TAV_GUID("{7C2A5E91-3B4D-4F18-A6E2-9D05B8C1F374}")
    virtual void ChangementTav(int32_t AGenre) = 0;

protected:
    ~INotificationChgtTav() = default;
};
