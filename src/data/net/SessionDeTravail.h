#pragma once

#include "data/net/InterfacesFichierNet.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>

class TBaseXi;
class TNetBase;
struct ISessionDeTravail;

// Told when a work session begins or ends.
class IAbonneSessionDeTravail {
public:
    virtual void SessionDeTravailChange(ISessionDeTravail *ASession, bool AActive) = 0;

protected:
    ~IAbonneSessionDeTravail() = default;
};

struct ISessionDeTravail : IInterface {
    TAV_GUID("{8B2E4F61-D7A3-4C05-B9E8-3F1A6C0D2E57}")
    // When active: cleared, then the list told.
    virtual void Terminer() = 0;
    // When not active and the base accepts one: set, then the list told.
    virtual void Debuter() = 0;
    virtual bool EstActive() = 0;

protected:
    ~ISessionDeTravail() = default;
};

// A work session over the in-memory base of a stored base.
class TNetSessionDeTravail : public TObjetInterfacable, public ISessionDeTravail {
    TAV_INTERFACES(TNetSessionDeTravail, TObjetInterfacable, ISessionDeTravail)
    TAV_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
public:
    // ABase must outlive the session.
    explicit TNetSessionDeTravail(TNetBase *ABase);
    void Destroy() override;

    void Terminer() override;
    void Debuter() override;
    bool EstActive() override { return FActive; }

    void Abonner(IAbonneSessionDeTravail *AAbonne);
    void Desabonner(IAbonneSessionDeTravail *AAbonne) { FAbonnes.removeAll(AAbonne); }
    TBaseXi *BaseXi() const { return FBaseXi; }
    const TPtr<IControleBase> &ControleBase() const { return FControle; }

protected:
    // Only the main base (number 0) works in sessions.
    virtual bool PeutDebuter() const;

private:
    void Prevenir();

    TNetBase *FNetBase;
    TBaseXi *FBaseXi;
    bool FActive = false;
    QList<IAbonneSessionDeTravail *> FAbonnes;
    TPtr<IControleBase> FControle;
};
