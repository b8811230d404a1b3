#pragma once

#include "data/base/RequetesXi.h"

// The base of the school base's query objects. Each holds the tables, blocks and query
// objects its operations read, in its constructor's order, and owns none of them.
class TRequetesViVUR : public TRequetesXi {
    TAV_CLASSE(TRequetesViVUR, TRequetesXi)
};
