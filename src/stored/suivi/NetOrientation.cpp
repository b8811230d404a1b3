#include "stored/suivi/NetOrientation.h"

#include "data/net/NetBase.h"

void TNetOrientation::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetOrientation &ANet,
                                         TypeOrientation &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Cycle = ANet.Cycle;
}

void TNetOrientation::ConvertirVersNet(TPtr<IErreur> &, const TypeOrientation &AArticle,
                                       TypeNetOrientation &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.Cycle = AArticle.Cycle;
}

TNetXi *TInstanciateurOrientation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetOrientation>(), TXiOrientation::ClassType(), QStringLiteral("ORIENTATION"),
        VersionMinOptionsOrientations(ABase.Produit()), ATaille, AOption, false);
}
