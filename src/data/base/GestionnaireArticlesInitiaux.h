#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <cstdint>

// What a table's initial-rows manager does for the base, in this order: the rows others
// refer to, the initial rows, then (unless only checking) the completion, which gets the
// count the table had before the first step. AVerificationSeule: look up, create nothing.
struct IGestionnaireArticlesInitiaux : IInterface {
    TAV_GUID("{4FF5B6EB-F431-4620-80A4-282363CE0E50}")
    virtual void CreerArticlesReferences(bool AVerificationSeule) = 0;
    virtual void CreerArticlesInitiaux(bool AVerificationSeule) = 0;
    virtual void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) = 0;
    // The context the base hands every manager while a file is read; empty otherwise.
    virtual void AffecterContexte(const TPtr<IInterface> &AContexte) = 0;

protected:
    ~IGestionnaireArticlesInitiaux() = default;
};

// The manager that does nothing: per-table managers override the hooks they need.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable,
                                      public IGestionnaireArticlesInitiaux {
    TAV_INTERFACES(TGestionnaireArticlesInitiaux, TObjetInterfacable, IGestionnaireArticlesInitiaux)
    TAV_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
public:
    TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}
    void Destroy() override;

    void CreerArticlesReferences(bool) override {}
    void CreerArticlesInitiaux(bool) override {}
    void ApresCreationArticlesInitiaux(uint32_t) override {}
    void AffecterContexte(const TPtr<IInterface> &AContexte) override { FContexte = AContexte; }
    const TPtr<IInterface> &Contexte() const { return FContexte; }

private:
    TPtr<IInterface> FContexte;
};

// Told, after the managers ran, of each table whose row count grew.
struct ISuiviArticlesInitiaux : IInterface {
    TAV_GUID("{FB368B13-8F7A-4BAF-84EC-F45C462A23F5}")
    virtual void TableCompletee(TClass AClasseTable) = 0;

protected:
    ~ISuiviArticlesInitiaux() = default;
};
