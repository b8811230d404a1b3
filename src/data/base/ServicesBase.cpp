#include "data/base/ServicesBase.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "data/base/BaseXi.h"

TPtr<IInterface> GetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid) {
    TPtr<IInterface> s;
    if (!TryGetServiceBaseDeGuid(ABase, AGuid, s))
        throw EProxyNonRecense_GraveNePasIgnorer(
            Format(ChargerChaineRessourceTraduite(ProxyServiceInvocable_RS_ProxyIntrouvable_S),
                   AGuid.VersTexte()));
    return s;
}

bool TryGetServiceBaseDeGuid(const TBaseXi &ABase, const TGUID &AGuid, TPtr<IInterface> &AService) {
    AService = nullptr;
    const TListeProxiesServicesInvocables *liste = ABase.ListeProxies();
    return liste && liste->TryGetServiceDeGuid(AGuid, AService);
}

bool EssayerDonnerService(const TBaseXi &ABase, const TGUID &AGuid) {
    TPtr<IInterface> s;
    return TryGetServiceBaseDeGuid(ABase, AGuid, s);
}
