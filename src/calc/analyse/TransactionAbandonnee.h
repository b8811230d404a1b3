#pragma once

#include "data/transactions/TransactionBase.h"

class TBaseXi;

// A nested transaction of the base for a trial: whatever happens inside, exceptions
// included, it is rolled back when the guard goes.
class TTransactionAbandonnee {
public:
    explicit TTransactionAbandonnee(TBaseXi &ABase);
    ~TTransactionAbandonnee();
    TTransactionAbandonnee(const TTransactionAbandonnee &) = delete;
    TTransactionAbandonnee &operator=(const TTransactionAbandonnee &) = delete;

private:
    TPtr<ITransactionBase> FTransaction;
};
