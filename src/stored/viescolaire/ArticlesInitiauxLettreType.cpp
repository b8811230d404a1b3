/*
 * Makes sure that the base holds the reserved letter templates of its product, each with its
 * document on disk. CreerArticlesInitiaux walks the default table and Assurer handles one entry:
 * it finds or adopts a template, brings its fields up to date, then creates or repairs its
 * document from the shipped one. A template is recognised by its origin first, then by label,
 * addressee and products. In verification mode the search is all that happens. Failures with a
 * document are gathered as errors, and the walk goes on to the next entry.
 */
#include "stored/viescolaire/ArticlesInitiauxLettreType.h"
#include "stored/contrats/DuplicationLettreType.h"
#include "stored/socle/PremierDOrigine.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreType.h"

#include "data/verification/ErreursVerification.h"

#include "core/crypto/Hachage.h"
#include "core/dates/DateHeure.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>
// These labels are also data: Assurer searches by the translated text when no origin matches, and
// writes it back to a template whose label differs. Changing a text therefore renames the reserved
// templates on the next run.
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConnexionProfesseurs, "Connexion des professeurs")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_DemandeDeRemplacement,
              "Lettre de demande de remplacement")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_Remplacement, "Lettre de remplacement")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_RecapAbsences, "Récapitulatif des absences")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConvocationsConseils, "Convocations aux conseils")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_CertifVuzSimple, "Certificat de scolarité")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_CertifVuzDouble, "Certificat de scolarité (x2)")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConnexionENT, "Connexion ENT")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ListeStagiaires, "Liste des stagiaires")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_PremierEnvoiAbsence, "1er envoi-Absence")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_PremierRappelAbsence, "1er rappel-Absence")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_DeuxiemeRappelAbsence, "2eme rappel-Absence")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_PremierEnvoiRetard, "1er envoi-Retard")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_DevoirSupplementaire, "Devoir supl")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ExclusionCours, "Exclusion_cours")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_Retenue, "Retenue")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_TIG, "TIG")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_Avertissement, "Avertissement")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_Blame, "Blâme")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ExclusionDefinitive, "Exclusion définitive")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ExclusionTemporaire, "Exclusion temporaire")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ExclusionInternat, "Exclusion internat")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ExclusionDP, "Exclusion DP")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_Decharge, "Décharge")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ASSR, "ASSR")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConnexionParents, "Connexion des responsables")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_VisiteMedicale, "Visite médicale")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_OrdreMission, "Ordre de mission")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_AbsencesStagiaire, "Absences stagiaire")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConventionStageCLG, "Convention stage CLG")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConventionStageLP, "Convention stage LP")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConnexionEntreprise, "Connexion des entreprises")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConnexionAcademie, "Connexion des inspecteurs")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConnexionPersonnel, "Connexion des personnels")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_TaxeDApprentissage, "Taxe Apprentissage")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_MesureResp, "Mesure de responsabilisation")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ExclusionClasse, "Exclusion de classe")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_AlerteParents, "Alerte aux parents")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_InfoSignalementAcad, "Info signalement académie")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_DossierIndividuel, "Dossier individuel")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_SignalementAcad, "Signalement Académique")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ConnexionEleve, "Connexion des élèves")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_Incident, "Incident")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_AppelAContradictoire, "Appel à contradictoire")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_NotificationMesureConserv, "Notification")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_AttestationDeStage, "Attestation de stage")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_DocumentAbsent_S,
              "Document %s de la lettre type introuvable")
TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_Document_SS, "Document %s de la lettre type : %s")

