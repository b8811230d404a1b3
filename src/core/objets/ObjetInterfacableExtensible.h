#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QHash>

struct IInterfaceExtensible : IInterface {
    TAV_GUID("{8F54EBF8-9110-4009-AE1B-4317DED528A3}")
    // Attaches AExtension under AGuid: the extension is aggregated into the object, which
    // then answers for AGuid, and the extension answers for the object's interfaces. An
    // auto-free extension is destroyed with the object; its memory goes with the object's.
    virtual bool AjouterExtension(const TGUID &AGuid, const TPtr<IAvecConteneur> &AExtension) = 0;
};

// An object that answers QueryInterface for interfaces attached to it at run time.
class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible {
    TAV_COMPTAGE(TObjetInterfacable)
    TAV_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
public:
    explicit TObjetInterfacableExtensible(bool AAutoLiberer);

    // Declared interfaces first, then the attached extensions.
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;

    bool AjouterExtension(const TGUID &AGuid, const TPtr<IAvecConteneur> &AExtension) override;
    void Destroy() override;

protected:
    ~TObjetInterfacableExtensible() override;

private:
    // Not counted: attached extensions count on this object.
    QHash<TGUID, IInterface *> *FExtensions = nullptr;
};
