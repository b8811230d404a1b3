/*
 * Creates the table of sub-items, choosing the older record class below 2017 and the current one
 * from there on. The reference array and the copies are templates, so they are defined in the
 * header.
 */
#include "stored/notation/NetSousItem.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurSousItem::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetSousItemAvant2017>()}},
                     ClasseNetXi<TNetSousItem>()),
        TXiSousItem::ClassType(), QStringLiteral("SOUSITEM"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
