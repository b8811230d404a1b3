/*
 * Reads the older grouping records and creates the "SURMATIERE" table with the record form that
 * fits the base's version.
 */
#include "stored/enseignements/NetSurMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetSurMatiereAvant27::ConvertirDepuisNet(TPtr<IErreur> &,
                                               const TypeNetSurMatiereAvant27 &ANet,
                                               TypeSurMatiere &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.OrigineCreation = OCSMA_Utilisateur;
}

TNetXi *TInstanciateurSurMatiere::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 26 gets TNetSurMatiereAvant27, one at 27 or later TNetSurMatiere; the minimum
    // versions below depend on the product instead.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetSurMatiereAvant27>()}},
                     ClasseNetXi<TNetSurMatiere>()),
        TXiSurMatiere::ClassType(), QStringLiteral("SURMATIERE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}}),
        ATaille, AOption, false);
}
