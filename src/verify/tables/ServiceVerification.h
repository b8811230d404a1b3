#pragma once

#include "data/base/BaseXi.h"
#include "data/verification/ErreursVerification.h"

#include <QString>

// The correction's report when the base has no service of that name: "Service <name> absent".
TPtr<IErreur> ErreurServiceAbsent(const QString &ANomService);

// The service I of the base for a correction; nil when the base has none, with AErreur the
// report above, so that the correction changes nothing and the row is met again next run.
template <class I>
TPtr<I> ServiceDeCorrection(const TBaseXi &ABase, const QString &ANomService,
                            TPtr<IErreur> &AErreur) {
    TPtr<I> service;
    if (ABase.TryGetExtension(service) && service) return service;
    AErreur = ErreurServiceAbsent(ANomService);
    return nullptr;
}
