/*
 * Copies kinship records field by field between the stored and in-memory forms, and creates the
 * LIENPARENTE table. No field refers to another table, so neither conversion uses the base or the
 * error parameter, and one is the mirror of the other.
 */
#include "stored/familles/NetLienParente.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetLienParente::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetLienParente &ANet,
                                         TypeLienParente &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.LibelleLong = ANet.LibelleLong;
    AArticle.LibelleCourt = ANet.LibelleCourt;
    AArticle.CodeSconet = ANet.CodeSconet;
}

void TNetLienParente::ConvertirVersNet(TPtr<IErreur> &, const TypeLienParente &AArticle,
                                       TypeNetLienParente &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.LibelleLong = AArticle.LibelleLong;
    ANet.LibelleCourt = AArticle.LibelleCourt;
    ANet.CodeSconet = AArticle.CodeSconet;
}

TNetXi *TInstanciateurLienParente::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The threshold depends on the product: at version 12 a Dorvane base is past its 10, while a
    // timetable base is still under its 14.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetLienParente>(), TXiLienParente::ClassType(), QStringLiteral("LIENPARENTE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {14, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
