/*
 * Lets objects find each other by GUID through links that share one registry. The registry holds
 * its links uncounted: a link enters the map in its constructor and leaves it in Destroy, and the
 * last one out deletes the registry.
 */
#include "core/objets/LienInterfaces.h"

#include "core/socle/Exceptions.h"

TReferencementMutuelDInterfaces::TReferencementMutuelDInterfaces() = default;
TReferencementMutuelDInterfaces::~TReferencementMutuelDInterfaces() = default;

TPtr<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID &AGuid) {
    if (TLienInterfaces *l = FLiens.value(AGuid)) return TPtr<ILienInterfaces>(l);
    // No insertion is needed here, as the constructor of the link registers it.
    return TPtr<ILienInterfaces>(Creer<TLienInterfaces>(this, AGuid).get());
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID &AGuid,
                                                        TLienInterfaces *ALien) {
    if (!ALien) {
        FLiens.remove(AGuid);
        return;
    }
    // A second link for the same GUID raises, from inside the constructor of that link.
    if (FLiens.contains(AGuid)) LeverDoublonsNonAutorises();
    FLiens.insert(AGuid, ALien);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces *ARegistre, const TGUID &AGuid)
    : TObjetInterfacable(true), FRegistre(ARegistre), FGuid(AGuid) {
    FRegistre->SetLienInterfaces(FGuid, this);
}

TPtr<IInterface> TLienInterfaces::GetInterfaceLiee(const TGUID &AGuid) {
    return FRegistre->GetLienInterfaces(AGuid)->GetInterface();
}

void TLienInterfaces::SetInterfaceLiee(const TGUID &AGuid, IInterface *AInterface) {
    FRegistre->GetLienInterfaces(AGuid)->SetInterface(AInterface);
}

void TLienInterfaces::Destroy() {
    // Unregistering comes first: while this link is still in the map, EstVide could not be true
    // and the registry would not be freed. FRegistre may be dangling after the next line, hence
    // the reset.
    FRegistre->SetLienInterfaces(FGuid, nullptr);
    if (FRegistre->EstVide()) delete FRegistre;
    FRegistre = nullptr;
    TObjetInterfacable::Destroy();
}
