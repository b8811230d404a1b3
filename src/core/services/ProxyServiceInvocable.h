#pragma once

#include "core/serialisation/ObjetSerialisable.h"

#include <QByteArray>

#include <cstdint>

// The channel of a communication endpoint, through which a proxy's calls go.
struct IInvocateurService : IInterface {
    TAV_GUID("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}")
    // Sends a request for method AIndiceMethode of the service AGuidService; answers the
    // reply bytes. An exception of the other side is raised again here.
    virtual QByteArray Appeler(const TGUID &AGuidService, int32_t AIndiceMethode,
                               const QByteArray &AParametres, uint32_t AAutorisations,
                               bool AAsynchrone) = 0;
    // The context that proxies give their formatters (SetContexte).
    virtual TPtr<IInterface> GetContexteSerialisation() = 0;
};

// The annex-data manager of an endpoint: the data a call carries beside its bytes (the
// sender's token, languages...) and the context the receiving side runs the call in.
struct IGestionDonneesAnnexes : IInterface {
    TAV_GUID("{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}")
    // Sending side.
    virtual QByteArray ConstruireDonneesAnnexes(uint32_t AAutorisations) = 0;
    // Receiving side, before the call; answers the call's context.
    virtual TPtr<IInterface> OuvrirContexteDonneesAnnexes(const QByteArray &ADonnees,
                                                          uint32_t AAutorisations) = 0;
    // Receiving side, after the call: ASucces is false when the call raised.
    virtual void FermerContexteDonneesAnnexes(const TPtr<IInterface> &AContexte, bool ASucces) = 0;
};

// One service (one interface, by GUID) at one end of a channel.
struct IProxyServiceInvocable : IInterface {
    TAV_GUID("{B670E164-117C-42AD-A167-7BED7ED77EDA}")
    virtual TGUID GetGuidService() = 0;
    // The local implementation, may be empty.
    virtual TPtr<IInterface> GetService() = 0;
    virtual void SetService(const TPtr<IInterface> &AService) = 0;
    // The kinds of client the proxy is offered to, one bit each.
    virtual uint32_t GetTypeDeClient() = 0;
    virtual bool GetAsynchronePossible() = 0;
    virtual TPtr<IInvocateurService> GetInvocateurService() = 0;
    virtual void SetInvocateurService(const TPtr<IInvocateurService> &AInvocateur) = 0;
    // Executes one request on the receiving side; answers the reply bytes.
    virtual QByteArray Invoquer(int32_t AIndiceMethode,
                                const TPtr<IInterface> &AContexteSerialisation,
                                const QByteArray &AParametres) = 0;
};

// The client-type bits of the business services, all bits (every kind of client), and
// the bit of the endpoint's own proxy-exchange service.
constexpr uint32_t TypesClientsServicesMetier = 0x200A;
constexpr uint32_t TousTypesClients = 0xFFFFFFFFu;
constexpr uint32_t TypeClientEchangeProxies = 0x80000000u;

// The base of the service proxies. Stored form: the service GUID, then
// AsynchronePossible; the service, the channel and the client types do not travel.
class TProxyServiceInvocable : public TObjetSerialisable,
                               public IProxyServiceInvocable,
                               public IFSPourTrace {
    TAV_INTERFACES(TProxyServiceInvocable, TObjetSerialisable, IProxyServiceInvocable, IFSPourTrace)
    TAV_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
public:
    // The virtual constructor: every client type.
    explicit TProxyServiceInvocable(bool AAutoLiberer = true);
    TProxyServiceInvocable(const TGUID &AGuidService, uint32_t ATypeDeClient,
                           bool AAsynchronePossible);
    void Destroy() override;

    TGUID GetGuidService() override { return FGuidService; }
    // Final, so that ServiceEnPlace always says the same.
    TPtr<IInterface> GetService() final { return FService; }
    // The service without counting a reference: the proxy list's hot look-up reads it.
    IInterface *ServiceEnPlace() const { return FService.get(); }
    void SetService(const TPtr<IInterface> &AService) override { FService = AService; }
    uint32_t GetTypeDeClient() override { return FTypeDeClient; }
    bool GetAsynchronePossible() override { return FAsynchronePossible; }
    TPtr<IInvocateurService> GetInvocateurService() override { return FInvocateur; }
    void SetInvocateurService(const TPtr<IInvocateurService> &AInvocateur) override {
        FInvocateur = AInvocateur;
    }
    QByteArray Invoquer(int32_t AIndiceMethode, const TPtr<IInterface> &AContexteSerialisation,
                        const QByteArray &AParametres) override = 0;

    // "Classe", "Service", "AsynchronePossible".
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;
    // No method of the service has an output parameter.
    virtual bool SansParametreSortant() = 0;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

protected:
    // The calling side's transport: the request to the channel with the proxy's GUID and
    // AsynchronePossible; answers the reply.
    QByteArray Appeler(int32_t AIndiceMethode, const QByteArray &AParametres,
                       uint32_t AAutorisations);

private:
    TGUID FGuidService;
    TPtr<IInterface> FService;
    uint32_t FTypeDeClient = TousTypesClients;
    bool FAsynchronePossible = false;
    TPtr<IInvocateurService> FInvocateur;
};
