#include "stored/personnels/NetPersonnel.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/personnels/FonctionPersonnel.h"

#include "data/net/NetBase.h"

namespace {

using XI = TBaseViVur;

// The references every layout holds under the same names; the cloud account apart, as the
// oldest layout names it otherwise.
template <class TNet>
constexpr TReferenceVuz<TypePersonnel, TNet> ReferencesPersonnel[10] = {
    {&TypePersonnel::NumeroCivilite, &TNet::IdentCivilite, &TableVuz<&XI::XiCivilite>, false},
    {&TypePersonnel::NumeroFonction, &TNet::IdentFonction, &TableVuz<&XI::XiFonctionPersonnel>,
     false},
    {&TypePersonnel::NumeroAuthentifiant, &TNet::IdentAuthentifiant,
     &TableVuz<&XI::XiAuthentifiant>, true},
    {&TypePersonnel::NumeroAuthentifiantENT, &TNet::IdentAuthentifiantENT,
     &TableVuz<&XI::XiAuthentifiant>, true},
    {&TypePersonnel::NumeroAuthentifiantCAS, &TNet::IdentAuthentifiantCAS,
     &TableVuz<&XI::XiAuthentifiant>, false},
    {&TypePersonnel::NumeroAuthentifiantImportENT, &TNet::IdentAuthentifiantImportENT,
     &TableVuz<&XI::XiAuthentifiant>, false},
    {&TypePersonnel::NumeroCoordonnees, &TNet::IdentCoordonnees, &TableVuz<&XI::XiCoordonnees>,
     false},
    {&TypePersonnel::NumeroAutorisation, &TNet::IdentAutorisation,
     &TableVuz<&XI::XiAutorisationPersonnel>, false},
    {&TypePersonnel::NumeroCopieUtilisateur, &TNet::IdentCopieUtilisateur,
     &TableVuz<&XI::XiCopieUtilisateur>, false},
    {&TypePersonnel::NumeroFichierExternePhoto, &TNet::IdentFichierExternePhoto,
     &TableVuz<&XI::XiFichierExterne>, false}};

template <class TNet, uint32_t TNet::*AIdentO365>
constexpr TReferenceVuz<TypePersonnel, TNet> ReferenceO365[1] = {
    {&TypePersonnel::NumeroO365, AIdentO365, &TableVuz<&XI::XiO365>, false}};

// The plain fields every layout stores under their own names, either way.
template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.Nom = ADe.Nom;
    AVers.Prenom = ADe.Prenom;
    AVers.AutoriseSanction = ADe.AutoriseSanction;
    AVers.PresidentConseil = ADe.PresidentConseil;
    AVers.DestinataireInfosGenerales = ADe.DestinataireInfosGenerales;
    AVers.DestinataireInfosParent = ADe.DestinataireInfosParent;
    AVers.CommunicationAutorisation = ADe.CommunicationAutorisation;
    AVers.AccesModeDirIzirorar = ADe.AccesModeDirIzirorar;
}

template <class TNet, uint32_t TNet::*AIdentO365>
void LirePersonnel(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                   TypePersonnel &AArticle) {
    CopierCommun(ANet, AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationPersonnel(ANet.OrigineCreation & 0xFFu);
    AArticle.EtatLienUtilisateur = TypeEtatLienUtilisateur(ANet.EtatLienUtilisateur & 0xFFu);
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferencesPersonnel<TNet>);
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferenceO365<TNet, AIdentO365>);
}

} // namespace

void TNetPersonnel::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPersonnel &ANet,
                                       TypePersonnel &AArticle, uint8_t) {
    LirePersonnel<TypeNetPersonnel, &TypeNetPersonnel::IdentO365>(*this, AErreurs, ANet, AArticle);
    AArticle.NomDeNaissance = ANet.NomDeNaissance;
    AArticle.EstContactVS = ANet.EstContactVS;
    AArticle.EstMembreDuCA = ANet.EstMembreDuCA;
}

void TNetPersonnel::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePersonnel &AArticle,
                                     TypeNetPersonnel &ANet, uint8_t, uint32_t) {
    ANet = TypeNetPersonnel{};
    CopierCommun(AArticle, ANet);
    ANet.OrigineCreation = uint8_t(AArticle.OrigineCreation);
    ANet.EtatLienUtilisateur = uint8_t(AArticle.EtatLienUtilisateur);
    ANet.NomDeNaissance = AArticle.NomDeNaissance;
    ANet.EstContactVS = AArticle.EstContactVS;
    ANet.EstMembreDuCA = AArticle.EstMembreDuCA;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferencesPersonnel<TypeNetPersonnel>);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet,
                        ReferenceO365<TypeNetPersonnel, &TypeNetPersonnel::IdentO365>);
}

void TNetPersonnelAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetPersonnelAvant2017 &ANet,
                                                TypePersonnel &AArticle, uint8_t) {
    LirePersonnel<TypeNetPersonnelAvant2017, &TypeNetPersonnelAvant2017::IdentO365>(*this, AErreurs,
                                                                                    ANet, AArticle);
    AArticle.NomDeNaissance.clear();
    AArticle.EstMembreDuCA = false;
    AArticle.EstContactVS = ANet.EstContactVS;
}

void TNetPersonnelAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetPersonnelAvant26 &ANet,
                                              TypePersonnel &AArticle, uint8_t) {
    LirePersonnel<TypeNetPersonnelAvant26, &TypeNetPersonnelAvant26::IdentVeziDaz>(*this, AErreurs,
                                                                                   ANet, AArticle);
    AArticle.NomDeNaissance.clear();
    AArticle.EstMembreDuCA = false;
    // A function of no row counts as none.
    const TypeGenreFonctionPersonnel genre =
        BaseViVur() && BaseViVur()->XiFonctionPersonnel
            ? BaseViVur()->XiFonctionPersonnel->GenreDeFonction(AArticle.NumeroFonction)
            : FP_Aucune;
    AArticle.EstContactVS = genre == FP_Direction || genre == FP_DirIzirorar;
}

TNetXi *TInstanciateurPersonnel::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    return ABase.CreerNetTable(
        ChoisirForme(version,
                     {{{26}, ClasseNetXi<TNetPersonnelAvant26>()},
                      {{2017}, ClasseNetXi<TNetPersonnelAvant2017>()}},
                     ClasseNetXi<TNetPersonnel>()),
        TXiPersonnel::ClassType(), QStringLiteral("PERSONNEL"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, !(version < TypeVersion{27}));
}
