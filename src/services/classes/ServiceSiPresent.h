#pragma once

#include "data/base/ServicesBase.h"

// The owning service of a kind of rows when the base has one; nil otherwise, the caller then
// writing plain rows through their table, whose checked writes refuse what the rows forbid.
template <class I> TPtr<I> ServiceSiPresent(const TBaseXi &ABase) {
    if (!EssayerDonnerService(ABase, I::IID)) return nullptr;
    return DonnerService<I>(ABase);
}
