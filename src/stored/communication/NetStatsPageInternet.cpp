/*
 * Creates the stored table of web page visits, whose field-by-field copy is left to
 * TNetStatsPageInternet.
 */
#include "stored/communication/NetStatsPageInternet.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurStatsPageInternet::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    // The minimum version depends on the product: at version 18, a PKV_TAV base holds this table
    // and a PKV_DIZUDO base does not yet.
    return ABase.CreerNetTable(ClasseNetXi<TNetStatsPageInternet>(),
                               TXiStatsPageInternet::ClassType(),
                               QStringLiteral("STATSPAGEINTERNET"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {16, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
