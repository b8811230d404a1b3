#include "stored/familles/NetEntreprise.h"

#include "stored/contrats/ConvertisseurSiegeSocialEntreprise.h"
#include "stored/socle/ChoixForme.h"

#include "school/eleves/CompagnieAssurance.h"
#include "school/familles/DomaineProfessionnel.h"
#include "school/lieux/Coordonnees.h"
#include "school/stages/OffreDeStage.h"

#include "data/net/NetBase.h"

namespace {

// The references and fields every layout holds under the same names; the flag 0 (the base
// file's reading) marks the company extracted.
template <class TNet>
void LireCommunEntreprise(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                          TypeEntreprise &AArticle, uint8_t AFlag) {
    const TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroCoordonnees = TraduireIdentEnNumero(
        b ? b->XiCoordonnees : nullptr, ANet.IdentCoordonnees, false, &ATable, AErreurs);
    AArticle.NumeroDomaineProfessionnel =
        TraduireIdentEnNumero(b ? b->XiDomaineProfessionnel : nullptr,
                              ANet.IdentDomaineProfessionnel, false, &ATable, AErreurs);
    AArticle.NumeroCompagnieAssurance =
        TraduireIdentEnNumero(b ? b->XiCompagnieAssurance : nullptr, ANet.IdentCompagnieAssurance,
                              false, &ATable, AErreurs);
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.NoSIRET = ANet.NoSIRET;
    AArticle.NoURSSAF = ANet.NoURSSAF;
    AArticle.NoAPE = ANet.NoAPE;
    AArticle.PoliceAssurance = ANet.PoliceAssurance;
    AArticle.Hebergement = ANet.Hebergement;
    AArticle.TaxeApprentissage = ANet.TaxeApprentissage;
    if (AFlag == 0) AArticle.EstExtrait = true;
}

// Below 27 a company named its head office: the link goes to the head-office converter (when
// the base has one), and the company is no head office itself. A head office 0 changes nothing.
template <class TNet>
void TransmettreSiegeSocial(const TNetViVur &ATable, const TNet &ANet, TypeEntreprise &AArticle) {
    AArticle.RaisonSociale = ANet.Raisonsociale;
    AArticle.DateCreation = 0;
    if (!ANet.IdentSiegeSocial) return;
    TPtr<IConvertisseurSiegeSocialEntreprise> c;
    if (ATable.Convertisseurs())
        Supports<IConvertisseurSiegeSocialEntreprise>(
            ATable.Convertisseurs()->Get(
                QString::fromUtf16(KNomConvertisseurSiegeSocialEntreprise)),
            c);
    if (c) c->AjouterEntreprise(ANet.Ident, ANet.IdentSiegeSocial);
    AArticle.EstSiegeSocial = false;
}

} // namespace

void TNetEntreprise::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEntreprise &ANet,
                                        TypeEntreprise &AArticle, uint8_t AFlag) {
    LireCommunEntreprise(*this, AErreurs, ANet, AArticle, AFlag);
    AArticle.RaisonSociale = ANet.RaisonSociale;
    AArticle.DerogationMachineDangereuse = ANet.DerogationMachineDangereuse;
    AArticle.DateValiditeDerogationMachineDangereuse = ANet.DateValiditeDerogationMachineDangereuse;
    AArticle.AccepteStagiaires = ANet.AccepteStagiaires;
    AArticle.EstSiegeSocial = ANet.EstSiegeSocial;
    AArticle.NombreMaxStagiaire = ANet.NombreMaxStagiaire;
    AArticle.PublicationWeb = ANet.PublicationWeb;
    AArticle.CommentairePublie = ANet.CommentairePublie;
    AArticle.DateCreation = ANet.DateCreation;
    AArticle.DateDerniereModification = ANet.DateDerniereModificaion;
}

