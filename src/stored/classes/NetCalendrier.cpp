/*
 * Converts calendars between their stored and in-memory records, field by field, and creates the
 * stored table with a minimum version that depends on the product of the base.
 */
#include "stored/classes/NetCalendrier.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// No field refers to another table, so nothing is translated and the error and flag parameters
// stay unnamed. A new field needs a line in both conversions.
void TNetCalendrier::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetCalendrier &ANet,
                                        TypeCalendrier &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.ModeleCalendrier = ANet.ModeleCalendrier;
    AArticle.Rang = ANet.Rang;
}

void TNetCalendrier::ConvertirVersNet(TPtr<IErreur> &, const TypeCalendrier &AArticle,
                                      TypeNetCalendrier &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.ModeleCalendrier = AArticle.ModeleCalendrier;
    ANet.Rang = AArticle.Rang;
}

TNetXi *TInstanciateurCalendrier::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetCalendrier>(), TXiCalendrier::ClassType(), QStringLiteral("CALENDRIER"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
