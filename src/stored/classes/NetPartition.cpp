/*
 * Converts partitions between the working and the stored record and creates their stored table.
 * The plain fields are copied unchanged in both directions; the class alone is translated, from
 * identifier to row number on reading and back on writing. Both conversions must cover the same
 * fields, or a value would be lost between a writing and the next reading.
 */
#include "stored/classes/NetPartition.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetPartition::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPartition &ANet,
                                       TypePartition &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    // The class is required (true). With no base, the translation receives a null table along with
    // the list of errors.
    AArticle.NumeroClasse =
        TraduireIdentEnNumero(b ? b->XiClasse : nullptr, ANet.IdentClasse, true, this, AErreurs);
    AArticle.CouleurParties = ANet.CouleurParties;
    AArticle.GenerationAutomatique = ANet.GenerationAutomatique;
    AArticle.Gaev = ANet.GAEV;
}

void TNetPartition::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePartition &AArticle,
                                     TypeNetPartition &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    // The row number means something only in the loaded table, so the class's identifier is stored
    // in its place.
    ANet.IdentClasse = TraduireNumeroEnIdent(b ? b->XiClasse : nullptr, AArticle.NumeroClasse, true,
                                             this, AErreurs);
    ANet.CouleurParties = AArticle.CouleurParties;
    ANet.GenerationAutomatique = AArticle.GenerationAutomatique;
    ANet.GAEV = AArticle.Gaev;
}

TNetXi *TInstanciateurPartition::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetPartition>(), TXiPartition::ClassType(), QStringLiteral("PARTITION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
