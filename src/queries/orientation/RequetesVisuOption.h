#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiOption;

// The orientation options, held for the windows that list them; no operation of its own.
class TRequetesVisuOption : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuOption, TRequetesViVUR)
public:
    TRequetesVisuOption(TXiOption &AXiOption) : FXiOption(AXiOption) {}

    TXiOption &XiOption() const { return FXiOption; }

private:
    TXiOption &FXiOption;
};
