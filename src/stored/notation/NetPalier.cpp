/*
 * Converts stages between their stored records and TypePalier, and creates the "PALIER" table for
 * a base. Instancier picks the table class from the version of the base; that class then converts
 * row by row. Neither layout holds a reference to another table, so the conversions are plain
 * copies apart from the origin in old rows.
 */
#include "stored/notation/NetPalier.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/OrigineCreationPalier.h"

#include "data/net/NetBase.h"

void TNetPalier::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetPalier &ANet,
                                    TypePalier &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Ordre = ANet.Ordre;
}

void TNetPalier::ConvertirVersNet(TPtr<IErreur> &, const TypePalier &AArticle, TypeNetPalier &ANet,
                                  uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Ordre = AArticle.Ordre;
}

void TNetPalierAvant2017::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetPalierAvant2017 &ANet,
                                             TypePalier &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Ordre = ANet.Ordre;
    // The old layout has no origin field, so it is derived from the code.
    // EquivalenceCadreEuropeen, DepuisXML and IdLPC are not carried over.
    AArticle.OrigineCreation = CodeVersOrigineCreationPalier(ANet.Code);
}

TNetXi *TInstanciateurPalier::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A 2016 base gets TNetPalierAvant2017, a 2017 one TNetPalier.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetPalierAvant2017>()}},
                     ClasseNetXi<TNetPalier>()),
        TXiPalier::ClassType(), QStringLiteral("PALIER"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
