#include "calc/analyse/TransactionAbandonnee.h"

#include "data/base/BaseXi.h"

TTransactionAbandonnee::TTransactionAbandonnee(TBaseXi &ABase)
    : FTransaction(ABase.DebuterTransaction(false)) {}

TTransactionAbandonnee::~TTransactionAbandonnee() {
    if (!FTransaction || !FTransaction->EstOuverte()) return;
    // Reached while an exception passes: the caller gets that one, not a refusal of the
    // rollback.
    try {
        FTransaction->Rollback();
    } catch (...) {}
}
