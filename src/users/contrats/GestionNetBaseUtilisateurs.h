#pragma once

#include "core/objets/ObjetInterfacable.h"

class TBaseXiUTI;

// The users base of the running application, as the application gives it.
struct IGestionNetBaseUtilisateurs : IInterface {
    TAV_GUID("{BA13343C-FDD5-49D3-9B60-B3878FB48F31}")
    // Nil while the application has none.
    virtual TBaseXiUTI *GetBaseUtilisateurs() = 0;

protected:
    ~IGestionNetBaseUtilisateurs() = default;
};
