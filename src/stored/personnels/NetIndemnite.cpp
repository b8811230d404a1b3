#include "stored/personnels/NetIndemnite.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurIndemnite::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetIndemnite>(), TXiIndemnite::ClassType(),
                               QStringLiteral("INDEMNITE"), TypeVersion{27, 0, 0, 0}, ATaille,
                               AOption, false);
}
