/*
 * Creates the RAISONNONCOTISATIONMUTUELLE table with minimum version 22 given as a constant, where
 * other tables ask VersionMinSelonProduit for one that depends on the product.
 */
#include "stored/eleves/NetRaisonNonCotisationMutuelle.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurRaisonNonCotisationMutuelle::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRaisonNonCotisationMutuelle>(),
                               TXiRaisonNonCotisationMutuelle::ClassType(),
                               QStringLiteral("RAISONNONCOTISATIONMUTUELLE"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
