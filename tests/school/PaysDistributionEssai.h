#pragma once

// The distribution country a school table reads through its base's application
// information.

#include "school/BaseEcoleEssai.h"

#include <optional>

// The base's application information answers APays; without a country, the base loses the
// service (its tables then count it as French).
inline void DefinirPaysDistribution(TBaseEcoleEssai &ABase,
                                    std::optional<TypePaysDistribution> APays) {
    ABase.DictionnaireExtensions().SupprimerExtension(IInformationApplication::IID);
    if (!APays) return;
    ABase.Information->FPays = *APays;
    ABase.DictionnaireExtensions().AjouterExtension(
        IInformationApplication::IID, TPtr<IInterface>(ABase.Information->CommeInterface()));
}
