#include "school/personnels/AutorisationProfesseur.h"

#include "core/systeme/InformationApplication.h"
#include "school/personnels/ConvertisseurDroitProfDeTAV.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiAutorisationProfesseur_Base::TXiAutorisationProfesseur_Base()
    : TXiClientServeur(u"TXiAutorisationProfesseur"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

TypeAutorisationProfPrincipal TXiAutorisationProfesseur::DroitsProfPrincipalParDefaut() {
    TypeAutorisationProfPrincipal r{};
    r.SaisieAppGenerale = true;
    r.ImpressionBulletin = true;
    r.SaisieOrientation = true;
    r.AccesModeConseilDeClasse = true;
    return r;
}

TypeAutorisationModeEnseignant TXiAutorisationProfesseur::DroitsModeEnseignantParDefaut() const {
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*this);
    TypeAutorisationModeEnseignant m{};
    for (bool *droit : {&m.SaisieNotes,
                        &m.CreationSousService,
                        &m.AccesOrientation,
                        &m.AccesDossierEleve,
                        &m.AccesHistorique,
                        &m.AccesToutBulletin,
                        &m.AccesAgenda,
                        &m.AccesMenu,
                        &m.AccesAssistantSaisie,
                        &m.AccesNotesEtDevoirs,
                        &m.ModifierFicheService,
                        &m.AccesFicheResponsables,
                        &m.AccesExportICAL,
                        &m.ModifierFicheProf,
                        &m.AccesIdentifiantConnexion,
                        &m.GestionGAEVAutorisee,
                        &m.AccesFicheEleve,
                        &m.AccesTAVMesEleves,
                        &m.AccesTAVSalle,
                        &m.DeposerDocumentCasierNumerique,
                        &m.AutContactVS,
                        &m.PublierListeDiffusion,
                        &m.AccesTAVMateriel,
                        &m.ModifierParcours})
        *droit = true;
    TypeAutorisationFeuilleAppelCommun &appel = m.AutFeuilleAppel;
    for (bool *droit : {&appel.AfficherSaisieAppelEtVS, &appel.AccederAuxEvenementsAutresCours,
                        &appel.SaisieObservation, &appel.AccesDefautCDC, &appel.SaisieDefautCDC,
                        &appel.SaisieAppelAbsence, &appel.SaisieAppelRetard, &appel.SaisieExclusion,
                        &appel.ReglerAbsenceAdministrativement})
        *droit = true;
    m.AutCahierDeTexte.SaisieCahierDeTexte = true;
    m.AutCahierDeTexte.CreerCategoriesCDT =
        information && information->PaysDistribution() == FRANCE;
    m.AutCahierDeTexte.JoindreDocument = true;
    m.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    m.AutNet.AccesActualites = true;
    m.AutNet.SaisirActualites = true;
    TypeAutorisationCompetence &competence = m.AutCompetence;
    for (bool *droit :
         {&competence.CreerModifierGrillesMatiere, &competence.CreerModifierGrillesDomaine,
          &competence.SaisirEvaluationsGrillesMatiere, &competence.SaisirEvaluationsGrillesDomaine,
          &competence.AccesRecapitulatif, &competence.AccesBulletinCompetence})
        *droit = true;
    m.AutRencontres.AccesMesRencontres = true;
    m.AutGestionSemaine.RechercherCreneauLibre = true;
    m.AutGestionSemaine.TelechargerTAVIcal = true;
    m.AutGestionSemaine.ConsultationNonLimiteeAuxCycles = true;
    m.AutGestionSemaine.NbCyclesApresModif = 1;
    m.AutGestionSemaine.NbCyclesAvantConsult = 62;
    m.AutGestionSemaine.NbCyclesApresConsult = 1;
    m.AutTrombinoscope.AccesPhotoEleve = true;
    m.AutTrombinoscope.AccesTrombinoscopeProfesseur = true;
    m.AutTrombinoscope.AccesTrombinoscopePersonnel = true;
    return m;
}

