#include "core/objets/ObjetInterfacableExtensible.h"

TObjetInterfacableExtensible::TObjetInterfacableExtensible(bool AAutoLiberer)
    : TObjetInterfacable(AAutoLiberer) {}

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() { delete FExtensions; }

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID &AGuid,
                                                    const TPtr<IAvecConteneur> &AExtension) {
    if (!FExtensions) FExtensions = new QHash<TGUID, IInterface *>;
    if (!AExtension) return false;
    TPtr<IInterface> demandee;
    if (AExtension->QueryInterface(AGuid, demandee.AdresseSortie()) != S_OK) return false;
    if (FExtensions->contains(AGuid)) return false;
    if (!AExtension->SetConteneur(TPtr<IInterface>(CommeInterface()), true)) return false;
    FExtensions->insert(AGuid, demandee.get());
    return true;
}

bool TObjetInterfacableExtensible::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (TrouverDansListe<TObjetInterfacableExtensible, IInterfaceExtensible>(this, AIID, AObj) ||
        TObjetInterfacable::TrouverInterface(AIID, AObj))
        return true;
    if (!FExtensions) return false;
    const auto it = FExtensions->constFind(AIID);
    if (it == FExtensions->constEnd()) return false;
    it.value()->_AddRef();
    *AObj = it.value();
    return true;
}

void TObjetInterfacableExtensible::Destroy() {
    if (FExtensions) {
        // The object's own count is 0 here: taking and dropping one reference frees each
        // auto-free extension; the others remain their creator's.
        const QList<IInterface *> extensions = FExtensions->values();
        for (IInterface *e : extensions) TPtr<IInterface> prise(e);
        delete std::exchange(FExtensions, nullptr);
    }
    TObjetInterfacable::Destroy();
}
