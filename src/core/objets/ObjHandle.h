#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <cstdint>

using THandle = uint64_t;
// All bits set: no handle.
constexpr THandle INVALID_HANDLE_VALUE = ~THandle(0);

struct IHandle : IInterface {
    TAV_GUID("{0A4058A0-0B56-49D1-AE74-8A1902DD299C}")
    virtual THandle GetHandle() = 0;
    // A different value closes the handle held first (never INVALID_HANDLE_VALUE).
    virtual void SetHandle(THandle AHandle) = 0;
};

// Owns one system handle (a file descriptor here) and closes it with its last reference.
class TObjHandle : public TObjetInterfacable, public IHandle {
    TAV_INTERFACES(TObjHandle, TObjetInterfacable, IHandle)
public:
    explicit TObjHandle(THandle AHandle);

    THandle GetHandle() override { return FHandle; }
    void SetHandle(THandle AHandle) override;
    void Destroy() override;

private:
    THandle FHandle;
};

TPtr<IHandle> CreerObjHandle(THandle AHandle);
