#include "stored/eleves/NetLV1.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetLV1::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetLV1 &ANet, TypeLV1 &AArticle,
                                 uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
}

void TNetLV1::ConvertirVersNet(TPtr<IErreur> &, const TypeLV1 &AArticle, TypeNetLV1 &ANet, uint8_t,
                               uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
}

TNetXi *TInstanciateurLV1::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetLV1>(), TXiLV1::ClassType(), QStringLiteral("LV1"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {16, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
