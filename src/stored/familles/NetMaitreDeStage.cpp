/*
 * Converts internship supervisors between stored idents and in-memory numbers, and creates the
 * MAITREDESTAGE table. The conversions copy the plain fields by hand, then pass one shared array
 * of references to LireReferencesVuz or EcrireReferencesVuz, so a link is described once for both
 * directions.
 */
#include "stored/familles/NetMaitreDeStage.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/familles/Entreprise.h"
#include "school/familles/FonctionEntreprise.h"
#include "school/lieux/Coordonnees.h"

#include "data/net/NetBase.h"

// Each row pairs an in-memory number with its stored ident, gives the table to look in and says
// whether the link is required. Three rows share XiAuthentifiant and differ by the fields they
// pair; the CAS one is optional. The size 7 is also written in the class, so a new row means
// changing both.
const TReferenceVuz<TypeMaitreDeStage, TypeNetMaitreDeStage> TNetMaitreDeStage::References[7] = {
    {&TypeMaitreDeStage::NumeroAuthentifiant, &TypeNetMaitreDeStage::IdentAuthentifiant,
     &TableVuz<&TBaseViVur::XiAuthentifiant>, true},
    {&TypeMaitreDeStage::NumeroAuthentifiantENT, &TypeNetMaitreDeStage::IdentAuthentifiantENT,
     &TableVuz<&TBaseViVur::XiAuthentifiant>, true},
    {&TypeMaitreDeStage::NumeroAuthentifiantCAS, &TypeNetMaitreDeStage::IdentAuthentifiantCAS,
     &TableVuz<&TBaseViVur::XiAuthentifiant>, false},
    {&TypeMaitreDeStage::NumeroCivilite, &TypeNetMaitreDeStage::IdentCivilite,
     &TableVuz<&TBaseViVur::XiCivilite>, false},
    {&TypeMaitreDeStage::NumeroCoordonnees, &TypeNetMaitreDeStage::IdentCoordonnees,
     &TableVuz<&TBaseViVur::XiCoordonnees>, false},
    {&TypeMaitreDeStage::NumeroFonctionEntreprise, &TypeNetMaitreDeStage::IdentFonctionEntreprise,
     &TableVuz<&TBaseViVur::XiFonctionEntreprise>, false},
    {&TypeMaitreDeStage::NumeroEntreprise, &TypeNetMaitreDeStage::IdentEntreprise,
     &TableVuz<&TBaseViVur::XiEntreprise>, true}};

void TNetMaitreDeStage::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetMaitreDeStage &ANet,
                                           TypeMaitreDeStage &AArticle, uint8_t AFlag) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Prenoms = ANet.Prenoms;
    AArticle.DestinataireBulletin = ANet.DestinataireBulletin;
    AArticle.DestinataireLettre = ANet.DestinataireLettre;
    AArticle.EstResponsableEntreprise = ANet.EstResponsableEntreprise;
    AArticle.EstMaitreDeStage = ANet.EstMaitreDeStage;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, References);
    // The mark has no stored field, so it can't come from ANet and ConvertirVersNet doesn't write
    // it.
    if (AFlag == 0) AArticle.EstExtrait = true;
}

void TNetMaitreDeStage::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMaitreDeStage &AArticle,
                                         TypeNetMaitreDeStage &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.Prenoms = AArticle.Prenoms;
    // The two recipient flags are copied by name because the records hold them in opposite orders;
    // a copy by position would swap them.
    ANet.DestinataireLettre = AArticle.DestinataireLettre;
    ANet.DestinataireBulletin = AArticle.DestinataireBulletin;
    ANet.EstResponsableEntreprise = AArticle.EstResponsableEntreprise;
    ANet.EstMaitreDeStage = AArticle.EstMaitreDeStage;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, References);
}

TNetXi *TInstanciateurMaitreDeStage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    // The last argument turns enciphering on and includes 27 itself: a base at 26 passes false,
    // one at 27 passes true.
    return ABase.CreerNetTable(ClasseNetXi<TNetMaitreDeStage>(), TXiMaitreDeStage::ClassType(),
                               QStringLiteral("MAITREDESTAGE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, !(ABase.VersionBase() < TypeVersion{27}));
}
