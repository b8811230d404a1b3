/*
 * Makes the stored table of medical acts, joining its converter, its row table, its name and the
 * minimum version that applies to the product of the base.
 */
#include "stored/viescolaire/NetActeMedical.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurActeMedical::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetActeMedical>(), TXiActeMedical::ClassType(), QStringLiteral("ACTEMEDICAL"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
