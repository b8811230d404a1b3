/*
 * Notifies the registered substitute service at construction and again at destruction, through the
 * pointer kept in between, or stays silent without one.
 */
#include "calc/contrats/CalculServiceSubstitut.h"

#include "data/base/BaseXi.h"

TCalculServiceSubstitut::TCalculServiceSubstitut(const TBaseXi &ABase) {
    if (!ABase.TryGetExtension(FService) || !FService) {
        FService = nullptr;
        return;
    }
    FService->DebuterCalcul();
}

TCalculServiceSubstitut::~TCalculServiceSubstitut() {
    if (FService) FService->TerminerCalcul();
}
