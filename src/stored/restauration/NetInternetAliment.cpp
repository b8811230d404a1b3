/*
 * Registers the stored form of the INTERNETALIMENT table with a base, using one row layout
 * whatever the file's version.
 */
#include "stored/restauration/NetInternetAliment.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurInternetAliment::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    // The minimum depends on the product: 19 is too early for a Dizudo base but late enough for a
    // Tav one.
    return ABase.CreerNetTable(ClasseNetXi<TNetInternetAliment>(), TXiInternetAliment::ClassType(),
                               QStringLiteral("INTERNETALIMENT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {16, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
