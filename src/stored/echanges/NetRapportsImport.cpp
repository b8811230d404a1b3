/*
 * Converts saved import formats and import reports between their stored and in-memory forms.
 * Fields common to both forms are copied by two templates used in either direction, and the link
 * to the external file is translated separately through a table found when each converter is
 * constructed. Reports have two stored layouts: the older one carries fewer fields, and reading it
 * fills the rest with fixed values. The product and version of the base decide which layout is
 * used.
 */
#include "stored/echanges/NetRapportsImport.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// Accepts a table of a class derived from TXiFichierExterne as well as that class itself. The
// result is null without a base.
TXiClientServeur_ *Fichiers(TBaseXi *ABase) {
    return ABase ? ABase->TableDeClasseOuDerivee(TXiFichierExterne::ClassType()) : nullptr;
}

// Dizudo, timetable and Dorvane bases.
bool EstProduitScolaire(TypeProduitOrlek AProduit) {
    // Groups the products whose report layout changes at 27; PKV_QA is left out because its own
    // change comes at 14.
    return AProduit == PKV_DIZUDO || AProduit == PKV_TAV || AProduit == PKV_DORVANE;
}

// The fields a saved format stores under their own names, either way.
template <class A, class B> void CopierFormat(const A &ADe, B &AVers) {
    // The external file is not copied here, since it is an identifier on one side and a row number
    // on the other. The creator and the user products are left out too, and the writing conversion
    // sets them itself.
    AVers.Ident = ADe.Ident;
    AVers.Libelle = ADe.Libelle;
    AVers.FormatDImport = ADe.FormatDImport;
    AVers.GenreParametre = ADe.GenreParametre;
    AVers.Date = ADe.Date;
    AVers.ModeAuto = ADe.ModeAuto;
}

// The fields a report stores under their own names, either way.
template <class A, class B> void CopierRapport(const A &ADe, B &AVers) {
    // Unlike a format, a report carries its creator and user products in both forms, so only the
    // external file remains for the callers to translate.
    AVers.Ident = ADe.Ident;
    AVers.GenreImportExport = ADe.GenreImportExport;
    AVers.ModeAuto = ADe.ModeAuto;
    AVers.Libelle = ADe.Libelle;
    AVers.GenreRapport = ADe.GenreRapport;
    AVers.Date = ADe.Date;
    AVers.Createur = ADe.Createur;
    AVers.NombreLignes = ADe.NombreLignes;
    AVers.NombreLignesEnErreur = ADe.NombreLignesEnErreur;
    AVers.DescriptionErreur = ADe.DescriptionErreur;
    AVers.ProduitsUtilisateurs = ADe.ProduitsUtilisateurs;
}

} // namespace

// The base class is constructed before FFichiers, so BaseXi() can already be called here. The
// lookup takes place at this moment, so the table of external files has to be in the base
// beforehand.
TNetFormatImportExport::TNetFormatImportExport(const TParametresNetXi &AParametres)
    : TNetXiTransType(AParametres), FFichiers(Fichiers(BaseXi())) {}

void TNetFormatImportExport::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetFormatImportExport &ANet,
                                                TypeFormatImportExport &AArticle, uint8_t) {
    // The stored creator and user products are not read.
    CopierFormat(ANet, AArticle);
    // The external file is required when a format is read, whereas a report in the current layout
    // may lack one.
    AArticle.NumeroFichierExterne =
        TraduireIdentEnNumero(FFichiers, ANet.IdentFichierExterne, true, this, AErreurs);
}

void TNetFormatImportExport::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                              const TypeFormatImportExport &AArticle,
                                              TypeNetFormatImportExport &ANet, uint8_t, uint32_t) {
    CopierFormat(AArticle, ANet);
    ANet.IdentFichierExterne =
        TraduireNumeroEnIdent(FFichiers, AArticle.NumeroFichierExterne, false, this, AErreurs);
    // These two columns exist in the stored row but get no value from CopierFormat, so they are
    // written as zero and empty whatever they held before.
    ANet.Createur = 0;
    ANet.ProduitsUtilisateurs = {};
}