void TXiAutorisationProfesseur::RemplirParDefaut(TypeAutorisationProfesseur &ARecord) const {
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*this);
    TypeAutorisationModeEnseignant &enseignant = ARecord.AutModeEnseignant;
    TypeAutorisationModeEnseignant &internet = ARecord.AutInternet;
    enseignant = internet = DroitsModeEnseignantParDefaut();
    ARecord.AutVelmar = TypeAutorisationVelmar{};
    if (information && information->PaysDistribution() == ITALIE) {
        for (TypeAutorisationModeEnseignant *m : {&enseignant, &internet}) {
            m->AutDossierDirIzirorar.AccesDossierDirIzirorar = true;
            m->AutDossierDirIzirorar.CreerDossierDirIzirorar = true;
            m->AutDossierDirIzirorar.SaisiePublicationDossierDirIzirorar = true;
            m->SaisieDesMemosEleves = true;
            m->ModifCoefGeneral = true;
            m->AutCompetence.ValiderItems = true;
            m->AutCompetence.ValiderCompetences = true;
            m->AutCompetence.AccesReleves = true;
            m->AutProfPrincipal.SaisieAppGenerale = true;
            m->AutFeuilleAppel.SaisieObservationAuxParents = true;
            m->AutFeuilleAppel.SaisieAppelDispense = true;
            m->AutAbsence.SaisieAbsenceOuverte = true;
            m->AutNet.SaisirActualites = true;
            m->AutCahierDeTexte.ToutConsulter = true;
            m->AccesTAVClasses = true;
            m->AutCahierDeTexte.CreerCategoriesCDT = false;
        }
        internet.AutoriserEnvoieMailEtablissement = true;
    } else {
        enseignant.AccesCorrecteurOrthographique = true;
        TypeAutorisationVelmar &velmar = ARecord.AutVelmar;
        velmar.CreationSousService = enseignant.CreationSousService;
        velmar.AccesOrientation = enseignant.AccesOrientation;
        velmar.AccesHistorique = enseignant.AccesHistorique;
        velmar.AccesAssistantSaisie = enseignant.AccesAssistantSaisie;
        velmar.AccesCorrecteurOrthographique = enseignant.AccesCorrecteurOrthographique;
    }
    internet.AutoriserTelechargementClient = true;
    internet.AccesVacances = true;
    internet.ActivationIManuelDivera = true;
    ARecord.AutTav = TConvertisseurDroitProfDeTAV().DroitsParDefaut(ARecord.OrigineCreation);
    ARecord.AutTavActif = !(information && information->GenreApplication() == GAI_ServeurDonnees &&
                            information->Produit() == PKV_DORVANE);
    ARecord.DeconnexionAuto = false;
    ARecord.DelaiDeconnexion = DelaiDeconnexionParDefaut;
}

void TXiAutorisationProfesseur::ValeursParDefautDe(TypeAutorisationProfesseur &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCAPr_Utilisateur;
    RemplirParDefaut(ARecord);
}

TypeAutorisationProfesseur TXiAutorisationProfesseur::ProfilPredefini(
    TypeOrigineCreationAutorisationProfesseur AOrigine) const {
    TypeAutorisationProfesseur r;
    ViderArticle(&r);
    r.OrigineCreation = AOrigine;
    RemplirParDefaut(r);
    TypeAutorisationModeEnseignant &enseignant = r.AutModeEnseignant;
    switch (AOrigine) {
    case OCAPr_Pre_Profil2: {
        enseignant.AccesServiceAutreProfs = true;
        enseignant.AccesToutBulletin = true;
        enseignant.MasquerAppreciation = false;
        r.AutInternet.AccesToutBulletin = true;
        const TypeAutorisationProfPrincipal principal = DroitsProfPrincipalParDefaut();
        r.AutVelmar.AutProfPrincipal = principal;
        enseignant.AutProfPrincipal = principal;
        r.AutInternet.AutProfPrincipal = principal;
        enseignant.AutTrombinoscope.ModifPhotoEleve = true;
        if (r.AutVelmar.AutProfPrincipal.SaisieOrientation) r.AutVelmar.AccesOrientation = true;
        enseignant.AutCompetence.ValiderCompetences = true;
        r.AutInternet.AutCompetence.ValiderCompetences = true;
        break;
    }
    case OCAPr_Pre_Documentaliste:
        enseignant.AccesServiceAutreProfs = true;
        enseignant.AccesToutBulletin = true;
        enseignant.MasquerAppreciation = false;
        r.AutInternet.AccesToutBulletin = enseignant.AccesToutBulletin;
        enseignant.AccesATousLesEleves = true;
        r.AutInternet.AccesATousLesEleves = true;
        break;
    default: break;
    }
    return r;
}

bool TXiAutorisationProfesseur::EstModifiable(uint32_t ANumero) const {
    const TypeAutorisationProfesseur *r = Get(ANumero);
    return r && r->OrigineCreation == OCAPr_Utilisateur;
}

bool TXiAutorisationProfesseur::EstSupprimable(uint32_t ANumero) const {
    return EstModifiable(ANumero);
}

uint32_t TXiAutorisationProfesseur::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeAutorisationProfesseur::Libelle, ALibelle);
}

uint32_t TXiAutorisationProfesseur::NumeroDeOrigineCreation(
    TypeOrigineCreationAutorisationProfesseur AOrigine) const {
    if (AOrigine == OCAPr_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeAutorisationProfesseur::OrigineCreation, AOrigine);
}

uint32_t TXiAutorisationProfesseur::NumeroProfilParDefaut() const {
    return NumeroDeOrigineCreation(OCAPr_Pre_Profil1);
}

uint32_t TXiAutorisationProfesseur::NumeroProfilDocumentaliste() const {
    return NumeroDeOrigineCreation(OCAPr_Pre_Documentaliste);
}

QString TXiAutorisationProfesseur::LibelleDeProfil(uint32_t ANumero) const {
    const TypeAutorisationProfesseur *r = Get(ANumero);
    return r ? r->Libelle : QString();
}
