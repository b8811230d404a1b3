#include "stored/stages/NetAnneePrecedente.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurAnneePrecedente::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAnneePrecedente>(), TXiAnneePrecedente::ClassType(),
                               QStringLiteral("ANNEEPRECEDENTE"), TypeVersion{20, 0, 0, 0}, ATaille,
                               AOption, false);
}
