#pragma once

// The array pattern of the forecast services: one transaction around the whole loop under
// OOT_AnnulerSiErreur only, so the first failure undoes the elements done before it.

#include "services/socle/ServiceBase.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/Resultat.h"

#include <optional>

template <class F>
TPtr<IResultat> SurTableauTransactionnel(TBaseXi &ABase, TypeOptionOperationTableau AOption,
                                         F AParcourir) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(ABase);
    TPtr<IResultat> r = AParcourir();
    if (transaction) transaction->Valider();
    return r;
}
