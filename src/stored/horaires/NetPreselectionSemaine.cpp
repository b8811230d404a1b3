/*
 * Converts the user's week selections between row and article and creates their table object. Both
 * conversions copy the same three fields, so a new field has to be added to each of them.
 */
#include "stored/horaires/NetPreselectionSemaine.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// The error list and the flag are left unnamed because a plain copy uses neither; no error is
// reported from here.
void TNetPreselectionSemaine::ConvertirDepuisNet(TPtr<IErreur> &,
                                                 const TypeNetPreselectionSemaine &ANet,
                                                 TypePreselectionSemaine &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Domaine = ANet.Domaine;
}

// The row's identifier is taken from the article, so the row number passed last is not used.
void TNetPreselectionSemaine::ConvertirVersNet(TPtr<IErreur> &,
                                               const TypePreselectionSemaine &AArticle,
                                               TypeNetPreselectionSemaine &ANet, uint8_t,
                                               uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.Domaine = AArticle.Domaine;
}

TNetXi *TInstanciateurPreselectionSemaine::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    // The stored name differs from that of the types. It has to stay as it is for the table to be
    // found in existing bases.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetPreselectionSemaine>(), TXiPreselectionSemaine::ClassType(),
        QStringLiteral("PERIODEPERSONNALISEE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {22, 0, 0, 0}}}), ATaille, AOption,
        false);
}
