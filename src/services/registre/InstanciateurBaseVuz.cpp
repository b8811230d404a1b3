/*
 * Sets up the school base's services after the common ones and withdraws their entries before the
 * common freeing, so the teardown runs in reverse.
 */
#include "services/registre/InstanciateurBaseVuz.h"

#include "services/registre/RegistreServicesVuz.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"

namespace {
TBaseViVur *BaseEcole(TNetBase *ABase) {
    // Null for a null base or one that is not a TBaseViVur; the callers then do the common step
    // alone.
    return ABase ? dynamic_cast<TBaseViVur *>(ABase->BaseXi()) : nullptr;
}
} // namespace

void TCustomInstanciateurBaseVuz::LibererServices(TNetBase *ABase) {
    if (TBaseViVur *b = BaseEcole(ABase)) RetirerServicesVuz(*b);
    TCustomInstanciateurBaseDizudo::LibererServices(ABase);
}

void TCustomInstanciateurBaseVuz::CreerServices(TNetBase *ABase) {
    TCustomInstanciateurBaseDizudo::CreerServices(ABase);
    TBaseViVur *b = BaseEcole(ABase);
    // Without an Interlocuteur there is nothing to attach the services to, so none is created
    // here.
    if (b && ABase->Interlocuteur()) InstancierServicesVuz(*ABase->Interlocuteur(), *b);
}