void TNetEntreprise::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEntreprise &AArticle,
                                      TypeNetEntreprise &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentCoordonnees = TraduireNumeroEnIdent(
        b ? b->XiCoordonnees : nullptr, AArticle.NumeroCoordonnees, false, this, AErreurs);
    ANet.RaisonSociale = AArticle.RaisonSociale;
    ANet.IdentDomaineProfessionnel =
        TraduireNumeroEnIdent(b ? b->XiDomaineProfessionnel : nullptr,
                              AArticle.NumeroDomaineProfessionnel, false, this, AErreurs);
    ANet.Commentaire = AArticle.Commentaire;
    ANet.NoSIRET = AArticle.NoSIRET;
    ANet.NoURSSAF = AArticle.NoURSSAF;
    ANet.NoAPE = AArticle.NoAPE;
    ANet.IdentCompagnieAssurance =
        TraduireNumeroEnIdent(b ? b->XiCompagnieAssurance : nullptr,
                              AArticle.NumeroCompagnieAssurance, false, this, AErreurs);
    ANet.PoliceAssurance = AArticle.PoliceAssurance;
    ANet.Hebergement = AArticle.Hebergement;
    ANet.TaxeApprentissage = AArticle.TaxeApprentissage;
    ANet.DerogationMachineDangereuse = AArticle.DerogationMachineDangereuse;
    ANet.DateValiditeDerogationMachineDangereuse = AArticle.DateValiditeDerogationMachineDangereuse;
    ANet.AccepteStagiaires = AArticle.AccepteStagiaires;
    ANet.EstSiegeSocial = AArticle.EstSiegeSocial;
    ANet.NombreMaxStagiaire = AArticle.NombreMaxStagiaire;
    ANet.PublicationWeb = AArticle.PublicationWeb;
    ANet.CommentairePublie = AArticle.CommentairePublie;
    ANet.DateCreation = AArticle.DateCreation;
    ANet.DateDerniereModificaion = AArticle.DateDerniereModification;
}

void TNetEntrepriseAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetEntrepriseAvant2017 &ANet,
                                                 TypeEntreprise &AArticle, uint8_t AFlag) {
    LireCommunEntreprise(*this, AErreurs, ANet, AArticle, AFlag);
    AArticle.RaisonSociale = ANet.RaisonSociale;
    AArticle.DerogationMachineDangereuse = ANet.DerogationMachineDangereuse;
    AArticle.DateValiditeDerogationMachineDangereuse = ANet.DateValiditeDerogationMachineDangereuse;
    AArticle.AccepteStagiaires = ANet.AccepteStagiaires;
    AArticle.EstSiegeSocial = ANet.EstSiegeSocial;
    AArticle.DateCreation = 0;
}

void TNetEntrepriseAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetEntrepriseAvant27_0_0 &ANet,
                                                   TypeEntreprise &AArticle, uint8_t AFlag) {
    LireCommunEntreprise(*this, AErreurs, ANet, AArticle, AFlag);
    AArticle.DerogationMachineDangereuse = ANet.DerogationMachineDangereuse;
    AArticle.DateValiditeDerogationMachineDangereuse = ANet.DateValiditeDerogationMachineDangereuse;
    TransmettreSiegeSocial(*this, ANet, AArticle);
}

void TNetEntrepriseAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetEntrepriseAvant26_0_0 &ANet,
                                                   TypeEntreprise &AArticle, uint8_t AFlag) {
    LireCommunEntreprise(*this, AErreurs, ANet, AArticle, AFlag);
    TransmettreSiegeSocial(*this, ANet, AArticle);
}

void TConvertisseurPublicationWebAvant2017::TraiterPostLecture(TPtr<IErreur> &) {
    if (!FBase || !FBase->XiEntreprise || !FBase->XiOffreDeStage) return;
    TXiEntreprise &entreprises = *FBase->XiEntreprise;
    for (const uint32_t n : entreprises.TousLesNumeros()) {
        if (!entreprises.AccepteStagiaires(n) || !FBase->XiOffreDeStage->EntrepriseAOffrePubliee(n))
            continue;
        // The row operation of the company service's publication change
        // (IServiceEntreprise.ModifierPublicationWeb); a refusal leaves the company as read.
        try {
            TypeEntreprise e = *entreprises.GetArticleExistant(n);
            e.PublicationWeb = true;
            entreprises.Modifier(n, e);
        } catch (const Exception &) {}
    }
}

TNetXi *TInstanciateurEntreprise::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version,
                                         {{{26}, ClasseNetXi<TNetEntrepriseAvant26_0_0>()},
                                          {{27}, ClasseNetXi<TNetEntrepriseAvant27_0_0>()},
                                          {{2017}, ClasseNetXi<TNetEntrepriseAvant2017>()}},
                                         ClasseNetXi<TNetEntreprise>()),
                            TXiEntreprise::ClassType(), QStringLiteral("ENTREPRISE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    if (convertisseurs && version < TypeVersion{2017}) {
        const TPtr<TConvertisseurPublicationWebAvant2017> c =
            Creer<TConvertisseurPublicationWebAvant2017>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(QStringLiteral("C_Cvt_PublicationWebAvant2017"),
                                             TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
