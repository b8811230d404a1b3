/*
 * Copies the identifier and the name of a contact's function between the stored row and the
 * article, and creates the table that holds them.
 */
#include "stored/familles/NetFonctionEntreprise.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetFonctionEntreprise::ConvertirDepuisNet(TPtr<IErreur> &,
                                                const TypeNetFonctionEntreprise &ANet,
                                                TypeFonctionEntreprise &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
}

void TNetFonctionEntreprise::ConvertirVersNet(TPtr<IErreur> &,
                                              const TypeFonctionEntreprise &AArticle,
                                              TypeNetFonctionEntreprise &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
}

TNetXi *TInstanciateurFonctionEntreprise::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    // One layout serves every version, so the class is given directly, without a choice by
    // version. The minimum version depends on the product: at version 16 a PKV_TAV base has the
    // table, while a PKV_DIZUDO base has it from 20.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetFonctionEntreprise>(), TXiFonctionEntreprise::ClassType(),
        QStringLiteral("FONCTIONENTREPRISE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
