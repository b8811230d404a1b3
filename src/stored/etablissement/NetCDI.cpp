#include "stored/etablissement/NetCDI.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurCDI::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017, 0, 1}, ClasseNetXi<TNetCDIAvant2017_0_1>()}},
                     ClasseNetXi<TNetCDI>()),
        TXiCDI::ClassType(), QStringLiteral("CDI"), TypeVersion{}, ATaille, AOption, false);
}
