#include "stored/lieux/NetPays.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetPays::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetPays &ANet, TypePays &AArticle,
                                  uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.Nom = ANet.Nom;
    AArticle.Nationalite = ANet.Nationalite;
}

void TNetPays::ConvertirVersNet(TPtr<IErreur> &, const TypePays &AArticle, TypeNetPays &ANet,
                                uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Code = AArticle.Code;
    ANet.Nom = AArticle.Nom;
    ANet.Nationalite = AArticle.Nationalite;
}

TNetXi *TInstanciateurPays::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetPays>(), TXiPays::ClassType(), QStringLiteral("PAYS"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
