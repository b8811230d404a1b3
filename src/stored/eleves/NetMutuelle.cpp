/*
 * Creates the MUTUELLE table with the constant minimum version 22, so the base's product is not
 * consulted.
 */
#include "stored/eleves/NetMutuelle.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurMutuelle::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetMutuelle>(), TXiMutuelle::ClassType(),
                               QStringLiteral("MUTUELLE"), TypeVersion{22, 0, 0, 0}, ATaille,
                               AOption, false);
}