namespace {

// Each option is a bit position, so it has to stay below 32. Options 1 and 3 would give 2 | 8 =
// 10, and an empty list gives 0.
constexpr uint32_t V(std::initializer_list<TypeOptionVisibiliteMessage> AOptions) {
    uint32_t r = 0;
    for (const TypeOptionVisibiliteMessage o : AOptions) r |= 1u << o;
    return r;
}

// Keeps the address of the resource rather than its text, so that the translation is made when
// Assurer needs it.
#define TAV_L(NOM) &ArticlesInitiauxLettreType_RS_##NOM
// Order counts: the PKV_TAV entries come first because that product's walk stops after
// TaillePremierGroupe entries. Adding one to that group means changing the constant as well. The
// origin is the key under which a template is found again, so it must differ between entries. A
// label may repeat: ConvocationsConseils serves four entries told apart by addressee, and the
// student certificates of the two products share label and addressee but not product.
const TLettreTypeParDefaut KLettresTypes[] = {
    {u"PROF_MDP.COU", TAV_L(ConnexionProfesseurs), GI_Professeur, GI_Professeur, CM_Divers,
     OCLT_Pre_ProfMotDePasseTAV, PKV_TAV, V({OVM_Client})},
    {u"PROF_DEMANDEREMP.COU", TAV_L(DemandeDeRemplacement), GI_Professeur, GI_Professeur,
     CM_DemandePourRemplacement, OCLT_Pre_ProfDemandeDeRemplacement, PKV_TAV, V({OVM_VS})},
    {u"PROF_REMP.COU", TAV_L(Remplacement), GI_Professeur, GI_Professeur, CM_Remplacement,
     OCLT_Pre_ProfRemplacement, PKV_TAV, V({OVM_VS})},
    {u"PROF_RECAPABS.COU", TAV_L(RecapAbsences), GI_Professeur, GI_Professeur, CM_Absence,
     OCLT_Pre_ProfAbsencesProf, PKV_TAV, V({OVM_VS})},
    {u"PROF_CONSEILS.COU", TAV_L(ConvocationsConseils), GI_Professeur, GI_Professeur, CM_Conseil,
     OCLT_Pre_ProfConvocationsConseils, PKV_TAV, V({OVM_VS})},
    {u"RESP_CONSEILS.COU", TAV_L(ConvocationsConseils), GI_Responsable, GI_Responsable, CM_Conseil,
     OCLT_Pre_RespConvocationsConseils, PKV_TAV, V({OVM_Eleves, OVM_VS})},
    {u"ELEVE_CONSEILS.COU", TAV_L(ConvocationsConseils), GI_Eleve, GI_Eleve, CM_Conseil,
     OCLT_Pre_EleveConvocationConseils, PKV_TAV, V({OVM_Eleves, OVM_VS})},
    {u"PERS_CONSEILS.COU", TAV_L(ConvocationsConseils), GI_Personnel, GI_Personnel, CM_Conseil,
     OCLT_Pre_PersonnelConvocationConseils, PKV_TAV, V({OVM_VS})},
    {u"TAV_ELEVE_CERTIF.COU", TAV_L(CertifVuzSimple), GI_Eleve, GI_Eleve, CM_Divers,
     OCLT_Pre_EleveCertifVuzSimpleTAV, PKV_TAV, V({OVM_Eleves, OVM_VS})},
    {u"TAV_ELEVE_CERTIF_DUO.COU", TAV_L(CertifVuzDouble), GI_Eleve, GI_Eleve, CM_Divers,
     OCLT_Pre_EleveCertifVuzDoubleTAV, PKV_TAV, V({OVM_Eleves, OVM_VS})},
    {u"TAV_RESP_CERTIF.COU", TAV_L(CertifVuzSimple), GI_Responsable, GI_Eleve, CM_Divers,
     OCLT_Pre_RespCertifVuzSimpleTAV, PKV_TAV, V({OVM_Eleves, OVM_VS})},
    {u"TAV_RESP_CERTIF_DUO.COU", TAV_L(CertifVuzDouble), GI_Responsable, GI_Eleve, CM_Divers,
     OCLT_Pre_RespCertifVuzDoubleTAV, PKV_TAV, V({OVM_Eleves, OVM_VS})},
    {u"DORV_PROF_ConnexionENT.COU", TAV_L(ConnexionENT), GI_Professeur, GI_Professeur, CM_Divers,
     OCLT_Pre_ProfConnexionENT, PKV_DORVANE, V({OVM_HTTP})},
    {u"DORV_PROF_liste stagiaires.COU", TAV_L(ListeStagiaires), GI_Professeur, GI_Professeur,
     CM_StageReferent, OCLT_Pre_ProfListeStagiaire, PKV_DORVANE, V({OVM_Stages})},
    {u"ABS_ENV.COU", TAV_L(PremierEnvoiAbsence), GI_Responsable, GI_Eleve, CM_Absence,
     OCLT_Pre_RespAbsenceEleve1erEnvoi, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"ABS_RAP1.COU", TAV_L(PremierRappelAbsence), GI_Responsable, GI_Eleve, CM_Absence,
     OCLT_Pre_RespAbsenceEleve1erRappel, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"ABS_RAP2.COU", TAV_L(DeuxiemeRappelAbsence), GI_Responsable, GI_Eleve, CM_Absence,
     OCLT_Pre_RespAbsenceEleve2emeRappel, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"RET_ENV.COU", TAV_L(PremierEnvoiRetard), GI_Responsable, GI_Eleve, CM_Retard,
     OCLT_Pre_RespRetardEleve1erEnvoi, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DEV_SUP.COU", TAV_L(DevoirSupplementaire), GI_Responsable, GI_Eleve, CM_Devoir,
     OCLT_Pre_RespPunitionDevoirSup, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"EXC_COUR.COU", TAV_L(ExclusionCours), GI_Responsable, GI_Eleve, CM_Exclusion,
     OCLT_Pre_RespPunitionExclusionCours, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"RETENUE.COU", TAV_L(Retenue), GI_Responsable, GI_Eleve, CM_Retenue,
     OCLT_Pre_RespPunitionRetenue, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"TIG.COU", TAV_L(TIG), GI_Responsable, GI_Eleve, CM_TIG, OCLT_Pre_RespPunitionTIG,
     PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"AVERTIS.COU", TAV_L(Avertissement), GI_Responsable, GI_Eleve, CM_Sanction,
     OCLT_Pre_RespSanctionAvertissement, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"BLAME.COU", TAV_L(Blame), GI_Responsable, GI_Eleve, CM_Sanction, OCLT_Pre_RespSanctionBlame,
     PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"EXC_DEF.COU", TAV_L(ExclusionDefinitive), GI_Responsable, GI_Eleve, CM_Sanction,
     OCLT_Pre_RespSanctionExclusionDefinitive, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"EXC_TEMP.COU", TAV_L(ExclusionTemporaire), GI_Responsable, GI_Eleve, CM_Sanction,
     OCLT_Pre_RespSanctionExclusionTemporaire, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"EXC_INT.COU", TAV_L(ExclusionInternat), GI_Responsable, GI_Eleve, CM_Sanction,
     OCLT_Pre_RespSanctionExclusionInternat, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"EXC_DP.COU", TAV_L(ExclusionDP), GI_Responsable, GI_Eleve, CM_Sanction,
     OCLT_Pre_RespSanctionExclusionDP, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DORV_RESP_CERTIF.COU", TAV_L(CertifVuzSimple), GI_Responsable, GI_Eleve, CM_Divers,
     OCLT_Pre_RespCertifVuzSimpleDV, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DORV_RESP_CERTIF_DUO.COU", TAV_L(CertifVuzDouble), GI_Responsable, GI_Eleve, CM_Divers,
     OCLT_Pre_RespCertifVuzDoubleDV, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DORV_ELEVE_CERTIF.COU", TAV_L(CertifVuzSimple), GI_Eleve, GI_Eleve, CM_Divers,
     OCLT_Pre_EleveCertifVuzSimpleDV, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DORV_ELEVE_CERTIF_DUO.COU", TAV_L(CertifVuzDouble), GI_Eleve, GI_Eleve, CM_Divers,
     OCLT_Pre_EleveCertifVuzDoubleDV, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DECHARGE.COU", TAV_L(Decharge), GI_Responsable, GI_Eleve, CM_Divers, OCLT_Pre_RespDecharge,
     PKV_DORVANE, V({})},
    {u"ASSR.COU", TAV_L(ASSR), GI_Responsable, GI_Eleve, CM_Divers, OCLT_Pre_RespASSR, PKV_DORVANE,
     V({})},
    {u"INTERNET.COU", TAV_L(ConnexionParents), GI_Responsable, GI_Responsable,
     CM_ResponsableSansEleve, OCLT_Pre_RespSiteInternet, PKV_DORVANE, V({OVM_Eleves, OVM_HTTP})},
    {u"DORV_RESP_ConnexionENT.COU", TAV_L(ConnexionENT), GI_Responsable, GI_Responsable,
     CM_ResponsableSansEleve, OCLT_Pre_RespConnexionENT, PKV_DORVANE, V({OVM_Eleves, OVM_HTTP})},
    {u"VISITMED.COU", TAV_L(VisiteMedicale), GI_Responsable, GI_Eleve, CM_Infirmerie,
     OCLT_Pre_RespVisiteMedicale, PKV_DORVANE, V({})},
    {u"MDP_PROF.COU", TAV_L(ConnexionProfesseurs), GI_Professeur, GI_Professeur, CM_Divers,
     OCLT_Pre_ProfMotDePasse, PKV_DORVANE, V({OVM_Client})},
    {u"OrdreDeMission.COU", TAV_L(OrdreMission), GI_Professeur, GI_Eleve, CM_Stage,
     OCLT_Pre_ProfStage, PKV_DORVANE, V({OVM_Eleves, OVM_Stages})},
    {u"ABS_MDS.COU", TAV_L(AbsencesStagiaire), GI_MaitreDeStage, GI_Eleve, CM_Absence,
     OCLT_Pre_MDSAbsencesStagiaire, PKV_DORVANE, V({OVM_Eleves, OVM_Stages, OVM_VS})},
    {u"CONV_CLG.COU", TAV_L(ConventionStageCLG), GI_MaitreDeStage, GI_Eleve, CM_Stage,
     OCLT_Pre_MDSConventionStageCLG, PKV_DORVANE, V({OVM_Eleves, OVM_Stages})},
    {u"CONV_LYC.COU", TAV_L(ConventionStageLP), GI_MaitreDeStage, GI_Eleve, CM_Stage,
     OCLT_Pre_MDSConventionStageLP, PKV_DORVANE, V({OVM_Eleves, OVM_Stages})},
    {u"MDP_MDS.COU", TAV_L(ConnexionEntreprise), GI_MaitreDeStage, GI_MaitreDeStage,
     CM_MaitreDeStageSansEleve, OCLT_Pre_MDSEspaceEntreprise, PKV_DORVANE,
     V({OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages})},
    {u"ACADEMIE.COU", TAV_L(ConnexionAcademie), GI_IPR, GI_IPR, CM_Divers,
     OCLT_Pre_IPREspaceAcademie, PKV_DORVANE, V({OVM_Administrateur, OVM_HTTP, OVM_VS})},
    {u"MDP_VSUSERS.COU", TAV_L(ConnexionPersonnel), GI_Personnel, GI_Personnel, CM_Divers,
     OCLT_Pre_ModeVS, PKV_DORVANE, V({OVM_Client})},
    {u"DORV_MDS_Taxe Apprentissage.COU", TAV_L(TaxeDApprentissage), GI_MaitreDeStage,
     GI_MaitreDeStage, CM_Divers, OCLT_Pre_MDS_TaxeApprentissage, PKV_DORVANE, V({OVM_Stages})},
    {u"RESP_Mesure de responsabilisation.COU", TAV_L(MesureResp), GI_Responsable, GI_Eleve,
     CM_Sanction, OCLT_Pre_RespSanctionMesureResponsabilisation, PKV_DORVANE,
     V({OVM_Eleves, OVM_VS})},
    {u"RESP_Exclusion de classe.COU", TAV_L(ExclusionClasse), GI_Responsable, GI_Eleve, CM_Sanction,
     OCLT_Pre_RespSanctionExclusionClasse, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"RESP_Alerte aux parents.COU", TAV_L(AlerteParents), GI_Responsable, GI_Eleve, CM_Alerte,
     OCLT_Pre_RespAlerteParent, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DORV_RESP_InfoSignalementAcademie.COU", TAV_L(InfoSignalementAcad), GI_Responsable, GI_Eleve,
     CM_Alerte, OCLT_Pre_RespInfoSignalementAcad, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"ACAD_Dossier individuel.COU", TAV_L(DossierIndividuel), GI_Academie, GI_Eleve, CM_Alerte,
     OCLT_Pre_AcadDossierIndividuel, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DORV_ACAD_SignalementAcademique.COU", TAV_L(SignalementAcad), GI_Academie, GI_Eleve,
     CM_Alerte, OCLT_Pre_AcadSignalementAcademie, PKV_DORVANE, V({OVM_Eleves, OVM_VS})},
    {u"DORV_ELEVE_MotDePasse.COU", TAV_L(ConnexionEleve), GI_Eleve, GI_Eleve, CM_Divers,
     OCLT_Pre_EleveMotDePasse, PKV_DORVANE, V({OVM_Eleves, OVM_HTTP})},
    {u"DORV_ELEVE_ConnexionENT.COU", TAV_L(ConnexionENT), GI_Eleve, GI_Eleve, CM_Divers,
     OCLT_Pre_EleveConnexionENT, PKV_DORVANE, V({OVM_Eleves, OVM_HTTP})},
    {u"RESP_Incident.COU", TAV_L(Incident), GI_Responsable, GI_Eleve, CM_Incident,
     OCLT_Pre_RespIncident, PKV_DORVANE, V({OVM_Eleves, OVM_HTTP})},
    {u"RESP_AppelAContradictoire.COU", TAV_L(AppelAContradictoire), GI_Responsable, GI_Eleve,
     CM_MesureConservatoire, OCLT_Pre_RespAppelAContradictoire, PKV_DORVANE,
     V({OVM_Eleves, OVM_HTTP})},
    {u"RESP_NotificationMesureConserv.COU", TAV_L(NotificationMesureConserv), GI_Responsable,
     GI_Eleve, CM_MesureConservatoire, OCLT_Pre_RespNotifMesureConserv, PKV_DORVANE,
     V({OVM_Eleves, OVM_HTTP})},
    {u"DORV_ELEVE_AttestationDeStage.COU", TAV_L(AttestationDeStage), GI_Eleve, GI_Eleve, CM_Stage,
     OCLT_Pre_EleveAttestationStage, PKV_DORVANE, V({OVM_Eleves, OVM_HTTP})},
};
#undef TAV_L

} // namespace

