#include "stored/eleves/NetDossierMedical.h"

#include "stored/lieux/NetTelephone.h"
#include "stored/socle/ChoixForme.h"

#include "school/suivi/ProjetIndividuel.h"

#include "data/net/NetBase.h"

namespace {

// The fields every layout holds alike.
template <class TNet>
void LireCommunDossierMedical(const TNet &ANet, TypeDossierMedical &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.NomMedecin = ANet.NomMedecin;
    AArticle.HospitatlisationAutorise = ANet.HospitatlisationAutorise;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.CommentaireParent = ANet.CommentaireParent;
    AArticle.Confidentiel = ANet.Confidentiel;
}

// The project a file of a base below 27 named, handed to the converter when it exists; an
// identifier that does not translate (or 0) hands nothing.
template <class TNet>
void TransmettreProjetDossierMedical(TNetViVur &ATable, THandoffProjetIndividuelAvant27 &AHandoff,
                                     TPtr<IErreur> &AErreurs, const TNet &ANet) {
    const TBaseViVur *b = ATable.BaseViVur();
    TXiProjetIndividuel *projets = b ? b->XiProjetIndividuel : nullptr;
    const uint32_t projet =
        TraduireIdentEnNumero(projets, ANet.IdentProjetIndividuel, false, &ATable, AErreurs);
    if (!projet || !projets->Get(projet)) return;
    if (const auto c = AHandoff.Convertisseur(ATable))
        c->AjouterDossierMedical(
            TDossierMedicalAvant27{ANet.Ident, projet, ANet.ConsultableParEquipePedagogique});
}

} // namespace

void TNetDossierMedical::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetDossierMedical &ANet,
                                            TypeDossierMedical &AArticle, uint8_t) {
    LireCommunDossierMedical(ANet, AArticle);
    AArticle.TelephoneFixeMedecin = TelephoneNormalise(ANet.TelephoneFixeMedecin);
    AArticle.TelephonePortableMedecin = TelephoneNormalise(ANet.TelephonePortableMedecin);
}

void TNetDossierMedical::ConvertirVersNet(TPtr<IErreur> &, const TypeDossierMedical &AArticle,
                                          TypeNetDossierMedical &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.NomMedecin = AArticle.NomMedecin;
    ANet.TelephoneFixeMedecin = TelephoneNormalise(AArticle.TelephoneFixeMedecin);
    ANet.TelephonePortableMedecin = TelephoneNormalise(AArticle.TelephonePortableMedecin);
    ANet.HospitatlisationAutorise = AArticle.HospitatlisationAutorise;
    ANet.Commentaire = AArticle.Commentaire;
    ANet.CommentaireParent = AArticle.CommentaireParent;
    ANet.Confidentiel = AArticle.Confidentiel;
}

void TNetDossierMedicalAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetDossierMedicalAvant27 &ANet,
                                                   TypeDossierMedical &AArticle, uint8_t) {
    LireCommunDossierMedical(ANet, AArticle);
    AArticle.TelephoneFixeMedecin = TelephoneNormalise(ANet.TelephoneFixeMedecin);
    AArticle.TelephonePortableMedecin = TelephoneNormalise(ANet.TelephonePortableMedecin);
    TransmettreProjetDossierMedical(*this, FHandoff, AErreurs, ANet);
}

void TNetDossierMedicalVuzAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetDossierMedicalVuzAvant26 &ANet,
                                                      TypeDossierMedical &AArticle, uint8_t) {
    LireCommunDossierMedical(ANet, AArticle);
    AArticle.TelephoneFixeMedecin = TypeTelephone();
    AArticle.TelephoneFixeMedecin.SetNumero(ANet.TelephoneMedecin);
    AArticle.TelephonePortableMedecin = TypeTelephone();
    TransmettreProjetDossierMedical(*this, FHandoff, AErreurs, ANet);
}

TNetXi *TInstanciateurDossierMedical::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    return ABase.CreerNetTable(
        ChoisirForme(version,
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetDossierMedicalVuzAvant26>()},
                      {{27, 0, 0, 0}, ClasseNetXi<TNetDossierMedicalAvant27>()}},
                     ClasseNetXi<TNetDossierMedical>()),
        TXiDossierMedical::ClassType(), QStringLiteral("DOSSIERMEDICAL"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, !(version < TypeVersion{27}));
}
