#include "stored/echanges/NetSourceImportAuto.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The stored fields, under their own names either way.
template <class A, class B> void CopierSourceImportAuto(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.TypeDonnees = ADe.TypeDonnees;
    AVers.SansErreur = ADe.SansErreur;
    AVers.DateDImport = ADe.DateDImport;
    AVers.CheminFichier = ADe.CheminFichier;
    AVers.NomFichier = ADe.NomFichier;
    AVers.DateModifFichier = ADe.DateModifFichier;
    AVers.ProduitsUtilisateurs = ADe.ProduitsUtilisateurs;
}

} // namespace

void TNetSourceImportAuto::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetSourceImportAuto &ANet,
                                              TypeSourceImportAuto &AArticle, uint8_t) {
    CopierSourceImportAuto(ANet, AArticle);
    AArticle.LignesOK = 0;
    AArticle.CauseErreur.clear();
}

void TNetSourceImportAuto::ConvertirVersNet(TPtr<IErreur> &, const TypeSourceImportAuto &AArticle,
                                            TypeNetSourceImportAuto &ANet, uint8_t, uint32_t) {
    CopierSourceImportAuto(AArticle, ANet);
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
