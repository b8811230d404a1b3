#include "stored/eleves/NetMEFStat4GEP.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetMEFStat4GEP::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetMEFStat4GEP &ANet,
                                         TypeMEFStat4GEP &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.IndemnitePP = ANet.IndemnitePP;
}

void TNetMEFStat4GEP::ConvertirVersNet(TPtr<IErreur> &, const TypeMEFStat4GEP &AArticle,
                                       TypeNetMEFStat4GEP &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Code = AArticle.Code;
    ANet.IndemnitePP = AArticle.IndemnitePP;
}

TNetXi *TInstanciateurMEFStat4GEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetMEFStat4GEP>(), TXiMEFStat4GEP::ClassType(), QStringLiteral("MEFSTAT4GEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
