#pragma once

#include "core/services/ConcentrateurDInterface.h"
#include "core/services/InfoServiceInvocable.h"
#include "core/services/ProxyServiceInvocable.h"

class TProxyGeneriqueServiceInvocable;

// The hub of a generic proxy: implements the described interface on the calling side;
// every call becomes a request on the proxy's channel.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
    TAV_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)
public:
    explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable *AProxy);
    // Answers the method's TaillePile.
    int32_t Invoquer(int32_t AMethode, TTrameAppel ATrame) override;

private:
    TProxyGeneriqueServiceInvocable *FProxy; // its container
};

// The proxy of one described interface: on the calling side it implements the interface
// (answered for the interface's GUID) by marshalling each call into request bytes; on the
// receiving side it rebuilds the call from the bytes and performs it on its service.
// Request: the inputs in declaration order; reply: the outputs from the last to the
// first, the result last. Objects travel in the proxy's format (TFSTout by default).
class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable,
                                        public IAvecInfoServiceInvocable {
    TAV_COMPTAGE(TProxyServiceInvocable)
    TAV_CLASSE_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
public:
    explicit TProxyGeneriqueServiceInvocable(bool AAutoLiberer = true);
    // The GUID is the description's; AFormat empty stands for TFSTout.
    TProxyGeneriqueServiceInvocable(const TPtr<IInfoServiceInvocable> &ADescription,
                                    uint32_t ATypesClients, bool AAsynchronePossible,
                                    TClass AFormat = nullptr);
    void Destroy() override;

    TPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }
    TClass Format() const { return FFormat; }

    // Receiving side. A position outside the description is refused
    // (EMethodeServiceInexistante); exceptions of the service pass to the caller.
    QByteArray Invoquer(int32_t AIndiceMethode, const TPtr<IInterface> &AContexteSerialisation,
                        const QByteArray &AParametres) override;
    bool SansParametreSortant() override;

    // IAvecInfoServiceInvocable, the inherited interfaces, then the described interface
    // (the hub's).
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;

    // The proxy's form, then the description directly in AFormat. Reading binds the
    // description when this program declares its interface, and keeps AFormat for the
    // object parameters.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    friend class TConcentrateurServiceInvocable;

    void Lier(const TPtr<IInfoServiceInvocable> &ADescription);
    // Calling side: one call of the hub's interface.
    void Transmettre(int32_t AMethode, TTrameAppel ATrame);

    TPtr<IInfoServiceInvocable> FDescription;
    TConcentrateurServiceInvocable *FConcentrateur = nullptr; // aggregated, freed with this
    TClass FFormat;
};
