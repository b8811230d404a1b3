#include "core/objets/ObjetInterfacable.h"

#include <memory>
#include <utility>

TObjetInterfacable::TObjetInterfacable(bool AAutoLiberer) : FAutoLiberer(AAutoLiberer) {}

// Parts are left here only when a constructor failed after placing them.
TObjetInterfacable::~TObjetInterfacable() { LibererParties(); }

TClass TObjetInterfacable::ClassType() {
    static const TMetaClasse c(u"TObjetInterfacable", nullptr, nullptr);
    return &c;
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID &AIID, void **AObj) {
    if (FDeleguerRecherche && FConteneur) return FConteneur->QueryInterface(AIID, AObj);
    void *p = nullptr;
    if (TrouverInterface(AIID, &p)) {
        *AObj = p;
        return S_OK;
    }
    *AObj = nullptr;
    return E_NOINTERFACE;
}

bool TObjetInterfacable::TrouverInterface(const TGUID &AIID, void **AObj) {
    *AObj = nullptr;
    if (AIID == IInterface::IID) {
        IInterface *p = CommeInterface();
        p->_AddRef();
        *AObj = p;
        return true;
    }
    return TrouverDansListe<TObjetInterfacable, IAvecConteneur>(this, AIID, AObj);
}

int32_t TObjetInterfacable::_AddRef() {
    if (FConteneur) return FConteneur->_AddRef();
    return ++FRefCount;
}

int32_t TObjetInterfacable::_Release() {
    int32_t nouveau;
    // The container may go with this very release; the local copy keeps it until the
    // object is done with itself.
    TPtr<IInterface> conteneur;
    if (FConteneur) {
        conteneur = FConteneur;
        nouveau = FConteneur->_Release() - 1;
    } else {
        nouveau = --FRefCount;
    }
    if (nouveau == 0) {
        if (FMemoireRetenue)
            RendreMemoire();
        else if (FAutoLiberer && FConstruit)
            Detruire();
    }
    return nouveau;
}

TPtr<IInterface> TObjetInterfacable::GetConteneur() { return TPtr<IInterface>(FConteneur); }

bool TObjetInterfacable::SetConteneur(const TPtr<IInterface> &AConteneur, bool ADeleguerRecherche) {
    if (FConteneur) return false;
    FConteneur = AConteneur.get();
    if (FConteneur)
        for (int32_t i = 0; i < FRefCount; ++i) FConteneur->_AddRef();
    FRefCount = 0;
    FDeleguerRecherche = ADeleguerRecherche;
    return true;
}

bool TObjetInterfacable::AgregerPartie(TObjetInterfacable *APartie, bool ADeleguerRecherche) {
    if (!APartie->SetConteneur(TPtr<IInterface>(CommeInterface()), ADeleguerRecherche))
        return false;
    if (!FParties) FParties = new std::vector<TObjetInterfacable *>;
    FParties->push_back(APartie);
    APartie->FPartie = true;
    return true;
}

void TObjetInterfacable::AfterConstruction() { FConstruit = true; }

void TObjetInterfacable::BeforeDestruction() {
    FEnDestruction = true;
    FAutoLiberer = false;
}

void TObjetInterfacable::Destroy() {}

void TObjetInterfacable::Detruire() {
    BeforeDestruction();
    Destroy();
    // A part goes on counting on its container, which returns its memory.
    if (FPartie) return;
    // Forgotten, not released: the container was never counted.
    FConteneur = nullptr;
    if (FRefCount == 0)
        RendreMemoire();
    else
        FMemoireRetenue = true;
}

void TObjetInterfacable::RendreMemoire() {
    // A part's destruction may count on this object again: that must not free it twice.
    FMemoireRetenue = false;
    LibererParties();
    delete this;
}

void TObjetInterfacable::LibererParties() {
    if (!FParties) return;
    const std::unique_ptr<std::vector<TObjetInterfacable *>> parties(
        std::exchange(FParties, nullptr));
    // Their references were this object's: none is left.
    for (TObjetInterfacable *p : *parties) {
        if (!p->FEnDestruction && p->FAutoLiberer) {
            p->BeforeDestruction();
            p->Destroy();
        }
        if (p->FEnDestruction) {
            p->RendreMemoire();
        } else {
            p->FPartie = false;
            p->FConteneur = nullptr;
        }
    }
}

void TObjetInterfacable::Free() {
    if (FEnDestruction) return;
    Detruire();
}

void TObjetInterfacable::Liberer() {
    if (FEnDestruction) return;
    if (FConstruit && !FConteneur && FRefCount == 0)
        Detruire();
    else
        FAutoLiberer = true;
}