// The span views a constant array of static duration, so a caller may keep it.
std::span<const TLettreTypeParDefaut>
TGestionnaireArticlesInitiauxLettreType::LettresTypesParDefaut() {
    return KLettresTypes;
}

namespace {

TAV_RESSOURCE(ArticlesInitiauxLettreType, RS_ServiceAbsent_S, "Service %s absent")

TypeProduitsMessage ProduitsDe(TypeProduitOrlek AProduit) {
    TypeProduitsMessage r;
    r.Inclure(AProduit);
    return r;
}

// Changes the record in memory only; the caller still has to store it with Creer or Modifier. Size
// and checksum are taken from the same bytes, so they agree with each other.
void Decrire(TypeFichierExterne &AFichier, const QByteArray &AContenu) {
    AFichier.Taille = AContenu.size();
    AFichier.Checksum = MD5EnTexte(HacherMD5(AContenu));
}

void EcrireFichier(const QString &AChemin, const QByteArray &AContenu) {
    if (AChemin.isEmpty()) throw Exception(QStringLiteral("Emplacement du document inconnu"));
    // Creates the missing directories of the path, since opening a file for writing does not.
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    // A short write counts as a failure, like a refused opening. The exception reaches the catch
    // of Assurer, which reports it under the document's name.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(AContenu) != AContenu.size())
        throw Exception(f.errorString());
}

// The row, then its file, which may be missing already.
void SupprimerFichier(TXiFichierExterne &AFichiers, uint32_t AFichier) {
    // The path is asked for while the row still exists, since it is found from the row's number.
    const QString chemin = AFichiers.CheminPhysique(AFichier, false);
    AFichiers.Supprimer(TCardinalDynArray{AFichier});
    if (!chemin.isEmpty()) QFile::remove(chemin);
}

} // namespace

