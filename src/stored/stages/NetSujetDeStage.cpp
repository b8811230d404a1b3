/*
 * Creates the table object for internship subjects, with a minimum base version chosen by product,
 * while the copying class in the header does the reading and writing.
 */
#include "stored/stages/NetSujetDeStage.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurSujetDeStage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetSujetDeStage>(), TXiSujetDeStage::ClassType(),
        QStringLiteral("SUJETDESTAGE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
