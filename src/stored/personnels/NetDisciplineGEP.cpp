/*
 * Creates the table of national disciplines, with a single record class for all versions and a
 * first version of 20 or 12 for the two products listed.
 */
#include "stored/personnels/NetDisciplineGEP.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurDisciplineGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetDisciplineGEP>(), TXiDisciplineGEP::ClassType(),
        QStringLiteral("DISCIPLINEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
