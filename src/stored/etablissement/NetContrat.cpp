#include "stored/etablissement/NetContrat.h"

#include "stored/contrats/ServiceContrat.h"
#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"

void TGestionnaireArticlesInitiauxContrat::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiContrat) return;
    TXiContrat &contrats = *b->XiContrat;
    uint32_t numero = contrats.NumeroDeCode(QString());
    if (!numero && !AVerificationSeule)
        // The contract service's creation (IServiceContrat.Creer) where the base has it, else
        // the table's checked write, as the other managers make their rows: its refusal is
        // kept, and the base goes on without an initial contract.
        numero = Essayer([&]() -> uint32_t {
            TPtr<IServiceContrat> service;
            if (b->TryGetExtension(service)) return service->Creer(QString());
            return contrats.Creer(TypeContrat{});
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
