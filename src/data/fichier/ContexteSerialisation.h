#pragma once

#include "data/net/InterfacesFichierNet.h"

#include "core/objets/ObjetInterfacable.h"

#include <QHash>
#include <QString>

class TNetBase;

// The general registry: objects by name (not owned), interfaces by name (counted). Names
// compare exactly.
class TContexteSerialisation : public TObjetInterfacable, public IContexteSerialisation {
    TAV_INTERFACES(TContexteSerialisation, TObjetInterfacable, IContexteSerialisation)
    TAV_CLASSE(TContexteSerialisation, TObjetInterfacable)
public:
    // AMemoJetonLogin, when given, is the interface "MemoJetonLogin".
    explicit TContexteSerialisation(const TPtr<IInterface> &AMemoJetonLogin = {});
    void Destroy() override;

    TObjetInterfacable *GetObjet(const QString &ANom) override;
    void SetObjet(const QString &ANom, TObjetInterfacable *AObjet) override;
    TPtr<IInterface> GetInterface(const QString &ANom) override;
    void SetInterface(const QString &ANom, const TPtr<IInterface> &AInterface) override;

protected:
    [[noreturn]] static void LeverNomAbsent(const QString &ANom);

private:
    QHash<QString, TObjetInterfacable *> FObjets;
    QHash<QString, TPtr<IInterface>> FInterfaces;
};

// The context of a base file: the base as "NetBase", its in-memory base as "BaseXi", and the
// base's stored parts by name ahead of the registered objects.
class TContexteSerialisationNetBase : public TContexteSerialisation {
    TAV_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
public:
    TContexteSerialisationNetBase(const TPtr<IInterface> &AMemoJetonLogin, TNetBase *ABase);

    TObjetInterfacable *GetObjet(const QString &ANom) override;
    TNetBase *Base() const { return FBase; }

private:
    TNetBase *FBase; // not owned: the base outlives its context
};
