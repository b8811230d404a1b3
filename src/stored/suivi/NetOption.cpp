#include "stored/suivi/NetOption.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetOption::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetOption &ANet,
                                    TypeOption &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Option1 = ANet.Option1;
    AArticle.Option2 = ANet.Option2;
    AArticle.Option3 = ANet.Option3;
}

void TNetOption::ConvertirVersNet(TPtr<IErreur> &, const TypeOption &AArticle, TypeNetOption &ANet,
                                  uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Option1 = AArticle.Option1;
    ANet.Option2 = AArticle.Option2;
    ANet.Option3 = AArticle.Option3;
}

TypeVersion VersionMinOptionsOrientations(TypeProduitOrlek AProduit) {
    return VersionMinSelonProduit(AProduit,
                                  {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}});
}

TNetXi *TInstanciateurOption::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetOption>(), TXiOption::ClassType(), QStringLiteral("OPTION"),
        VersionMinOptionsOrientations(ABase.Produit()), ATaille, AOption, false);
}
