#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QHash>

class TLienInterfaces;

struct ILienInterfaces : IInterface {
    TAV_GUID("{B46F172D-8E71-4525-A6A2-B51FCD14F710}")
    virtual TPtr<IInterface> GetInterface() = 0;
    // Held without being counted.
    virtual void SetInterface(IInterface *AInterface) = 0;
    virtual TPtr<IInterface> GetInterfaceLiee(const TGUID &AGuid) = 0;
    virtual void SetInterfaceLiee(const TGUID &AGuid, IInterface *AInterface) = 0;
};

// Named slots, one per GUID, through which objects reach each other without counting each
// other. The registry lives exactly as long as one of its links: the last link to go
// frees it.
class TReferencementMutuelDInterfaces {
public:
    TReferencementMutuelDInterfaces();
    ~TReferencementMutuelDInterfaces();
    TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces &) = delete;
    TReferencementMutuelDInterfaces &operator=(const TReferencementMutuelDInterfaces &) = delete;

    // The link of AGuid, made when missing.
    TPtr<ILienInterfaces> GetLienInterfaces(const TGUID &AGuid);
    // Registers ALien under AGuid, or unregisters AGuid when ALien is empty.
    void SetLienInterfaces(const TGUID &AGuid, TLienInterfaces *ALien);

    bool EstVide() const { return FLiens.isEmpty(); }

private:
    QHash<TGUID, TLienInterfaces *> FLiens;
};

class TLienInterfaces : public TObjetInterfacable, public ILienInterfaces {
    TAV_INTERFACES(TLienInterfaces, TObjetInterfacable, ILienInterfaces)
public:
    TLienInterfaces(TReferencementMutuelDInterfaces *ARegistre, const TGUID &AGuid);

    TPtr<IInterface> GetInterface() override { return TPtr<IInterface>(FInterface); }
    void SetInterface(IInterface *AInterface) override { FInterface = AInterface; }
    TPtr<IInterface> GetInterfaceLiee(const TGUID &AGuid) override;
    void SetInterfaceLiee(const TGUID &AGuid, IInterface *AInterface) override;
    void Destroy() override;

private:
    TReferencementMutuelDInterfaces *FRegistre;
    TGUID FGuid;
    IInterface *FInterface = nullptr;
};
