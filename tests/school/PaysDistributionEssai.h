#pragma once

// The distribution country a school table reads through its base's application
// information.

#include "core/systeme/InformationApplicationTest.h"
#include "data/base/BaseXi.h"

#include <optional>

// Replaces ABase's application-information service by one answering APays; without a
// country, leaves the base without the service (the tables then count it as French).
inline void DefinirPaysDistribution(TBaseXi &ABase, std::optional<TypePaysDistribution> APays) {
    ABase.DictionnaireExtensions().SupprimerExtension(IInformationApplication::IID);
    if (!APays) return;
    const TPtr<TInformationApplicationTest> i = Creer<TInformationApplicationTest>();
    i->FPays = *APays;
    ABase.DictionnaireExtensions().AjouterExtension(IInformationApplication::IID,
                                                    TPtr<IInterface>(i->CommeInterface()));
}
