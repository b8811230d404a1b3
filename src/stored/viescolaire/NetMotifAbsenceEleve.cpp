#include "stored/viescolaire/NetMotifAbsenceEleve.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"
#include "stored/socle/PremierDOrigine.h"
#include "stored/viescolaire/ReglementAdministratif.h"

#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

#include "core/graphisme/Couleurs.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetMotifAbsenceEleve, RS_Infirmerie, "INFIRMERIE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_MaladieAvecCertificat, "MALADIE AVEC CERTIFICAT")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_MaladieSansCertificat, "MALADIE SANS CERTIFICAT")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_RDVMedicalExterieur, "RDV MEDICAL EXTERIEUR")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_VisiteMedicale, "VISITE MEDICALE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_ConvocationAdministrative, "CONVOCATION ADMINISTRATIV")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_Divers, "DIVERS")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_ExclusionTemporaire, "EXCLUSION TEMPORAIRE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_ProblemeDeTransport, "PROBLEME DE TRANSPORT")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_RaisonFamilliale, "RAISON FAMILIALE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_RDVAssistanteSociale, "RDV ASSISTANTE SOCIALE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_RDVCOP, "RDV COP")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_ReunionAutre, "REUNION (AUTRE)")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_ReunionDelegues, "REUNION DELEGUES")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_ReunionFSE, "REUNION FSE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_SansExcuses, "SANS EXCUSES")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_SortieScolaire, "SORTIE SCOLAIRE OU PEDAGOGIQUE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_StageEntreprise, "STAGE EN ENTREPRISE")
TAV_RESSOURCE(NetMotifAbsenceEleve, RS_MotifNonEncoreConnu, "Motif non encore connu")

namespace {

using TMotAbs = TypeMotifAbsenceEleve;
using OMotAbs = TypeOrigineCreationMotifAbsenceEleve;

template <class TNet>
const TReferenceVuz<TMotAbs, TNet> KReferencesMotAbs[] = {
    {&TMotAbs::NumeroLettreType, &TNet::IdentLettreType, TableVuz<&TBaseViVur::XiLettreType>,
     false},
    {&TMotAbs::NumeroSMSType, &TNet::IdentSMSType, TableVuz<&TBaseViVur::XiSMSType>, false},
};

template <class A, class B> void CopierChampsMotAbs(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Code = ADe.Code;
    AVers.Libelle = ADe.Libelle;
    AVers.Couleur = ADe.Couleur;
    AVers.Sante = ADe.Sante;
    AVers.Recevable = ADe.Recevable;
    AVers.HorsEtablissement = ADe.HorsEtablissement;
    AVers.ADispositionParents = ADe.ADispositionParents;
    AVers.PublicationAbsenceWeb = ADe.PublicationAbsenceWeb;
}

struct TMotifPredefiniMotAbs {
    OMotAbs Origine;
    const TChaineRessource &Libelle;
    const char16_t *Code;
    TColor Couleur;
};

#define TAV_R(NOM) NetMotifAbsenceEleve_RS_##NOM
// By origin, from 1.
const TMotifPredefiniMotAbs KMotifsMotAbs[] = {
    {OCMAE_Expl_Infirmerie, TAV_R(Infirmerie), u"99", CouleurRGB(0, 255, 255)},
    {OCMAE_Expl_MaladieAvecCertificat, TAV_R(MaladieAvecCertificat), u"MA",
     CouleurRGB(255, 0, 255)},
    {OCMAE_Expl_MaladieSansCertificat, TAV_R(MaladieSansCertificat), u"ML", CouleurRGB(0, 0, 255)},
    {OCMAE_Expl_RDVMedicalExterieur, TAV_R(RDVMedicalExterieur), u"RM", CouleurRGB(255, 255, 0)},
    {OCMAE_Expl_VisiteMedicale, TAV_R(VisiteMedicale), u"VM", CouleurRGB(0, 255, 0)},
    {OCMAE_Expl_ConvocationAdministrative, TAV_R(ConvocationAdministrative), u"CA",
     CouleurRGB(255, 0, 0)},
    {OCMAE_Expl_Divers, TAV_R(Divers), u"DI", CouleurRGB(0, 128, 128)},
    {OCMAE_Expl_ExclusionTemporaire, TAV_R(ExclusionTemporaire), u"ET", CouleurRGB(128, 0, 128)},
    {OCMAE_Expl_ProblemeDeTransport, TAV_R(ProblemeDeTransport), u"TR", CouleurRGB(0, 0, 128)},
    {OCMAE_Expl_RaisonFamilliale, TAV_R(RaisonFamilliale), u"RF", CouleurRGB(0, 128, 0)},
    {OCMAE_Expl_RDVAssistanteSociale, TAV_R(RDVAssistanteSociale), u"RA", CouleurRGB(128, 128, 0)},
    {OCMAE_Expl_RDVCOP, TAV_R(RDVCOP), u"RC", CouleurRGB(128, 0, 0)},
    {OCMAE_Expl_ReunionAutre, TAV_R(ReunionAutre), u"RE", CouleurRGB(0, 255, 255)},
    {OCMAE_Expl_ReunionDelegues, TAV_R(ReunionDelegues), u"RD", CouleurRGB(255, 0, 255)},
    {OCMAE_Expl_ReunionFSE, TAV_R(ReunionFSE), u"RF", CouleurRGB(0, 0, 255)},
    {OCMAE_Expl_SansExcuses, TAV_R(SansExcuses), u"SE", CouleurRGB(255, 255, 0)},
    {OCMAE_Expl_SortieScolaire, TAV_R(SortieScolaire), u"SS", CouleurRGB(0, 255, 0)},
    {OCMAE_Expl_StageEntreprise, TAV_R(StageEntreprise), u"ST", CouleurRGB(255, 0, 0)},
    {OCMAE_Expl_MotifNonEncoreConnu, TAV_R(MotifNonEncoreConnu), u"MNC", CouleurRGB(255, 255, 255)},
};
#undef TAV_R

} // namespace

void TNetMotifAbsenceEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetMotifAbsenceEleve &ANet,
                                               TypeMotifAbsenceEleve &AArticle, uint8_t) {
    CopierChampsMotAbs(ANet, AArticle);
    AArticle.NePasComptabiliserBulletin = ANet.NePasComptabiliserBulletin;
    AArticle.RegleAdministrativement = ANet.RegleAdministrativement;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesMotAbs<TypeNetMotifAbsenceEleve>);
}

void TNetMotifAbsenceEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeMotifAbsenceEleve &AArticle,
                                             TypeNetMotifAbsenceEleve &ANet, uint8_t, uint32_t) {
    CopierChampsMotAbs(AArticle, ANet);
    ANet.NePasComptabiliserBulletin = AArticle.NePasComptabiliserBulletin;
    ANet.RegleAdministrativement = AArticle.RegleAdministrativement;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet,
                        KReferencesMotAbs<TypeNetMotifAbsenceEleve>);
}

void TNetMotifAbsenceEleveVuzAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetMotifAbsenceEleveVuzAvant26_0_0 &ANet,
    TypeMotifAbsenceEleve &AArticle, uint8_t) {
    CopierChampsMotAbs(ANet, AArticle);
    AArticle.NePasComptabiliserBulletin = ANet.Dispense;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle,
                      KReferencesMotAbs<TypeNetMotifAbsenceEleveVuzAvant26_0_0>);
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::AjouterMotif(OMotAbs AOrigine,
                                                                  bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiMotifAbsenceEleve) return;
    TXiMotifAbsenceEleve &motifs = *b->XiMotifAbsenceEleve;
    const TMotifPredefiniMotAbs &m = KMotifsMotAbs[int(AOrigine) - 1];
    const QString libelle = ChargerChaineRessourceTraduite(m.Libelle);
    ArticleFixe(
        AVerificationSeule, [&] { return motifs.NumeroDeOrigineCreation(AOrigine); },
        [&] { return PremierTel(motifs, [&](const TMotAbs &A) { return A.Libelle == libelle; }); },
        [&](uint32_t ANumero) {
            TMotAbs motif = *motifs.GetArticleExistant(ANumero);
            if (motif.OrigineCreation == AOrigine) return;
            if (AOrigine == OCMAE_Expl_MotifNonEncoreConnu) {
                TMotAbs explicite;
                motifs.MotifPredefini(AOrigine, explicite);
                motif.Code = QString::fromUtf16(m.Code);
                motif.Sante = explicite.Sante;
                motif.Recevable = explicite.Recevable;
                motif.HorsEtablissement = explicite.HorsEtablissement;
                motif.NePasComptabiliserBulletin = explicite.NePasComptabiliserBulletin;
                motif.ADispositionParents = explicite.ADispositionParents;
            }
            motif.OrigineCreation = AOrigine;
            motifs.Modifier(ANumero, motif);
        },
        [&] {
            // The row operation of the reasons service's creation from a model
            // (IServiceMotifAbsenceEleve.CreerSurModele).
            TMotAbs motif;
            motifs.MotifPredefini(AOrigine, motif);
            motif.Libelle = libelle;
            motif.Code = QString::fromUtf16(m.Code);
            motif.Couleur = m.Couleur;
            return motifs.Creer(motif);
        });
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    AjouterMotif(OCMAE_Expl_MotifNonEncoreConnu, AVerificationSeule);
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    if (ANombreArticlesAvant != 0) return;
    for (int o = OCMAE_Expl_Infirmerie; o < OCMAE_Expl_MotifNonEncoreConnu; ++o)
        AjouterMotif(OMotAbs(o), false);
}

