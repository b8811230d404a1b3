#include "stored/echanges/NetSourceImportAuto.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetSourceImportAuto::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetSourceImportAuto &ANet,
                                              TypeSourceImportAuto &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.TypeDonnees = ANet.TypeDonnees;
    AArticle.SansErreur = ANet.SansErreur;
    AArticle.DateDImport = ANet.DateDImport;
    AArticle.CheminFichier = ANet.CheminFichier;
    AArticle.NomFichier = ANet.NomFichier;
    AArticle.DateModifFichier = ANet.DateModifFichier;
    AArticle.ProduitsUtilisateurs = ANet.ProduitsUtilisateurs;
    AArticle.LignesOK = 0;
    AArticle.CauseErreur.clear();
}

void TNetSourceImportAuto::ConvertirVersNet(TPtr<IErreur> &, const TypeSourceImportAuto &AArticle,
                                            TypeNetSourceImportAuto &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.TypeDonnees = AArticle.TypeDonnees;
    ANet.SansErreur = AArticle.SansErreur;
    ANet.DateDImport = AArticle.DateDImport;
    ANet.CheminFichier = AArticle.CheminFichier;
    ANet.NomFichier = AArticle.NomFichier;
    ANet.DateModifFichier = AArticle.DateModifFichier;
    ANet.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
}

TNetXi *TInstanciateurSourceImportAuto::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetSourceImportAuto>(), TXiSourceImportAuto::ClassType(),
        QStringLiteral("SOURCEIMPORTAUTO"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {21, 0, 0, 0}},
                                                 {PKV_TAV, {21, 0, 0, 0}},
                                                 {PKV_DORVANE, {22, 0, 0, 0}},
                                                 {PKV_QA, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
