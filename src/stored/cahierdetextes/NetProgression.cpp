/*
 * Creates the net table of teaching progressions, choosing the stored layout from the version of
 * the base.
 */
#include "stored/cahierdetextes/NetProgression.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// A base of version 2016 gets the layout without Publication, one of version 2017 the current
// layout.
TNetXi *TInstanciateurProgression::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{2017}, ClasseNetXi<TNetProgressionAvant2017>()}},
                                            ClasseNetXi<TNetProgression>()),
                               TXiProgression::ClassType(), QStringLiteral("PROGRESSION"),
                               TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
