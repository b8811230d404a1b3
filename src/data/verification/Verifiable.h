#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/Methode.h"

struct IErreur;
struct IOptionsVerification;
class TCustomVerifiable;

// Something that can be verified on demand and, while active, watches its changes.
struct IVerifiable : IInterface {
    TAV_GUID("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}")
    // Called with the options and the error when a run found problems.
    virtual void ProblemesTrouves(IOptionsVerification *AOptions, const TPtr<IErreur> &AErreur) = 0;
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AActif) = 0;
    // AErreur: nil when nothing was found. AOptions may be nil.
    virtual void Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions) = 0;
};

using TypeSurChangementActif = TMethode<void(TCustomVerifiable *)>;

// Active from construction; every change of Actif is told to the subscribers.
class TCustomVerifiable : public TObjetInterfacable, public IVerifiable {
    TAV_INTERFACES(TCustomVerifiable, TObjetInterfacable, IVerifiable)
    TAV_CLASSE(TCustomVerifiable, TObjetInterfacable)
public:
    explicit TCustomVerifiable(bool AAutoLiberer = true);
    void Destroy() override;

    void ProblemesTrouves(IOptionsVerification *, const TPtr<IErreur> &) override {}
    bool GetActif() override { return FActif; }
    void SetActif(bool AActif) override;

    bool AbonnerChangementActif(const TypeSurChangementActif &AAbonne);
    bool DesabonnerChangementActif(const TypeSurChangementActif &AAbonne);

protected:
    // Runs when Actif has just changed, before the subscribers are told.
    virtual void ActifChange() {}

private:
    bool FActif = true;
    TPtr<IInvocateurMultiple<TypeSurChangementActif>> FAbonnes;
};
