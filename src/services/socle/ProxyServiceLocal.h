#pragma once

#include "core/services/ProxyServiceInvocable.h"

// The proxy of a service callable only inside the process: it carries no description of the
// operations, refuses every call that comes from outside ("L'invocation à distance n'est pas
// autorisée pour ce type de service") and is offered to no kind of client but the endpoint's
// own (bit 31), so it is never handed to a peer; it refuses to be written too. Calls in the
// process reach the service directly.
class TProxyServiceLocal : public TProxyServiceInvocable {
    TAV_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)
public:
    explicit TProxyServiceLocal(const TGUID &AGuidService);

    QByteArray Invoquer(int32_t AIndiceMethode, const TPtr<IInterface> &AContexteSerialisation,
                        const QByteArray &AParametres) override;
    bool SansParametreSortant() override { return true; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
};
