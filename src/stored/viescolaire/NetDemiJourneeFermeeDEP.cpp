/*
 * Creates the "DEMIJOURNEEFERMEEDEP" table, with no minimum version and no link to another table
 * to describe.
 */
#include "stored/viescolaire/NetDemiJourneeFermeeDEP.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurDemiJourneeFermeeDEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    // The empty braces are the absent minimum version.
    return ABase.CreerNetTable(ClasseNetXi<TNetDemiJourneeFermeeDEP>(),
                               TXiDemiJourneeFermeeDEP::ClassType(),
                               QStringLiteral("DEMIJOURNEEFERMEEDEP"), {}, ATaille, AOption, false);
}
