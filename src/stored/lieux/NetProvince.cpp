#include "stored/lieux/NetProvince.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurProvince::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetProvince>(), TXiProvince::ClassType(),
                               QStringLiteral("PROVINCE"), TypeVersion{26, 0, 0, 0}, ATaille,
                               AOption, false);
}
