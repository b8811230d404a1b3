#include "stored/classes/NetSite.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TGestionnaireArticlesInitiauxSite::TGestionnaireArticlesInitiauxSite(TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("SITE")) {}

void TGestionnaireArticlesInitiauxSite::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiSite) return;
    TXiSite &table = *b->XiSite;
    uint32_t principal = table.SitePrincipalExistant();
    if (!principal && !AVerificationSeule)
        // The row operation of the service's creation from a model.
        principal = Essayer([&] {
            return table.Creer(TypeSite{0, OCS_Pre_Principal, TXiSite::NomSitePrincipalParDefaut(),
                                        TXiSite::CouleurParDefaut});
        });
    table.SetNumeroSitePrincipal(principal);
}

TNetXi *TInstanciateurSite::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetSite>(), TXiSite::ClassType(), QStringLiteral("SITE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {12, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiSite::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxSite>(ABase.BaseXi()));
    return net;
}
