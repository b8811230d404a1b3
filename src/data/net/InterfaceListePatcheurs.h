#pragma once

#include "core/objets/Interface.h"

struct IErreur;

// The one-time corrections a base read from a file gets, chosen from the file's product and
// version. The base's instantiator makes the list (CreerListePatcheurs); the base runs it
// once per reading, after the post-read converters.
struct IListePatcheursNetBase : IInterface {
    TAV_GUID("{6E2B9C41-3D7A-4F18-B05E-9A1C7D3E5F82}")
    // AErreurs: nil when no patch wrote anything. ASurConversion: the file is being converted
    // from an older format. A patch that raises ends the run with EExceptionAbandonLecture.
    virtual void Appliquer(TPtr<IErreur> &AErreurs, bool ASurConversion) = 0;

protected:
    ~IListePatcheursNetBase() = default;
};
