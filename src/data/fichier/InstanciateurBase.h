#pragma once

// What an instantiator tells the generic base machinery to make for one kind of base, and
// the one base published to the services at a time.

#include "data/net/InterfacesNetBase.h"
#include "data/net/ListeNetBases.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>

#include <cstdint>

class TListeProxiesServicesInvocables;

// The application's manager of multicast invokers, as the instantiators see it: the proxy
// lists of the bases register with it and withdraw from it, and it holds the lists through
// which the application reaches a base's services.
struct IGestionnaireInvocateursBases : IInterface {
    TAV_GUID("{6B3E9D41-27C8-4A5F-B1E0-9C4D7F2A8E63}")
    virtual void EnregistrerListeProxies(TListeProxiesServicesInvocables *AListe) = 0;
    virtual void RetirerListeProxies(TListeProxiesServicesInvocables *AListe) = 0;
    // The list that serves the services of ABase; nil when none.
    virtual TListeProxiesServicesInvocables *ListeProxiesServices(TNetBase *ABase) = 0;
    // The proxies of ASource subscribed to (withdrawn from) ACible.
    virtual void AbonnerProxies(TListeProxiesServicesInvocables *ACible,
                                TListeProxiesServicesInvocables *ASource) = 0;
    virtual void DesabonnerProxies(TListeProxiesServicesInvocables *ACible,
                                   TListeProxiesServicesInvocables *ASource) = 0;
    // A list of the manager's is switched on with a context, or off with none.
    virtual void ActiverListeProxies(TListeProxiesServicesInvocables *AListe, bool AActif,
                                     const TPtr<IInterface> &AContexte) = 0;

protected:
    ~IGestionnaireInvocateursBases() = default;
};

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public IPersonnalisationNetBase,
                                 public IInstanciateurBase {
    TAV_INTERFACES(TCustomInstanciateurBase, TObjetInterfacable, IPersonnalisationNetBase,
                   IInstanciateurBase)
    TAV_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)
public:
    // AMemoJetonLogin goes to every serialisation context; the two others are kept for the
    // instantiators of each program.
    explicit TCustomInstanciateurBase(const TPtr<IInterface> &AMemoJetonLogin = {},
                                      const TPtr<IInterface> &AInterface1 = {},
                                      const TPtr<IInterface> &AInterface2 = {});
    void Destroy() override;

    // --- IInstanciateurBase ---
    TPtr<TNetBase> CreerBase(uint32_t ANumero, TPtr<IInterface> &ABaseXi) override = 0;
    TNetBase *GetBaseCourante() override { return FBaseCourante; }
    // Nothing when ABase is already current. Raises "Impossible de publier deux bases" when
    // another base is current: the current one must be withdrawn first.
    void SetBaseCourante(TNetBase *ABase, bool APublier) override;

    // --- IPersonnalisationNetBase ---
    TPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase *ABase) override;
    TPtr<IFichierNetBase> CreerFichierNetBase(TNetBase *ABase) override = 0;
    QList<uint8_t> GetModesOuverture() override { return {GOF_LectureEcriture}; }
    TPtr<ISessionDeTravail> CreerSessionDeTravail(TNetBase *ABase) override;
    TPtr<IInterface> CreerListePatcheurs(TNetBase *) override { return {}; }
    TPtr<IInterface> ObjetSupplementaire(TNetBase *) override { return {}; }
    void ActiverBase(TNetBase *ABase) override;
    // Publication mode 0 only: the manager's list for the base's services, when it is not
    // the base's own, gets the base's context, is switched on and takes the base's proxies.
    void PublierProxies(TNetBase *ABase) override;
    // Withdrawn when current, then let go of the published list and of its own list.
    void RetirerBase(TNetBase *ABase) override;
    // The base's interlocutor switched off: emptying its proxy list frees every service.
    void LibererServices(TNetBase *ABase) override;
    TPtr<IListeNetFormatterClass> CreerListeFormatters() override { return {}; }
    TPtr<IInterface> CreerVerificateur(TNetBase *) override { return {}; }
    bool AccepterBase(TNetBase *) override { return true; }
    // The common step: the base's interlocutor switched on before any service is made.
    // The instantiators of each program then make their services.
    void CreerServices(TNetBase *ABase) override;

    // Not counted: the application's, valid while it runs.
    virtual IGestionnaireInvocateursBases *GetGestionnaireInvocateurs() = 0;

    const TPtr<IInterface> &MemoJetonLogin() const { return FMemoJetonLogin; }
    const TPtr<IInterface> &Interface1() const { return FInterface1; }
    const TPtr<IInterface> &Interface2() const { return FInterface2; }

private:
    TNetBase *FBaseCourante = nullptr; // not owned: the list of open bases holds it
    TPtr<IInterface> FMemoJetonLogin;
    TPtr<IInterface> FInterface1;
    TPtr<IInterface> FInterface2;
};
