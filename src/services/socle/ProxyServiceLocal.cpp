/*
 * Gives a service a proxy that exists inside the process but can be neither invoked through
 * serialised parameters nor written to a stream.
 */
#include "services/socle/ProxyServiceLocal.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(ProxyServiceLocal, RS_InvocationDistante,
              "L'invocation à distance n'est pas autorisée pour ce type de service")

namespace {
[[noreturn]] void RefuserInvocationDistante() {
    throw Exception(ChargerChaineRessourceTraduite(ProxyServiceLocal_RS_InvocationDistante));
}
} // namespace

TProxyServiceLocal::TProxyServiceLocal(const TGUID &AGuidService)
    : TProxyServiceInvocable(AGuidService, TypeClientEchangeProxies, false) {}

// The arguments are unnamed because none is examined. No return value is needed: the helper never
// returns.
QByteArray TProxyServiceLocal::Invoquer(int32_t, const TPtr<IInterface> &, const QByteArray &) {
    RefuserInvocationDistante();
}

void TProxyServiceLocal::Serialiser(IFormatter *, TClass) { RefuserInvocationDistante(); }
