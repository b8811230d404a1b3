#include "stored/viescolaire/NetMotifRetard.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"
#include "stored/socle/PremierDOrigine.h"
#include "stored/viescolaire/ReglementAdministratif.h"

#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

#include "core/graphisme/Couleurs.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetMotifRetard, RS_ConvocationAdministrative, "CONVOCATION ADMINISTRATIVE")
TAV_RESSOURCE(NetMotifRetard, RS_Divers, "DIVERS")
TAV_RESSOURCE(NetMotifRetard, RS_ProblemeDeReveil, "PROBLEME DE REVEIL")
TAV_RESSOURCE(NetMotifRetard, RS_ProblemeDeTransport, "PROBLEME DE TRANSPORT")
TAV_RESSOURCE(NetMotifRetard, RS_RaisonFamilliale, "RAISONS FAMILIALES")
TAV_RESSOURCE(NetMotifRetard, RS_RDVAssistanteSociale, "RDV ASSISTANTE SOCIALE")
TAV_RESSOURCE(NetMotifRetard, RS_RDVCOP, "RDV COP")
TAV_RESSOURCE(NetMotifRetard, RS_RDVMedecinScolaire, "RDV MEDECIN SCOLAIRE")
TAV_RESSOURCE(NetMotifRetard, RS_RDVMedicalExterieur, "RDV MEDICAL EXTERIEUR")
TAV_RESSOURCE(NetMotifRetard, RS_ReunionAutre, "REUNION (AUTRE)")
TAV_RESSOURCE(NetMotifRetard, RS_ReunionDelegues, "REUNION DELEGUE")
TAV_RESSOURCE(NetMotifRetard, RS_ReunionFSE, "REUNION FSE")
TAV_RESSOURCE(NetMotifRetard, RS_SansExcuses, "SANS EXCUSES")
TAV_RESSOURCE(NetMotifRetard, RS_MotifNonEncoreConnu, "Motif non encore connu")

namespace {

using TMotRet = TypeMotifRetard;
using OMotRet = TypeOrigineCreationMotifRetard;

template <class TNet>
const TReferenceVuz<TMotRet, TNet> KReferencesMotRet[] = {
    {&TMotRet::NumeroLettreType, &TNet::IdentLettreType, TableVuz<&TBaseViVur::XiLettreType>,
     false},
    {&TMotRet::NumeroSMSType, &TNet::IdentSMSType, TableVuz<&TBaseViVur::XiSMSType>, false},
};

template <class A, class B> void CopierChampsMotRet(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Code = ADe.Code;
    AVers.Libelle = ADe.Libelle;
    AVers.Couleur = ADe.Couleur;
    AVers.ADispositionParents = ADe.ADispositionParents;
    AVers.Recevable = ADe.Recevable;
}

struct TMotifPredefiniMotRet {
    const TChaineRessource &Libelle;
    const char16_t *Code;
    TColor Couleur;
};

#define TAV_R(NOM) NetMotifRetard_RS_##NOM
// By origin, from 1.
const TMotifPredefiniMotRet KMotifsMotRet[] = {
    {TAV_R(ConvocationAdministrative), u"CA", CouleurRGB(0, 255, 255)},
    {TAV_R(Divers), u"DI", CouleurRGB(255, 0, 255)},
    {TAV_R(ProblemeDeReveil), u"PR", CouleurRGB(0, 0, 255)},
    {TAV_R(ProblemeDeTransport), u"TR", CouleurRGB(255, 255, 0)},
    {TAV_R(RaisonFamilliale), u"RF", CouleurRGB(0, 255, 0)},
    {TAV_R(RDVAssistanteSociale), u"RA", CouleurRGB(255, 0, 0)},
    {TAV_R(RDVCOP), u"RC", CouleurRGB(0, 128, 128)},
    {TAV_R(RDVMedecinScolaire), u"MS", CouleurRGB(128, 0, 128)},
    {TAV_R(RDVMedicalExterieur), u"RM", CouleurRGB(0, 0, 128)},
    {TAV_R(ReunionAutre), u"RE", CouleurRGB(0, 128, 0)},
    {TAV_R(ReunionDelegues), u"RD", CouleurRGB(128, 128, 0)},
    {TAV_R(ReunionFSE), u"RF", CouleurRGB(128, 0, 0)},
    {TAV_R(SansExcuses), u"SE", CouleurRGB(0, 255, 255)},
    {TAV_R(MotifNonEncoreConnu), u"MNC", CouleurRGB(255, 255, 255)},
};
#undef TAV_R

} // namespace

void TNetMotifRetard::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMotifRetard &ANet,
                                         TypeMotifRetard &AArticle, uint8_t) {
    CopierChampsMotRet(ANet, AArticle);
    AArticle.NePasComptabiliserBulletin = ANet.NePasComptabiliserBulletin;
    AArticle.RegleAdministrativement = ANet.RegleAdministrativement;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesMotRet<TypeNetMotifRetard>);
}

void TNetMotifRetard::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMotifRetard &AArticle,
                                       TypeNetMotifRetard &ANet, uint8_t, uint32_t) {
    CopierChampsMotRet(AArticle, ANet);
    ANet.NePasComptabiliserBulletin = AArticle.NePasComptabiliserBulletin;
    ANet.RegleAdministrativement = AArticle.RegleAdministrativement;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesMotRet<TypeNetMotifRetard>);
}

void TNetMotifRetardVuzAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetMotifRetardVuzAvant26_0_0 &ANet,
                                                       TypeMotifRetard &AArticle, uint8_t) {
    CopierChampsMotRet(ANet, AArticle);
    AArticle.NePasComptabiliserBulletin = ANet.Dispense;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle,
                      KReferencesMotRet<TypeNetMotifRetardVuzAvant26_0_0>);
}

void TGestionnaireArticlesInitiauxMotifRetard::AjouterMotif(OMotRet AOrigine,
                                                            bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiMotifRetard) return;
    TXiMotifRetard &motifs = *b->XiMotifRetard;
    const TMotifPredefiniMotRet &m = KMotifsMotRet[int(AOrigine) - 1];
    const QString libelle = ChargerChaineRessourceTraduite(m.Libelle);
    ArticleFixe(
        AVerificationSeule, [&] { return motifs.NumeroDeOrigineCreation(AOrigine); },
        [&] { return PremierTel(motifs, [&](const TMotRet &A) { return A.Libelle == libelle; }); },
        [&](uint32_t ANumero) {
            TMotRet motif = *motifs.GetArticleExistant(ANumero);
            if (motif.OrigineCreation == AOrigine) return;
            if (AOrigine == OMotRet::OCMR_Expl_MotifNonEncoreConnu) {
                const TMotRet explicite = motifs.ArticlePredefini(AOrigine);
                motif.Code = QString::fromUtf16(m.Code);
                motif.NePasComptabiliserBulletin = explicite.NePasComptabiliserBulletin;
                motif.ADispositionParents = explicite.ADispositionParents;
            }
            motif.OrigineCreation = AOrigine;
            motifs.Modifier(ANumero, motif);
        },
        [&] {
            // The row operation of the reasons service's creation from a model
            // (IServiceMotifRetard.CreerSurModele).
            TMotRet motif = motifs.ArticlePredefini(AOrigine);
            motif.Libelle = libelle;
            motif.Code = QString::fromUtf16(m.Code);
            motif.Couleur = m.Couleur;
            return motifs.Creer(motif);
        });
}

void TGestionnaireArticlesInitiauxMotifRetard::CreerArticlesInitiaux(bool AVerificationSeule) {
    AjouterMotif(OMotRet::OCMR_Expl_MotifNonEncoreConnu, AVerificationSeule);
}

void TGestionnaireArticlesInitiauxMotifRetard::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    if (ANombreArticlesAvant != 0) return;
    for (int o = int(OMotRet::OCMR_Expl_ConvocationAdministrative);
         o < int(OMotRet::OCMR_Expl_MotifNonEncoreConnu); ++o)
        AjouterMotif(OMotRet(o), false);
}

void TConvertisseurMotifRetardAvantVuz26::TraiterPostTable(TPtr<IErreur> &AErreurs, TClass) {
    if (!FBase || !FBase->XiMotifRetard) return;
    TXiMotifRetard &motifs = *FBase->XiMotifRetard;
    const QString nom = QStringLiteral("C_Cvt_MotifRetardAvantVuz26");
    if (const uint32_t n = motifs.NumeroMotifNonEncoreConnu()) {
        TMotRet motif = *motifs.GetArticleExistant(n);
        if (motif.Recevable || motif.RegleAdministrativement) {
            // The row operation of the reasons service's change (IServiceMotifRetard.Modifier).
            motif.Recevable = false;
            motif.RegleAdministrativement = false;
            try {
                motifs.Modifier(n, motif);
            } catch (const Exception &e) {
                AjouterErreurFille(NouvelleErreur(e.Message()), AErreurs, nom);
            }
        }
    }
    ReglerMotifsRecevables(motifs,
                           {OMotRet::OCMR_Expl_ConvocationAdministrative,
                            OMotRet::OCMR_Expl_RDVAssistanteSociale, OMotRet::OCMR_Expl_RDVCOP,
                            OMotRet::OCMR_Expl_RDVMedecinScolaire, OMotRet::OCMR_Expl_ReunionAutre,
                            OMotRet::OCMR_Expl_ReunionDelegues, OMotRet::OCMR_Expl_ReunionFSE},
                           nom, AErreurs);
}

TNetXi *TInstanciateurMotifRetard::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version, {{{26}, ClasseNetXi<TNetMotifRetardVuzAvant26_0_0>()}},
                     ClasseNetXi<TNetMotifRetard>()),
        TXiMotifRetard::ClassType(), QStringLiteral("MOTIFRETARD"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiMotifRetard::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxMotifRetard>(
                                             ABase.BaseXi(), QStringLiteral("MOTIFRETARD")));
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    if (convertisseurs && version < TypeVersion{26}) {
        const TPtr<TConvertisseurMotifRetardAvantVuz26> c =
            Creer<TConvertisseurMotifRetardAvantVuz26>(dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(QStringLiteral("C_Cvt_MotifRetardAvantVuz26"),
                                             TPtr<IInterface>(c->CommeInterface()));
        convertisseurs->AjouterConvertisseurPostTable(TXiMotifRetard::ClassType(),
                                                      TPtr<IConvertisseurPostTable>(c.get()));
    }
    return net;
}
