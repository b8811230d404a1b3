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
    // An extension made of the system's objects is a part: its memory waits for this
    // object's, which a reference to the extension may hold beyond its Free.
    auto *objet = dynamic_cast<TObjetInterfacable *>(AExtension.get());
    if (!(objet ? AgregerPartie(objet, true)
                : AExtension->SetConteneur(TPtr<IInterface>(CommeInterface()), true)))
        return false;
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
        // Auto-free extensions go with the object; the others remain their creator's.
        const QList<IInterface *> extensions = FExtensions->values();
        for (IInterface *e : extensions) {
            if (auto *objet = dynamic_cast<TObjetInterfacable *>(e)) {
                if (objet->EstAutoLibere()) objet->Free();
            } else {
                // Another kind of object frees itself when its count, 0 at the last release
                // of this object, falls to 0 again.
                TPtr<IInterface> prise(e);
            }
        }
        delete std::exchange(FExtensions, nullptr);
    }
    TObjetInterfacable::Destroy();
}
