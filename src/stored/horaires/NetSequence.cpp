/*
 * Copies a sequence field by field between its stored row and its article, and creates the table
 * with a minimum version that depends on the product.
 */
#include "stored/horaires/NetSequence.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// The error list stays unnamed because no field refers to another table, so there is no
// translation that could fail.
void TNetSequence::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetSequence &ANet,
                                      TypeSequence &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.CodeSequence = ANet.CodeSequence;
    AArticle.PlaceDebut = ANet.PlaceDebut;
    AArticle.DureeSequence = ANet.DureeSequence;
}

void TNetSequence::ConvertirVersNet(TPtr<IErreur> &, const TypeSequence &AArticle,
                                    TypeNetSequence &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.CodeSequence = AArticle.CodeSequence;
    ANet.PlaceDebut = AArticle.PlaceDebut;
    ANet.DureeSequence = AArticle.DureeSequence;
}

TNetXi *TInstanciateurSequence::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The bound follows the product: version 18 is enough for a timetable base (16) but not for a
    // Dizudo base (20).
    return ABase.CreerNetTable(ClasseNetXi<TNetSequence>(), TXiSequence::ClassType(),
                               QStringLiteral("SEQUENCE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {16, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
