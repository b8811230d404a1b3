/*
 * Creates the PROVENANCE table with a minimum version chosen by product: 20 for PKV_DIZUDO, 10 for
 * PKV_DORVANE, no entry for the others.
 */
#include "stored/eleves/NetProvenance.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurProvenance::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetProvenance>(), TXiProvenance::ClassType(), QStringLiteral("PROVENANCE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
