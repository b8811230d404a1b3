#pragma once

#include "core/objets/Interface.h"

class TBaseXi;

// The base's services, found by interface GUID in its proxy list. Every service reaches
// the others this way and keeps no reference to them between calls.

// The service's interface AGuid; raises EProxyNonRecense_GraveNePasIgnorer "Service non
// recensé %s" (the braced GUID) when the base has no proxy list, no proxy is registered
// under the GUID, or the proxy's object does not implement that interface.
TPtr<IInterface> GetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid);
// Raises EProxyNonRecense_GraveNePasIgnorer for AGuid.
[[noreturn]] void LeverServiceNonRecense(const TGUID &AGuid);
// The same without raising: false, and an empty service, in each of those cases.
bool TryGetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid, TPtr<IInterface> &AService);
bool EssayerDonnerService(const TBaseXi &ABase, const TGUID &AGuid);
// The same as QueryInterface gives it: a counted pointer of the interface AGuid into
// *AService, left empty on false.
bool TryGetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid, void **AService);

// The typed forms, keyed by the GUID the interface type carries; the out value answers
// I::IID, so it is an I.
template <class I> TPtr<I> DonnerService(const TBaseXi &ABase) {
    TPtr<I> r;
    if (!TryGetServiceBaseDeGuid(ABase, I::IID, r.AdresseSortie())) LeverServiceNonRecense(I::IID);
    return r;
}
template <class I> bool TrouverService(const TBaseXi &ABase, TPtr<I> &AService) {
    return TryGetServiceBaseDeGuid(ABase, I::IID, AService.AdresseSortie());
}
