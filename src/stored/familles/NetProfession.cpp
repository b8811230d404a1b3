/*
 * Creates the PROFESSION table with a minimum version chosen by product; timetable bases have no
 * entry in the list, unlike for LIENPARENTE.
 */
#include "stored/familles/NetProfession.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurProfession::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetProfession>(), TXiProfession::ClassType(), QStringLiteral("PROFESSION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
