#pragma once

#include "data/tables/references/XiClientServeur.h"

// The persistence of a table that this base does not store: its changes are recorded
// nowhere. The table still hands out its identifiers itself (DernierIdent).
class TPersistanceBidonPourIdentsAuto final : public IPersistanceXi {
public:
    void ApresCreationXi(uint32_t) override {}
    void ApresModificationXi(uint32_t) override {}
};
