#pragma once

#include "data/transactions/TransactionBase.h"

class TCustomTraceur;

// Traces the life of one transaction level: "<Début transaction> %p" when made,
// "<Commit transaction> %p" when freed unless rolled back, "<ROLLBACK %s> %p" on rollback.
// ATransaction is only printed.
class TInfosRollbackTrace : public TInfosTransactionSupplementaire {
public:
    TInfosRollbackTrace(TCustomTraceur &ATraceur, const void *ATransaction);
    ~TInfosRollbackTrace() override;
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

private:
    TCustomTraceur &FTraceur;
    const void *FTransaction;
    bool FAnnulee = false;
};

// The text of a %p argument, as the traces print addresses.
QString TexteAdresse(const void *AAdresse);
