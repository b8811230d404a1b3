#pragma once

#include "data/transactions/TransactionBase.h"

class TBaseViVur;

// Given to every level of the school base's store at its place: a rollback may have given back
// rows of the calendar, the holidays or the grid without their notices, so the week dates of
// the cycle calendar and the domains' cache of weeks without a working day are made again on
// their next use. A commit keeps them.
class TInfosRollbackChampsCalcules : public TInfosTransactionSupplementaire {
public:
    explicit TInfosRollbackChampsCalcules(TBaseViVur &ABase) : FBase(&ABase) {}
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

    TBaseViVur *FBase;
};