void TConvertisseurMotifAbsenceEleveAvantVuz26::TraiterPostTable(TPtr<IErreur> &AErreurs, TClass) {
    if (!FBase || !FBase->XiMotifAbsenceEleve) return;
    ReglerMotifsRecevables(*FBase->XiMotifAbsenceEleve,
                           {OCMAE_Expl_Infirmerie, OCMAE_Expl_MaladieAvecCertificat,
                            OCMAE_Expl_VisiteMedicale, OCMAE_Expl_ConvocationAdministrative,
                            OCMAE_Expl_ExclusionTemporaire, OCMAE_Expl_RDVAssistanteSociale,
                            OCMAE_Expl_RDVCOP, OCMAE_Expl_ReunionAutre, OCMAE_Expl_ReunionDelegues,
                            OCMAE_Expl_ReunionFSE, OCMAE_Expl_SortieScolaire,
                            OCMAE_Expl_StageEntreprise},
                           QStringLiteral("C_Cvt_MotifAbsenceEleveAvantVuz26"), AErreurs);
}

TNetXi *TInstanciateurMotifAbsenceEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version, {{{26}, ClasseNetXi<TNetMotifAbsenceEleveVuzAvant26_0_0>()}},
                     ClasseNetXi<TNetMotifAbsenceEleve>()),
        TXiMotifAbsenceEleve::ClassType(), QStringLiteral("MOTIFABSENCEELEVE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiMotifAbsenceEleve::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxMotifAbsenceEleve>(
                                             ABase.BaseXi(), QStringLiteral("MOTIFABSENCEELEVE")));
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    if (convertisseurs && version < TypeVersion{26}) {
        const TPtr<TConvertisseurMotifAbsenceEleveAvantVuz26> c =
            Creer<TConvertisseurMotifAbsenceEleveAvantVuz26>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(QStringLiteral("C_Cvt_MotifAbsenceEleveAvantVuz26"),
                                             TPtr<IInterface>(c->CommeInterface()));
        convertisseurs->AjouterConvertisseurPostTable(TXiMotifAbsenceEleve::ClassType(),
                                                      TPtr<IConvertisseurPostTable>(c.get()));
    }
    return net;
}
