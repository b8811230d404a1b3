#include "stored/synchro/NetEntiteSync.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurEntiteSync::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetEntiteSync>(), TXiEntiteSync::ClassType(),
                               QStringLiteral("ENTITESYNC"), TypeVersion{2017, 0, 0, 0}, ATaille,
                               AOption, false);
}
