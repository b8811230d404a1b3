/*
 * Turns course memos from table rows into stored records and back, and creates the stored table.
 * The link to the course is the one value that changes form: a row number in memory, an identifier
 * in the file, translated through the base's course table.
 */
#include "stored/cours/NetMemoCours.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Cours.h"

#include "data/net/NetBase.h"

void TNetMemoCours::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMemoCours &ANet,
                                       TypeMemoCours &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // The base can be null here; a null table is then handed to the translation rather than read
    // through b.
    AArticle.NumeroCours =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, ANet.IdentCours, false, this, AErreurs);
    AArticle.Domaine = ANet.Domaine;
}

void TNetMemoCours::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMemoCours &AArticle,
                                     TypeNetMemoCours &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.IdentCours =
        TraduireNumeroEnIdent(b ? b->XiCours : nullptr, AArticle.NumeroCours, true, this, AErreurs);
    ANet.Domaine = AArticle.Domaine;
}

TNetXi *TInstanciateurMemoCours::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetMemoCours>(), TXiMemoCours::ClassType(), QStringLiteral("MEMOCOURS"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {22, 0, 0, 0}}}), ATaille, AOption,
        false);
}
