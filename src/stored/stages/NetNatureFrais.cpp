#include "stored/stages/NetNatureFrais.h"

#include "data/net/NetBase.h"

void TGestionnaireArticlesInitiauxNatureFrais::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiNatureFrais) return;
    TXiNatureFrais &natures = *b->XiNatureFrais;
    TypeNatureFrais n{};
    for (const auto o : {OCNF_Transport, OCNF_Restauration, OCNF_Hebergement, OCNF_Veture}) {
        n.OrigineCreation = o;
        n.Libelle = LibelleOrigineNatureFrais(o);
        if (n.Libelle.isEmpty()) continue;
        ArticleFixe(
            AVerificationSeule, [&] { return natures.NumeroNatureDOrigine(o); }, {}, {},
            // The kind service's creation of the label then its change to the whole record
            // (IServiceNatureFrais.Creer, Modifier): the record, origin included, at once.
            [&] { return natures.Creer(n); });
    }
}

TNetXi *TInstanciateurNatureFrais::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetNatureFrais>(), TXiNatureFrais::ClassType(),
                                      QStringLiteral("NATUREFRAIS"), TypeVersion{26, 0, 0, 0},
                                      ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiNatureFrais::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxNatureFrais>(
                                             ABase.BaseXi(), QStringLiteral("NATUREFRAIS")));
    return net;
}
