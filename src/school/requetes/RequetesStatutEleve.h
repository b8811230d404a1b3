#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiEleve;
class TXiStatutEleve;

// Kept with the base's other query objects for the pupils' statuses; no query yet.
class TRequetesStatutEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesStatutEleve, TRequetesViVUR)
public:
    TRequetesStatutEleve(TXiEleve &AEleves, TXiStatutEleve &AStatuts)
        : FEleves(AEleves), FStatuts(AStatuts) {}

    TXiEleve &Eleves() const { return FEleves; }
    TXiStatutEleve &Statuts() const { return FStatuts; }

private:
    TXiEleve &FEleves;
    TXiStatutEleve &FStatuts;
};
