#pragma once

#include "core/objets/Interface.h"

// The link object a base of a networked edition carries, found in the base's extension
// dictionary: it tells whether this program is the client side of a remote base. A base
// without one is a base of its own (the single seat).
struct ILienBaseDistante : IInterface {
    TAV_GUID("{D3F72909-898C-44FA-B373-A32DDF7949E2}")
    virtual bool ClientBaseDistante() = 0;
};
