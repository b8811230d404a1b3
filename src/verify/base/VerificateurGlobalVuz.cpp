/*
 * Narrows a check's base to the school base by a runtime-checked cast, which gives nil for another
 * kind of base.
 */
#include "verify/base/VerificateurGlobalVuz.h"

#include "school/base/BaseViVur.h"

TBaseViVur *TVerificateurGlobalVuz::BaseVuz() const { return dynamic_cast<TBaseViVur *>(BaseXi()); }