void TGestionnaireArticlesInitiauxLettreType::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiLettreType || !b->XiFichierExterne) return;
    const std::span<const TLettreTypeParDefaut> lettres = LettresTypesParDefaut();
    qsizetype fin = 0;
    // PKV_DIZUDO and PKV_DORVANE take the whole table, PKV_TAV its first group only. For another
    // product fin stays 0 and the loop does nothing.
    if (FProduit == PKV_DIZUDO || FProduit == PKV_DORVANE)
        fin = qsizetype(lettres.size());
    else if (FProduit == PKV_TAV)
        fin = TaillePremierGroupe;
    // Assurer answers 0 for a template that is absent, refused or not created, and such an entry
    // is not reserved. Those found are reserved in verification mode too.
    for (qsizetype i = 0; i < fin; ++i)
        if (const uint32_t n = Assurer(AVerificationSeule, lettres[size_t(i)]))
            b->XiLettreType->AjouterLettreTypeReservee(n);
}

// Looks in the main directory, then in the secondary one, and the first file found wins. AContenu
// is filled only when the answer is true. False covers two cases: no directory at all, which is
// silent, and a directory without the document, which adds an error.
bool TGestionnaireArticlesInitiauxLettreType::LireDocumentLivre(const TXiFichierExterne &AFichiers,
                                                                const QString &ANom,
                                                                QByteArray &AContenu) {
    bool racine = false;
    for (const uint32_t genre :
         {TXiLettreType::GenreFichierLettreType, TXiLettreType::GenreFichierLettreTypeSecondaire}) {
        const QString dossier = AFichiers.RacineDuGenre(genre);
        // A genre without an existing directory does not count as a root, so it cannot lead to the
        // missing document error.
        if (dossier.isEmpty() || !QFileInfo(dossier).isDir()) continue;
        racine = true;
        QFile f(TPath::CombinerNomExterne(dossier, ANom));
        if (!QFileInfo(f).isFile()) continue;
        // A file that is there but cannot be opened raises an exception instead of giving way to
        // the secondary directory.
        if (!f.open(QIODevice::ReadOnly)) throw Exception(f.errorString());
        AContenu = f.readAll();
        return true;
    }
    // Without any root the program ships no documents here: nothing is missing.
    if (racine)
        AjouterErreur(Format(
            ChargerChaineRessourceTraduite(ArticlesInitiauxLettreType_RS_DocumentAbsent_S), ANom));
    return false;
}

