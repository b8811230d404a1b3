#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How an operation over an array of row numbers treats an element that fails: the last
// argument (AOption) of every array operation of the service interfaces.
enum TypeOptionOperationTableau : uint8_t {
    // All or nothing: the first failure cancels the whole operation.
    OOT_AnnulerSiErreur = 0,
    // The failed elements are reported, the others keep their changes.
    OOT_ContinuerSiErreur = 1,
    // As OOT_ContinuerSiErreur, and a result even when every element succeeded.
    OOT_ContinuerSiErreurRetourSucces = 2,
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionOperationTableau, u"OOT_AnnulerSiErreur",
                          u"OOT_ContinuerSiErreur", u"OOT_ContinuerSiErreurRetourSucces")
