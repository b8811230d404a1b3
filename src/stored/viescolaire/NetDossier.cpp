/*
 * Converts case files between the "DOSSIER" row and the in-memory record, and creates the table.
 * Both conversions copy the plain fields one by one and pass the same link array to a read or a
 * write helper, so a link added to the array is handled in both directions. IdentObjetDossier
 * stays outside the array because the record no longer uses it.
 */
#include "stored/viescolaire/NetDossier.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/ActeurDossier.h"
#include "school/viescolaire/LieuDossier.h"

#include "data/net/NetBase.h"

namespace {

// Only the pupil is required. Victim and witness are two separate links into the same table,
// XiActeurDossier.
const TReferenceVuz<TypeDossier, TypeNetDossier> KReferencesDossier[] = {
    {&TypeDossier::NumeroEleve, &TypeNetDossier::IdentEleve, TableVuz<&TBaseViVur::XiEleve>, true},
    {&TypeDossier::NumeroPersonnel, &TypeNetDossier::IdentPersonnel,
     TableVuz<&TBaseViVur::XiPersonnel>, false},
    {&TypeDossier::NumeroProfesseur, &TypeNetDossier::IdentProfesseur,
     TableVuz<&TBaseViVur::XiProfesseur>, false},
    {&TypeDossier::NumeroLieuDossier, &TypeNetDossier::IdentLieuDossier,
     TableVuz<&TBaseViVur::XiLieuDossier>, false},
    {&TypeDossier::NumeroVictime, &TypeNetDossier::IdentVictime,
     TableVuz<&TBaseViVur::XiActeurDossier>, false},
    {&TypeDossier::NumeroTemoin, &TypeNetDossier::IdentTemoin,
     TableVuz<&TBaseViVur::XiActeurDossier>, false}};

} // namespace

void TNetDossier::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDossier &ANet,
                                     TypeDossier &AArticle, uint8_t AFlag) {
    AArticle.Ident = ANet.Ident;
    AArticle.GenreCategorieDossier = ANet.GenreCategorieDossier;
    // Fills the six Numero fields from the Ident fields; ANet.IdentObjetDossier is not among them
    // and is ignored.
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesDossier);
    AArticle.DateDossier = ANet.DateDossier;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.Deploye = ANet.Deploye;
    AArticle.PublicationWeb = ANet.PublicationWeb;
    // Any other flag leaves EstExtrait as it was: nothing here sets it to false.
    if (AFlag == 0) AArticle.EstExtrait = true;
}

// The flag and the last number are unnamed because the row is written the same way whatever they
// hold. EstExtrait has no field in the row and is lost on writing.
void TNetDossier::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDossier &AArticle,
                                   TypeNetDossier &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.GenreCategorieDossier = AArticle.GenreCategorieDossier;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesDossier);
    // The link array does not cover this field, so it is set by hand; without this line the row
    // would keep whatever it held before.
    ANet.IdentObjetDossier = 0;
    ANet.DateDossier = AArticle.DateDossier;
    ANet.Commentaire = AArticle.Commentaire;
    ANet.Deploye = AArticle.Deploye;
    ANet.PublicationWeb = AArticle.PublicationWeb;
}

TNetXi *TInstanciateurDossier::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The minimum version depends on the product: 20 for the two listed.
    return ABase.CreerNetTable(ClasseNetXi<TNetDossier>(), TXiDossier::ClassType(),
                               QStringLiteral("DOSSIER"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
