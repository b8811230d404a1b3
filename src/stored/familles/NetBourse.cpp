#include "stored/familles/NetBourse.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurBourse::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetBourse>(), TXiBourse::ClassType(),
                               QStringLiteral("BOURSE"), TypeVersion{24, 0, 0, 0}, ATaille, AOption,
                               false);
}
