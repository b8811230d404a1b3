/*
 * Stores the meeting settings, which exist separately for parents and for teachers. Each operation
 * receives the side concerned and picks the matching setter on an interface pointer kept from
 * construction.
 */
#include "services/parametres/ServiceParametresRencontres.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresRencontres.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

TServiceParametresRencontres::TServiceParametresRencontres(
    TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresRencontresRW>(BaseViVur()->ParametresRencontres)) {}

void TServiceParametresRencontres::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresRencontres>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresRencontres::ModifierAutoriserPasDeRencontre(
    TypeParametresRencontre ATypeRencontre, bool AAutoriser) {
    // Only Parent is tested, so any other value goes to the Prof setter; a further enumerator
    // would need its own branch here and in the method below.
    if (ATypeRencontre == TypeParametresRencontre::Parent)
        FParametres->SetAutoriserPasDeRencontreParent(AAutoriser);
    else
        FParametres->SetAutoriserPasDeRencontreProf(AAutoriser);
}

// A legend is identified by the side and the wish together: changing the one for a parent's wish
// leaves the teachers' legend for the same wish alone.
void TServiceParametresRencontres::ModifierLegendePourVoeu(TypeParametresRencontre ATypeRencontre,
                                                           TypeVoeuRencontre AVoeuRencontre,
                                                           const QString &ALegende) {
    if (ATypeRencontre == TypeParametresRencontre::Parent)
        FParametres->SetLegendesParent(AVoeuRencontre, ALegende);
    else
        FParametres->SetLegendesProf(AVoeuRencontre, ALegende);
}
