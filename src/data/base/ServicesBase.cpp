/*
 * Finds a service by GUID in the base's proxy list; the raising, counted-pointer and yes/no forms
 * all end in the form that fills a raw pointer.
 */
#include "data/base/ServicesBase.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "data/base/BaseXi.h"

TPtr<IInterface> GetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid) {
    TPtr<IInterface> s;
    if (!TryGetServiceBaseDeGuid(ABase, AGuid, s)) LeverServiceNonRecense(AGuid);
    return s;
}

void LeverServiceNonRecense(const TGUID &AGuid) {
    TListeProxiesServicesInvocables::LeverNonRecense(AGuid);
}

bool TryGetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid, void **AService) {
    *AService = nullptr;
    // The list is null until the base is given one; the answer is then false, with the output
    // already emptied.
    const TListeProxiesServicesInvocables *liste = ABase.ListeProxies();
    return liste && liste->TryGetServiceDeGuid(AGuid, AService);
}

bool TryGetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid, TPtr<IInterface> &AService) {
    return TryGetServiceBaseDeGuid(ABase, AGuid, AService.AdresseSortie());
}

bool EssayerDonnerService(const TBaseXi &ABase, const TGUID &AGuid) {
    // Holds the service only for the test; its reference is dropped on return.
    TPtr<IInterface> s;
    return TryGetServiceBaseDeGuid(ABase, AGuid, s);
}
