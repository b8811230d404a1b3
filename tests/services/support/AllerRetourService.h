#pragma once

#include "core/services/OutilsServices.h"

#include "data/fichier/ContexteSerialisation.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

class TBaseXi;
class TNetBase;

// A caller of a service as a peer sees it: the service's proxy, written and read back as a
// peer receives it (its description and serialisers included), calls through an in-process
// channel, each request and reply in their binary form, the other side's exceptions raised
// again from their bytes. Both sides read in the context of ABase ("BaseXi"), and of ANet's
// stored tables by name when given.
struct TAllerRetourService {
    TAllerRetourService(TListeProxiesServicesInvocables &AServeur, TBaseXi &ABase,
                        const TGUID &AGuidService, TNetBase *ANet = nullptr);

    template <class I> TPtr<I> Client() const { return Interroger<I>(ProxyClient); }

    TPtr<TContexteSerialisation> Contexte;
    TPtr<TCanalEssai> Canal;
    TPtr<IProxyServiceInvocable> ProxyClient;
};
