#include "stored/etablissement/NetCollecteurTaxeApprentissage.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurCollecteurTaxeApprentissage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetCollecteurTaxeApprentissage>(), TXiCollecteurTaxeApprentissage::ClassType(),
        QStringLiteral("COLLECTEURTAXEAPPRENTISSAGE"), {}, ATaille, AOption, false);
}
