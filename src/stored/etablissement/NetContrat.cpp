#include "stored/etablissement/NetContrat.h"

#include "stored/contrats/ServiceContrat.h"
#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetContrat, RS_ServiceAbsent, "Service %s absent")

void TGestionnaireArticlesInitiauxContrat::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiContrat) return;
    TXiContrat &contrats = *b->XiContrat;
    uint32_t numero = contrats.NumeroDeCode(QString());
    if (!numero && !AVerificationSeule)
        // The contract service's creation (IServiceContrat.Creer): its refusal is kept, and
        // the base goes on without an initial contract.
        numero = Essayer([&]() -> uint32_t {
            TPtr<IServiceContrat> service;
            if (!b->TryGetExtension(service))
                throw Exception(Format(ChargerChaineRessourceTraduite(NetContrat_RS_ServiceAbsent),
                                       QStringLiteral("IServiceContrat")));
            return service->Creer(QString());
        });
    contrats.SetNumeroContratInitial(numero);
}

TNetXi *TInstanciateurContrat::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetContrat>(), TXiContrat::ClassType(), QStringLiteral("CONTRAT"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiContrat::ClassType(),
        Creer<TGestionnaireArticlesInitiauxContrat>(ABase.BaseXi(), QStringLiteral("CONTRAT")));
    return net;
}
