/*
 * Creates the table of news readers, picking one of three row classes from the version of the
 * base.
 */
#include "stored/communication/NetInternetRelationActualitePublicIndividu.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurInternetRelationActualitePublicIndividu::Instancier(TNetBase &ABase,
                                                                          uint32_t ATaille,
                                                                          uint8_t AOption) {
    // Version 25 gives the Avant26 class, 26 to 2016 the Avant2017 class, and 2017 onwards the
    // current one. Version 25 lies below both bounds, so the lower bound has to win.
    return ABase.CreerNetTable(
        ChoisirForme(
            ABase.VersionBase(),
            {{{26}, ClasseNetXi<TNetInternetRelationActualitePublicIndividuAvant26>()},
             {{2017}, ClasseNetXi<TNetInternetRelationActualitePublicIndividuAvant2017>()}},
            ClasseNetXi<TNetInternetRelationActualitePublicIndividu>()),
        TXiInternetRelationActualitePublicIndividu::ClassType(),
        QStringLiteral("INTERNETRELATIONACTUALITEPUBLICINDIVIDU"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