TNetRapportDImport::TNetRapportDImport(const TParametresNetXi &AParametres)
    : TNetXiTransType(AParametres), FFichiers(Fichiers(BaseXi())) {}

void TNetRapportDImport::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetRapportDImport &ANet,
                                            TypeRapportDImport &AArticle, uint8_t) {
    CopierRapport(ANet, AArticle);
    // Optional: a report can be read without any external file.
    AArticle.NumeroFichierExterne =
        TraduireIdentEnNumero(FFichiers, ANet.IdentFichierExterne, false, this, AErreurs);
}

void TNetRapportDImport::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeRapportDImport &AArticle,
                                          TypeNetRapportDImport &ANet, uint8_t, uint32_t) {
    CopierRapport(AArticle, ANet);
    ANet.IdentFichierExterne =
        TraduireNumeroEnIdent(FFichiers, AArticle.NumeroFichierExterne, false, this, AErreurs);
}

TNetRapportDImportQaAvant14_0_0::TNetRapportDImportQaAvant14_0_0(
    const TParametresNetXi &AParametres)
    : TNetXiTransType(AParametres), FFichiers(Fichiers(BaseXi())) {}

// Despite the Qa in its name, this layout also serves Dizudo, timetable and Dorvane bases below
// 27.
void TNetRapportDImportQaAvant14_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRapportDImportQaAvant14_0_0 &ANet,
    TypeRapportDImport &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Date = ANet.Date;
    AArticle.Createur = ANet.Createur;
    AArticle.ProduitsUtilisateurs = ANet.ProduitsUtilisateurs;
    // From here the fields the older layout does not supply get fixed values, so that none keeps
    // what the record held before. Such a report reads as a detailed import report, not automatic,
    // with zero lines, zero errors and an empty description.
    AArticle.GenreImportExport = 0;
    AArticle.ModeAuto = false;
    AArticle.GenreRapport = tgrieRapportImportDetaille;
    AArticle.NombreLignes = 0;
    AArticle.NombreLignesEnErreur = 0;
    AArticle.DescriptionErreur.clear();
    // The older layout requires the external file, where the current one does not.
    AArticle.NumeroFichierExterne =
        TraduireIdentEnNumero(FFichiers, ANet.IdentFichierExterne, true, this, AErreurs);
}

TNetXi *TInstanciateurFormatImportExport::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    // The minimums, 27 for three products and 14 for PKV_QA, are the versions at which reports
    // change layout, so a base of these products that reaches the minimum for formats also uses
    // the current report layout.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetFormatImportExport>(), TXiFormatImportExport::ClassType(),
        QStringLiteral("FORMATIMPORTEXPORT"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {27, 0, 0, 0}},
                                                 {PKV_TAV, {27, 0, 0, 0}},
                                                 {PKV_DORVANE, {27, 0, 0, 0}},
                                                 {PKV_QA, {14, 0, 0, 0}}}),
        ATaille, AOption, false);
}

TNetXi *TInstanciateurRapportDImport::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    const TypeProduitOrlek produit = ABase.Produit();
    const TypeVersion version = ABase.VersionBase();
    // A Dizudo base at 26 takes the older layout and one at 27 the current; for PKV_QA the switch
    // falls between 13 and 14. Any other product takes the current layout at every version.
    const bool ancienne = (EstProduitScolaire(produit) && version < TypeVersion{27}) ||
                          (produit == PKV_QA && version < TypeVersion{14});
    // Both layouts share the table name and the in-memory class, so only the converter changes.
    // With the minimums below, the older layout covers 20 to 26 for the three school products and
    // 10 to 13 for PKV_QA.
    return ABase.CreerNetTable(ancienne ? ClasseNetXi<TNetRapportDImportQaAvant14_0_0>()
                                        : ClasseNetXi<TNetRapportDImport>(),
                               TXiRapportDImport::ClassType(), QStringLiteral("RAPPORTDIMPORT"),
                               VersionMinSelonProduit(produit, {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                {PKV_TAV, {20, 0, 0, 0}},
                                                                {PKV_DORVANE, {20, 0, 0, 0}},
                                                                {PKV_QA, {10, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
