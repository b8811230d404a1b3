#pragma once

#include "data/verification/VerificationUnitaire.h"

class TBaseViVur;

// A global check of the school base.
class TVerificateurGlobalVuz : public TVerificateurGlobal {
    TAV_CLASSE(TVerificateurGlobalVuz, TVerificateurGlobal)
public:
    // The check's base as the school base; nil before it is registered.
    TBaseViVur *BaseVuz() const;
};
