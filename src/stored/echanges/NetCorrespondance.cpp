/*
 * Creates the table of matched resources, which needs no reference list because its rows are
 * copied field by field.
 */
#include "stored/echanges/NetCorrespondance.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TNetXi *TInstanciateurCorrespondance::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // Dizudo and timetable bases both start at 20; other products are not given a threshold here.
    return ABase.CreerNetTable(ClasseNetXi<TNetCorrespondance>(), TXiCorrespondance::ClassType(),
                               QStringLiteral("CORRESPONDANCE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
