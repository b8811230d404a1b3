#include "stored/cours/NetLienUtile.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurLienUtile::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetLienUtile>(), TXiLienUtile::ClassType(),
                               QStringLiteral("LIENUTILE"), TypeVersion{27, 0, 0, 0}, ATaille,
                               AOption, false);
}
