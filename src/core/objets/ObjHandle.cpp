#include "core/objets/ObjHandle.h"

#include <unistd.h>

TObjHandle::TObjHandle(THandle AHandle) : TObjetInterfacable(true), FHandle(AHandle) {}

void TObjHandle::SetHandle(THandle AHandle) {
    if (AHandle == FHandle) return;
    if (FHandle != INVALID_HANDLE_VALUE) ::close(int(FHandle));
    FHandle = AHandle;
}

void TObjHandle::Destroy() {
    SetHandle(INVALID_HANDLE_VALUE);
    TObjetInterfacable::Destroy();
}

TPtr<IHandle> CreerObjHandle(THandle AHandle) {
    return TPtr<IHandle>(Creer<TObjHandle>(AHandle).get());
}
