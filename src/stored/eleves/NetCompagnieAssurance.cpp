#include "stored/eleves/NetCompagnieAssurance.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurCompagnieAssurance::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetCompagnieAssurance>(),
                               TXiCompagnieAssurance::ClassType(),
                               QStringLiteral("COMPAGNIEASSURANCE"), {}, ATaille, AOption, false);
}
