/*
 * Creates the table of questionnaire publishers, with one layout whatever the version of the base.
 */
#include "stored/viescolaire/NetQCMEditeur.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurQCMEditeur::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetQCMEditeur>(), TXiQCMEditeur::ClassType(),
                               QStringLiteral("QCMEDITEUR"), TypeVersion{24, 0, 0}, ATaille,
                               AOption, false);
}