// Returns the number of the template, or 0 when there is none to reserve. The row's fields are
// settled first and the document second, so a failure on the document of an existing template
// still returns its number.
uint32_t TGestionnaireArticlesInitiauxLettreType::Assurer(bool AVerificationSeule,
                                                          const TLettreTypeParDefaut &ALettre) {
    TBaseViVur *b = BaseViVur();
    TXiLettreType &lettres = *b->XiLettreType;
    TXiFichierExterne &fichiers = *b->XiFichierExterne;
    const QString nom = QString::fromUtf16(ALettre.Fichier);
    const QString libelle = ChargerChaineRessourceTraduite(*ALettre.Libelle);
    const TypeProduitsMessage produits = ProduitsDe(ALettre.Produit);
    // The origin is searched first because it survives a change of label by the user.
    uint32_t n = PremierTel(lettres, [&](const TypeLettreTypeCP &A) {
        return A.OrigineCreation_ == int32_t(ALettre.Origine);
    });
    if (!n) {
        // Reached when no template bears the origin: one with the same label, addressee and
        // products is taken over, and receives the origin further down.
        n = lettres.NumeroDeLibelleGenreProduits(libelle, ALettre.Destinataire, produits);
        // The user's own template of that name is about to become the default one: a copy
        // keeps it for him first. Without the duplication it stays his, and is not taken.
        if (n && !AVerificationSeule &&
            fichiers.FichierPhysiqueValide(lettres.NumeroFichierExterneLettreType(n))) {
            TPtr<IDuplicationLettreType> duplication;
            if (!b->TryGetExtension(duplication)) {
                AjouterErreur(Format(
                    ChargerChaineRessourceTraduite(ArticlesInitiauxLettreType_RS_ServiceAbsent_S),
                    QStringLiteral("IDuplicationLettreType")));
                // Returns 0 and not n, so that the caller does not reserve a template which
                // remains the user's.
                return 0;
            }
            const uint32_t source = n;
            // A copy that fails has the same effect as a missing service: the original is left as
            // it was.
            if (!Essayer([&] { return duplication->Dupliquer(source); })) return 0;
        }
    }
    // From here on the base and the disk are written to. The duplication above is barred in this
    // mode as well, so a verification changes neither.
    if (AVerificationSeule) return n;
    if (n) {
        // The row operations of the template service's changes of each field.
        TypeLettreTypeCP r = *lettres.Get(n);
        // Compares the six fields the default entry imposes, which avoids a Modifier when nothing
        // differs. Visibility and the proposed-by-default flag are left out here and below: they
        // are set at creation only, so later changes to them are kept.
        const bool aJour = r.OrigineCreation_ == int32_t(ALettre.Origine) && r.Libelle == libelle &&
                           r.GenreDestinataire_ == int32_t(ALettre.Destinataire) &&
                           r.GenreCible_ == int32_t(ALettre.Cible) &&
                           r.Categorie_ == int32_t(ALettre.Categorie) &&
                           r.ProduitsUtilisateurs == produits;
        if (!aJour) {
            r.OrigineCreation_ = ALettre.Origine;
            r.Libelle = libelle;
            r.GenreDestinataire_ = ALettre.Destinataire;
            r.GenreCible_ = ALettre.Cible;
            r.Categorie_ = ALettre.Categorie;
            r.ProduitsUtilisateurs = produits;
            const uint32_t numero = n;
            // The number is returned to give Essayer a result other than 0. That result is not
            // tested: a refused change does not prevent the document from being dealt with.
            Essayer([&] {
                lettres.Modifier(numero, r);
                return numero;
            });
        }
    }
    try {
        QByteArray contenu;
        // Without a shipped document an existing template is kept as it is, and a missing one is
        // not created, n being 0 then.
        if (!LireDocumentLivre(fichiers, nom, contenu)) return n;
        // Creation goes from the file to the template: stale document removed, new file written,
        // its row created, then the template that refers to it. If writing fails, neither row
        // exists. If creating the template fails, the document row left behind is found by name on
        // the next run and removed as stale.
        if (!n) {
            // A document of that name no template holds is stale.
            if (const uint32_t ancien =
                    fichiers.FichierDeChemin(TXiLettreType::GenreFichierLettreType, nom))
                SupprimerFichier(fichiers, ancien);
            TypeFichierExterne document{0, TXiLettreType::GenreFichierLettreType, nom, 0,
                                        QString()};
            Decrire(document, contenu);
            // The path is computed from the record, which has no row or number yet.
            EcrireFichier(fichiers.CheminPhysique(document, false), contenu);
            const uint32_t fichier = fichiers.Creer(document);
            TypeLettreTypeCP r;
            lettres.ViderArticle(&r);
            r.OrigineCreation_ = ALettre.Origine;
            r.Libelle = libelle;
            r.Categorie_ = ALettre.Categorie;
            r.NumeroFichierExterne = fichier;
            r.DateCreation = Maintenant();
            r.GenreDestinataire_ = ALettre.Destinataire;
            r.GenreCible_ = ALettre.Cible;
            // True only for the first template of its addressee, category and products, and asked
            // before Creer so that the new one does not count itself. In an empty PKV_TAV base,
            // TAV_ELEVE_CERTIF.COU is proposed by default; TAV_ELEVE_CERTIF_DUO.COU, created next
            // with the same three values, is not.
            r.ProposeeParDefaut = lettres
                                      .LettresTypesDeGenreEtCategorie(ALettre.Destinataire,
                                                                      ALettre.Categorie, produits)
                                      .isEmpty();
            r.ProduitsUtilisateurs = produits;
            r.OptionsVisibilite_ = ALettre.Visibilite;
            r.FichierPresent = true;
            return lettres.Creer(r);
        }
        // Read again, since the update above may have changed the row; writing back an older copy
        // would undo it.
        TypeLettreTypeCP r = *lettres.Get(n);
        uint32_t fichier = r.NumeroFichierExterne;
        // The template's document bears another name than the shipped one. Either a different row
        // already has the expected name and the template moves to it, or the current row is
        // renamed.
        if (fichiers.GetNomFichier(fichier) != nom) {
            const uint32_t autre =
                fichiers.FichierDeChemin(TXiLettreType::GenreFichierLettreType, nom);
            if (autre && autre != fichier) {
                r.NumeroFichierExterne = autre;
                // The template is moved before the old document is deleted, so it never refers to
                // a row that has gone.
                lettres.Modifier(n, r);
                SupprimerFichier(fichiers, fichier);
                fichier = autre;
            } else {
                TypeFichierExterne document = *fichiers.Get(fichier);
                document.CheminRelatif_ = nom;
                fichiers.Modifier(fichier, document);
            }
            // Read again because fichier may now be another row, or the same one renamed. Its size
            // and checksum become those of the shipped document, so the check below applies to the
            // file under its new name.
            TypeFichierExterne document = *fichiers.Get(fichier);
            Decrire(document, contenu);
            fichiers.Modifier(fichier, document);
        }
        // The check is not given contenu: under an unchanged name, a file judged valid is kept
        // even if the shipped document differs. Only the presence flag may then need setting.
        if (fichiers.FichierPhysiqueValide(fichier)) {
            if (!r.FichierPresent) {
                r.FichierPresent = true;
                lettres.Modifier(n, r);
            }
            return n;
        }
        // A document changed or lost on disk gets the shipped one back.
        TypeFichierExterne document = *fichiers.Get(fichier);
        // Prepared in memory first and stored after the file is written, so a failed write does
        // not leave a row describing content that is not on disk.
        Decrire(document, contenu);
        EcrireFichier(fichiers.CheminPhysique(fichier, false), contenu);
        fichiers.Modifier(fichier, document);
        // Written only when the flag changes, to spare a useless Modifier.
        if (!r.FichierPresent) {
            r.FichierPresent = true;
            lettres.Modifier(n, r);
        }
    } catch (const std::exception &e) {
        // The error names the document and the walk continues with the next entry.
        AjouterErreur(
            Format(ChargerChaineRessourceTraduite(ArticlesInitiauxLettreType_RS_Document_SS), nom,
                   MessageExceptionVerification(e)));
    }
    // Reached after a repair or an exception. If a creation failed, n is still 0 and nothing is
    // reserved.
    return n;
}
