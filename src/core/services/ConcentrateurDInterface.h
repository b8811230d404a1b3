#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/InfoServiceInvocable.h"
#include "core/services/InterfaceDecrite.h"

#include <memory>

// An object that implements, at run time, an interface known by its description: every
// call made through the interface reference it hands out, whatever the method, arrives at
// Invoquer with the method's position and the argument frame.
//
// The interface reference is a stub generated from the interface's declaration
// (InterfaceDecrite.h), found by the description's GUID: the description must be that of
// a declared interface, and must agree with the declaration (the same methods,
// parameters of the declared native sizes, outputs only where the declaration has them),
// since the stub and the replay read and write the frame where the description says.
class TConcentrateurDInterface : public TObjetInterfacable {
    TAV_CLASSE(TConcentrateurDInterface, TObjetInterfacable)
public:
    explicit TConcentrateurDInterface(bool AAutoLiberer = true);

    // Binds the object to the described interface, once.
    void DeclarerInterface(const TPtr<IInfoServiceInvocable> &ADescription);
    // Binds it, then makes it a part of AConteneur (AgregerPartie). A hub that cannot bind
    // is freed here, as its container never gets it to free.
    void LierEtAgreger(const TPtr<IInfoServiceInvocable> &ADescription,
                       TObjetInterfacable *AConteneur, bool ADeleguerRecherche);
    // The interface reference (counted through its _AddRef, that is, on this object).
    TPtr<IInterface> GetInterfaceDynamique();
    IInfoServiceInvocable *Description() const { return FDescription.get(); }
    // The description of method APosition for a call made through the interface reference;
    // empty for a position outside it. Once the object is destroyed a call is refused: a
    // reference may outlive the object's Free, not its state.
    const TInfoMethodeServiceInvocable *MethodeAppelee(int32_t APosition) const;

    // The dispatch: 0, 1 and 2 are the object's own QueryInterface, _AddRef and _Release
    // (word 0 receives their result); answers the count of argument bytes handled, 0 for a
    // call it does not handle. Descendants call it first and handle the other positions.
    virtual int32_t Invoquer(int32_t AMethode, TTrameAppel ATrame);
    // Replays a captured call on ACible, the interface reference of the description's GUID
    // of another object (as IInterface), with the frame's arguments; answers word 0.
    int64_t TransmettreAppel(IInterface *ACible, int32_t AMethode, TTrameAppel ATrame);

    // After the inherited look-up, the described GUID once bound.
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;
    void Destroy() override;

protected:
    ~TConcentrateurDInterface() override;

private:
    TPtr<IInfoServiceInvocable> FDescription;
    const TDeclarationInterfaceDecrite *FDeclaration = nullptr;
    // Lives as long as the object's memory: a reference to the stub may outlive Destroy.
    std::unique_ptr<TStubInterface> FStub;
};

// The hub C of AConteneur (C is made from it), bound and aggregated by LierEtAgreger. Not
// counted: the container frees it (Free) in its Destroy, and its memory goes with the
// container's.
template <class C, class O>
C *CreerConcentrateurAgrege(O *AConteneur, const TPtr<IInfoServiceInvocable> &ADescription,
                            bool ADeleguerRecherche) {
    const TPtr<C> hub = Creer<C>(AConteneur);
    hub->LierEtAgreger(ADescription, AConteneur, ADeleguerRecherche);
    return hub.get();
}
