/*
 * Copies national modalities field by field between table rows and stored records, and creates the
 * stored table. No field refers to another table, so nothing is translated and the error lists go
 * unused.
 */
#include "stored/cours/NetModaliteGEP.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetModaliteGEP::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetModaliteGEP &ANet,
                                         TypeModaliteGEP &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.CoEns = ANet.CoEns;
    AArticle.Traite = ANet.Traite;
}

void TNetModaliteGEP::ConvertirVersNet(TPtr<IErreur> &, const TypeModaliteGEP &AArticle,
                                       TypeNetModaliteGEP &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Code = AArticle.Code;
    ANet.Traite = AArticle.Traite;
    ANet.CoEns = AArticle.CoEns;
}

TNetXi *TInstanciateurModaliteGEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The minimum version depends on the product: at version 15 a PKV_DORVANE base has this table
    // (from 12) while a PKV_DIZUDO base doesn't yet (from 20).
    return ABase.CreerNetTable(
        ClasseNetXi<TNetModaliteGEP>(), TXiModaliteGEP::ClassType(), QStringLiteral("MODALITEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
