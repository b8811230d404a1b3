#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiMetier;

// The trades of companies, held for the display queries that name them; no operation of its
// own.
class TRequetesVisuMetier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuMetier, TRequetesViVUR)
public:
    explicit TRequetesVisuMetier(TXiMetier &AXiMetier) : FXiMetier(AXiMetier) {}

    TXiMetier &XiMetier() const { return FXiMetier; }

private:
    TXiMetier &FXiMetier;
};
