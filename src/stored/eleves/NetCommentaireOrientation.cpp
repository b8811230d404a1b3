#include "stored/eleves/NetCommentaireOrientation.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurCommentaireOrientation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetCommentaireOrientation>(), TXiCommentaireOrientation::ClassType(),
        QStringLiteral("COMMENTAIREORIENTATION"), TypeVersion{}, ATaille, AOption, false);
}
