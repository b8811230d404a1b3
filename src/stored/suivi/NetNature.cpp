#include "stored/suivi/NetNature.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetNature, RS_Apprentissage, "Apprentissage")
TAV_RESSOURCE(NetNature, RS_Passage, "Passage")
TAV_RESSOURCE(NetNature, RS_Redoublement, "Redoublement")
TAV_RESSOURCE(NetNature, RS_ReOrientation, "Réorientation")
TAV_RESSOURCE(NetNature, RS_VieActive, "Vie active")

namespace {

uint32_t NatureDOrigine(const TXiNature &ANatures, TypeOrigineCreationNature AOrigine) {
    for (const uint32_t n : ANatures.TousLesNumeros())
        if (ANatures.GetArticleExistant(n)->OrigineCreation == AOrigine) return n;
    return 0;
}

} // namespace

void TGestionnaireArticlesInitiauxNature::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiNature) return;
    TXiNature &natures = *b->XiNature;
    using O = TypeOrigineCreationNature;
    const struct {
        O origine;
        const TChaineRessource &libelle;
    } lignes[] = {{O::OCN_Pre_Apprentissage, NetNature_RS_Apprentissage},
                  {O::OCN_Pre_Passage, NetNature_RS_Passage},
                  {O::OCN_Pre_Redoublement, NetNature_RS_Redoublement},
                  {O::OCN_Pre_ReOrientation, NetNature_RS_ReOrientation},
                  {O::OCN_Pre_VieActive, NetNature_RS_VieActive}};
    for (const auto &l : lignes) {
        const QString libelle = ChargerChaineRessourceTraduite(l.libelle);
        ArticleFixe(
            AVerificationSeule, [&] { return NatureDOrigine(natures, l.origine); },
            [&] { return natures.NumeroDeLibelle(libelle); },
            [&](uint32_t ANumero) {
                TypeNature n = *natures.GetArticleExistant(ANumero);
                n.OrigineCreation = l.origine;
                natures.Modifier(ANumero, n);
            },
            [&] {
                // The nature service's creation of a label (IServiceNature.Creer), the origin
                // given at once rather than by a second write.
                TypeNature n;
                natures.ValeursParDefautDe(n);
                n.Libelle = libelle;
                n.OrigineCreation = l.origine;
                return natures.Creer(n);
            });
    }
}

TNetXi *TInstanciateurNature::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetNature>(), TXiNature::ClassType(), QStringLiteral("NATURE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiNature::ClassType(),
        Creer<TGestionnaireArticlesInitiauxNature>(ABase.BaseXi(), QStringLiteral("NATURE")));
    return net;
}
