/*
 * Creates the table object for the guardians' situations, with one layout for every version and a
 * minimum version that depends on the base's product.
 */
#include "stored/familles/NetSituation.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurSituation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetSituation>(), TXiSituation::ClassType(), QStringLiteral("SITUATION"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
