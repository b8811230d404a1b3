/*
 * Registers the stored form of the published meals and reads their older layout. The base's
 * version picks the form: below 27 the meal kind is worked out from the time part of the date, and
 * from 27 it is a stored field.
 */
#include "stored/restauration/NetInternetRepas.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include <cmath>

void TNetInternetRepasAvant27::ConvertirDepuisNet(TPtr<IErreur> &,
                                                  const TypeNetInternetRepasAvant27 &ANet,
                                                  TypeInternetRepas &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    // The time is dropped first because the next line compares the result with the stored value:
    // 45000.0 is unchanged and gives midday, while 45000.75 becomes 45000 and gives evening.
    AArticle.Date = std::trunc(ANet.Date);
    AArticle.GenreRepas = AArticle.Date == ANet.Date ? RepasMidi : RepasSoir;
    AArticle.Nom = ANet.Nom;
    AArticle.Publie = ANet.Publie;
}

TNetXi *TInstanciateurInternetRepas::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetInternetRepasAvant27>()}},
                     ClasseNetXi<TNetInternetRepas>()),
        TXiInternetRepas::ClassType(), QStringLiteral("INTERNETREPAS"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}}),
        ATaille, AOption, false);
}
