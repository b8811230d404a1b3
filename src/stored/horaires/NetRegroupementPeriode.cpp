/*
 * Creates the table object for the groups of periods, with a single layout and the same minimum
 * version for every product.
 */
#include "stored/horaires/NetRegroupementPeriode.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurRegroupementPeriode::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRegroupementPeriode>(), TXiRegroupementPeriode::ClassType(),
        QStringLiteral("REGROUPEMENTPERIODE"), TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
