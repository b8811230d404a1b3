#pragma once

#include "core/objets/Interface.h"

#include <QList>

#include <cstdint>

// What an array operation reports: the successes, the numbers of the elements that failed
// and of those cancelled, each element's own result among the sub-results. Declared here,
// below the services that make it, so that the layers that call an array operation through
// a contract can read its counts.
struct IResultatOperationTableau : IInterface {
    TAV_GUID("{6B0E9D2C-3F51-4A87-9C2E-7D4A1B5F8E63}")
    virtual int32_t NombreSucces() = 0;
    virtual QList<uint32_t> NumerosEchecs() = 0;
    virtual QList<uint32_t> NumerosAnnules() = 0;
};
