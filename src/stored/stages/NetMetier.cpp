#include "stored/stages/NetMetier.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurMetier::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetMetier>(), TXiMetier::ClassType(),
                               QStringLiteral("METIER"), TypeVersion{20, 0, 0, 0}, ATaille, AOption,
                               false);
}
