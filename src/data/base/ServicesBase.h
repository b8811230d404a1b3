#pragma once

#include "core/objets/Interface.h"

class TBaseXi;

// The base's services, found by interface GUID in its proxy list. Every service reaches
// the others this way and keeps no reference to them between calls.

// The service's interface AGuid; raises EProxyNonRecense_GraveNePasIgnorer "Service non
// recensé %s" (the braced GUID) when the base has no proxy list, no proxy is registered
// under the GUID, or the proxy's object does not implement that interface.
TPtr<IInterface> GetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid);
// The same without raising: false, and an empty service, in each of those cases.
bool TryGetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid, TPtr<IInterface> &AService);
bool EssayerDonnerService(const TBaseXi &ABase, const TGUID &AGuid);

// The typed forms, keyed by the GUID the interface type carries.
template <class I> TPtr<I> DonnerService(const TBaseXi &ABase) {
    const TPtr<IInterface> s = GetServiceBaseDeGuid(ABase, I::IID);
    // The object answered I::IID, so the reference is an I.
    return TPtr<I>(static_cast<I *>(s.get()));
}
template <class I> bool TrouverService(const TBaseXi &ABase, TPtr<I> &AService) {
    TPtr<IInterface> s;
    const bool trouve = TryGetServiceBaseDeGuid(ABase, I::IID, s);
    AService = TPtr<I>(static_cast<I *>(s.get()));
    return trouve;
}
