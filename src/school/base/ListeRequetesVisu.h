#pragma once

// The display-query objects of a school base, in creation order, after every query object:
// position, field (the class without its leading T), then what the constructor receives:
// tables, blocks, query objects and earlier display-query objects. RequetesVisuAuthentifiant
// takes nothing. REEL, ATTENTE and DESSUS entries as in ListeRequetes.h: the display queries of
// the queries layer are DESSUS entries whose header starts with "queries/", which that layer's
// build reads to register their factories. The guard test fails while a pending entry's class
// is defined under src/.
// clang-format off
#define TAV_LISTE_REQUETES_VISU(REEL, ATTENTE, DESSUS) \
    ATTENTE(1, RequetesVisuAbsenceInternat, XiAbsenceInternat, XiMotifAbsenceEleve, RequetesPlaces) \
    DESSUS(2, RequetesVisuAuthentifiant, "queries/personnes/RequetesVisuAuthentifiant.h") \
    ATTENTE(3, RequetesVisuAuthentifiantMaitreDeStage, RequetesAuthentifiantMaitreDeStage) \
    DESSUS(4, RequetesVisuAuthentifiantResponsable, "queries/personnes/RequetesVisuAuthentifiantResponsable.h", RequetesAuthentifiantResponsable) \
    ATTENTE(5, RequetesVisuCalculMoyenne, XiService, RequetesCalculMoyenne, RequetesServiceNotation) \
    DESSUS(6, RequetesVisuCivilite, "queries/personnes/RequetesVisuCivilite.h", XiCivilite) \
    DESSUS(7, RequetesVisuContrainteMatiereClasse, "queries/cours/RequetesVisuContrainteMatiereClasse.h", XiContrainteMatiereClasse, ParametresGrille) \
    ATTENTE(8, RequetesVisuDatesCycles, ParametresAnnee, ParametresGrille, RequetesDatesCycles) \
    ATTENTE(9, RequetesVisuDepartement, XiDepartement) \
    ATTENTE(10, RequetesVisuDomaineProfessionnel, XiDomaineProfessionnel) \
    ATTENTE(11, RequetesVisuDossier, XiDossier, XiObjetDossier, RequetesDossier) \
    ATTENTE(12, RequetesVisuDossierMedicalEleve, XiEleve, XiDocJointEleve, XiDossierMedical, XiInfoMedicale, XiProjetIndividuel, RequetesDossierMedicalEleve) \
    ATTENTE(13, RequetesVisuElementsProgramme, XiChapitreEltPgm, XiElementProgramme, XiEltPgmTravailleBulletin, XiEltPgmTravailleCDT, XiPalier, XiPersonnel, XiProfesseur, RequetesElementsProgramme) \
    ATTENTE(14, RequetesVisuEleveHistorique, XiEleveHistorique) \
    ATTENTE(15, RequetesVisuEtablissement, XiEtablissement, RequetesEtablissement) \
    ATTENTE(16, RequetesVisuEtablissementBase, XiEtablissementBase, XiEtablissement, XiGenreEtablissement, RequetesEtablissement, RequetesEtablissementBase, RequetesVisuEtablissement) \
    DESSUS(17, RequetesVisuExecutionQCM, "queries/personnes/RequetesVisuExecutionQCM.h", XiQCM, XiExecutionQCM) \
    DESSUS(18, RequetesVisuFamille, "queries/familles/RequetesVisuFamille.h", XiFamille, XiRelationFamille, XiSousFamille) \
    ATTENTE(19, RequetesVisuGroupeGEP, XiGroupeGEP) \
    ATTENTE(20, RequetesVisuHoraireSession, XiHoraireSession) \
    DESSUS(21, RequetesVisuJour, "queries/lieux/RequetesVisuJour.h", XiJourDeCycle, ParametresGrille, RequetesDatesCycles, RequetesPlaces) \
    ATTENTE(22, RequetesVisuLienParente, XiLienParente) \
    ATTENTE(23, RequetesVisuMEF, XiMEF, XiNiveau, XiRelationClasseMEF, XiMEFGEP) \
    ATTENTE(24, RequetesVisuClassePrev, XiClassePrev, XiNiveau, XiRelationClassePrevMEF, RequetesVisuMEF) \
    ATTENTE(25, RequetesVisuMetier, XiMetier) \
    ATTENTE(26, RequetesVisuNoteDEleve, XrEverer, XiNoteDEleve, RequetesVisuCalculMoyenne, RequetesCalculMoyenne, RequetesServiceNotation) \
    ATTENTE(27, RequetesVisuOption, XiOption) \
    ATTENTE(28, RequetesVisuOrientation, RequetesOrientation, XiRelationOrientationNiveau, XiNature, XiClasse, XiPeriodeNotation, RequetesNiveau, XiNiveau, XiRelationSpecialiteOption, XiSpecialite, XiOrientation, XiRelationOrientationEtablissement, XiRelationSpecialiteEtablissement, XiOption, XiLV1, XiRelationEtablissementLV1) \
    DESSUS(29, RequetesVisuPays, "queries/lieux/RequetesVisuPays.h", XiPays) \
    DESSUS(30, RequetesVisuCoordonnees, "queries/lieux/RequetesVisuCoordonnees.h", RequetesCoordonnees, RequetesVisuPays, XiVille, XiProvince, ParametresContact) \
    DESSUS(31, RequetesVisuInspecteurPedagogique, "queries/personnes/RequetesVisuInspecteurPedagogique.h", XiInspecteurPedagogique, RequetesVisuCivilite, RequetesVisuCoordonnees) \
    DESSUS(32, RequetesVisuPersonnel, "queries/personnes/RequetesVisuPersonnel.h", ParametresGrille, XiAutorisationPersonnel, XiClasse, XiFonctionPersonnel, XiNiveau, XiPersonnel, XiRelationPersonnelRessource, RequetesVisuCivilite, RequetesVisuCoordonnees, XiCopieUtilisateur, XiCopieGroupeUtilisateur, XiJourDeCycle, RequetesContraintes, RequetesVisuJour) \
    ATTENTE(33, RequetesVisuCommunication, RequetesMessage, RequetesVisuPersonnel, XiCommunication, XiLettreEnvoyee, XiMedia) \
    ATTENTE(34, RequetesVisuConseilDeClasse, XiConseilDeClasse, XiCours, XiClasse, XiConvocationConseil, XiSessionConseil, XiHoraireSession, XiMatiere, XiSalle, RequetesPlacesSessionConseil, RequetesConseils, RequetesVisuHoraireSession, RequetesVisuPersonnel, ParametresGrille, RequetesDatesCycles) \
    DESSUS(35, RequetesVisuPersonnelHistorique, "queries/personnes/RequetesVisuPersonnelHistorique.h", XiPersonnelHistorique, XiFonctionPersonnel, RequetesVisuCivilite) \
    ATTENTE(36, RequetesVisuPlaces, RequetesPlaces, RequetesVisuJour, ParametresGrille, XiLibelleHoraire) \
    ATTENTE(37, RequetesVisuProfesseurHistorique, XiProfesseurHistorique, RequetesVisuCivilite) \
    ATTENTE(38, RequetesVisuProfession, XiProfession, XiResponsable) \
    ATTENTE(39, RequetesVisuProfils, XiAutorisationProfesseur) \
    ATTENTE(40, RequetesVisuProfesseur, ParametresGrille, XiProfesseur, XiDiscipline, XiEtablissement, XiGrade, XiLibelleHoraire, XiMatiere, XiModaliteService, XiModaliteAffectation, XiRelationProfesseurDiscipline, XiRelationProfesseurEtablissementVS, XiVille, XiStatut, XiJourDeCycle, XiRelationProfAHE, XiFonctionProf, XiNatureSupport, XiRelationProfMatiere, RequetesAuthentifiantProfesseur, RequetesContraintes, RequetesEquipePedagogique, RequetesCoursDeRessource, RequetesVisuCoordonnees, RequetesVisuCivilite, RequetesVisuInspecteurPedagogique, RequetesVisuAuthentifiant, RequetesVisuProfils, RequetesVisuJour, RequetesVisuProfesseurHistorique) \
    ATTENTE(41, RequetesVisuClasse, XiClasse, XiClasseHistorique, XiLibelleHoraire, XiMEF, XiNiveau, XiFiliere, XiMaquetteReleve, XiRelationClasseMEF, XiRelationClassePP, XiRelationPeriodeNotationClasse, XiBulletin, XiDiplome, ParametresGrille, RequetesContraintes, RequetesConseils, RequetesVisuProfesseur, RequetesClasse, RequetesVisuMEF) \
    ATTENTE(42, RequetesVisuEtiquetteCours, XiEtiquetteCours, XiCours, XiAnnulationCours, XiAbsenceRessource, XiRelationCoursEtiquette, XiRelationCoursRessource, XiRelationCoursSubstitut, RequetesSubstituts, RequetesAbsenceRessource, RequetesVisuProfesseur) \
    ATTENTE(43, RequetesVisuGroupe, XiGroupe, RequetesGroupe, XiRelationClassePP, RequetesVisuProfesseur) \
    ATTENTE(44, RequetesVisuLivretScolaire, RequetesLivretScolaire, XiCorrespondanceLivretScolaire, XiMetaMatiere, XiRelationMatiereMatiereGEP, XiService, XiEvaluationLivretScolaire, XiAvisChefDEtablissement, XiFiliere, XiInfosLivretScolaireEleve, RequetesVisuPersonnel, RequetesVisuProfesseur, XiMatiere) \
    ATTENTE(45, RequetesVisuLSU, XiEleve, XiClasse, XiService, XiMatiere, XiRelationMatiereMatiereGEP, XiProfesseur, XiRelationProfesseurProfesseurGEP, RequetesServiceNotation, XiPeriodeNotation, XiEltPgmTravailleBulletin, XiEtablissementBase, XiAppreciation, RequetesConseils, XiRelationPeriodeNotationClasse, RequetesVisuProfesseur, XiMatiereGEP, XiMEF, XiRelationMatiereMEFGEP, XiRelationMatiereMEF, XiNiveauMaitriseEleveService, RequetesElementsProgramme, RequetesAppreciation, XiRelationEleveClasseRattachement, RequetesDevoir, XiSurMatiere, XiInfosBrevetEleve, XiRelationElevePilierDeCompetence, XiPilierDeCompetence, XiRelationClassePP) \
    ATTENTE(46, RequetesVisuPrecisionDroit, XiPrecisionDroit, XiCopieUtilisateur, XiCopieGroupeUtilisateur, XiProfesseur, XiAutorisationProfesseur, RequetesVisuPersonnel, RequetesVisuProfesseur) \
    ATTENTE(47, RequetesVisuProjetIndividuelEleve, XiEleve, XiProjetIndividuel, XiProjetIndividuelEleve, RequetesProjetIndividuelEleve, XiInfoMedicale, XiDocJointEleve) \
    ATTENTE(48, RequetesVisuPublicationSurInternet, XiPublicationSurInternet) \
    ATTENTE(49, RequetesVisuQCM, XiQCM, XiQCMEditeur, RequetesVisuPersonnel, RequetesVisuProfesseur) \
    ATTENTE(50, RequetesVisuRegimes, XiRegimeEleve, XiEleve) \
    ATTENTE(51, RequetesVisuResponsableEntreprise, XiEntreprise, XiMaitreDeStage, XiFonctionEntreprise, RequetesVisuCivilite, RequetesVisuCoordonnees) \
    ATTENTE(52, RequetesVisuRetard, ParametresGrille, XiLibelleHoraire, XiRetard, XiMatiere, XiMotifRetard, RequetesPlaces, RequetesRetard, ParametresAbsenceEleve) \
    ATTENTE(53, RequetesVisuServiceNotation, ParametresGrille, XiService, XiMatiere, XiSousMatiere, RequetesVisuProfesseur, RequetesVisuClasse, RequetesVisuGroupe) \
    ATTENTE(54, RequetesVisuCompetence, ParametresBrevet, ParametresNotation, XiNiveauDAcquisition, XiPalier, XiPilierDeCompetence, XiRelationPalierPilierDeCompetence, XiElementPilierDeCompetence, XiCompetence, XiSousItem, XiRelationClassePilierDeCompetence, XiRelationElevePilierDeCompetence, XiRelationEleveElementPilier, XiRelationEleveCompetence, XiEleve, XiClasse, XiInfosBrevetEleve, XiMetaMatiere, XiNiveau, RequetesEleve, RequetesCompetence, RequetesVisuServiceNotation, RequetesVisuCalculMoyenne, RequetesNiveau, RequetesVisuClasse) \
    ATTENTE(55, RequetesVisuDevoir, XrEverer, XiService, XiRelationDevoirService, XiPeriodeNotation, RequetesVisuCalculMoyenne, RequetesCalculMoyenne, RequetesVisuServiceNotation) \
    ATTENTE(56, RequetesVisuEvaluation, XiNiveauDAcquisition, XiEvaluation, XiEvaluationHistorique, XiRelationEvaluationEleve, XiRelationEvaluationSousItem, XiService, XiProfesseur, XiMatiere, XiNiveau, XiPilierDeCompetence, XiMetaMatiere, XiRelationPalierPilierDeCompetence, RequetesVisuProfesseur, RequetesVisuProfesseurHistorique, RequetesVisuPersonnel, RequetesVisuPersonnelHistorique, RequetesVisuCompetence, RequetesVisuClasse, RequetesVisuGroupe) \
    ATTENTE(57, RequetesVisuInfosBrevetEleve, XiInfosBrevetEleve, XiAvisChefDEtablissement, RequetesVisuServiceNotation) \
    ATTENTE(58, RequetesVisuServicePrevisionnel, XiServicePrevisionnel, XiClassePrev, XiMatiere, XiRelationMatiereMEF, XiRelationClassePrevMEF, XiRelationServicePrevisionnelMatiereMEF, XiMEF, RequetesPrevisionnels) \
    ATTENTE(59, RequetesVisuSessionConseil, XiSessionConseil, XiHoraireSession, XiPeriodeNotation, RequetesVisuHoraireSession) \
    ATTENTE(60, RequetesVisuSiegeSocial, XiEntreprise, RequetesVisuCoordonnees, XiCompagnieAssurance, XiRelationLieuxDeStageSiegeSocial) \
    ATTENTE(61, RequetesVisuEntreprise, XiEntreprise, RequetesVisuCoordonnees, RequetesVisuDomaineProfessionnel, XiRelationEntrepriseMetier, RequetesVisuMetier, XiCompagnieAssurance, RequetesVisuSiegeSocial, RequetesStage) \
    ATTENTE(62, RequetesVisuSituation, XiSituation) \
    DESSUS(63, RequetesVisuVille, "queries/lieux/RequetesVisuVille.h", XiVille, XiDepartement) \
    ATTENTE(64, RequetesVisuEleve, ParametresAnnee, ParametresGrille, XiAutorisationSortie, XiEleve, XiCompagnieAssurance, XiMutuelle, XiRaisonNonCotisationMutuelle, XiExamenScolaire, XiClasse, XiGroupe, XiJeuCoefficient, XiLibelleHoraire, XiMatiere, XiMEF, XiPays, XiProvenance, XiRelationMatiereEleve, XiStatutEleve, XiMotifDeSortie, XiBourse, XiRelationBourseEleve, RequetesCoordonnees, RequetesEleve, RequetesVisuCoordonnees, RequetesVisuEtablissement, RequetesVisuRegimes, RequetesVisuVille, RequetesVisuCivilite, RequetesVisuClasse, XiClasseHistorique, XiFiliere, RequetesEquipePedagogique, RequetesVisuProfesseur, XiRelationEleveEngagement, XiEngagement, RequetesAuthentifiantEleve, RequetesVisuAuthentifiant, XiRelationEleveClassePrev, RequetesVisuClassePrev, XiVisiteMedicale, RequetesVisuPersonnel, RequetesVisuPersonnelHistorique, XiSimulationRepartitionEleve, XiIdSourceIdentifiant, XiDiplome, RequetesMemoEleve, RequetesDossierMedicalEleve, XiInfoMedicale) \
    ATTENTE(65, RequetesVisuAffectationEleveClassePrev, XiEleve, RequetesVisuEleve, XiClassePrev, XiRelationEleveClassePrev, XiCoupleCompatibiliteEleve, XiGroupeCompatibiliteEleve, XiRelationEleveGroupeCompatibilite, XiRelationClassePrevMEF, RequetesVisuMEF, RequetesAffectationEleveClassePrev) \
    ATTENTE(66, RequetesVisuDispense, XiDispense, XiMatiere, RequetesDispense, RequetesEleve, RequetesVisuClasse, RequetesVisuEleve, RequetesPlaces) \
    ATTENTE(67, RequetesVisuIncident, XiIncident, XiObjetDossier, XiRelationMesureDisciplinaireObjetDossier, XiLieuDossier, XiRelationIncidentFichierExterne, XiActionEnvisagee, XiRelationIncidentActionEnvisagee, XiRelationIncidentProtagoniste, RequetesVisuProfesseur, RequetesVisuPersonnel, RequetesVisuEleve) \
    ATTENTE(68, RequetesVisuMaitreDeStage, XiMaitreDeStage, XiFonctionEntreprise, RequetesVisuAuthentifiantMaitreDeStage, RequetesVisuCivilite, RequetesVisuCoordonnees, RequetesVisuEntreprise, XiRelationStageMaitreDeStage, RequetesStage, XiStage, RequetesVisuEleve) \
    ATTENTE(69, RequetesVisuDocumentCasier, XiDocumentCasier, RequetesVisuProfesseur, RequetesVisuPersonnel, RequetesVisuMaitreDeStage) \
    ATTENTE(70, RequetesVisuOffreDeStage, XiOffreDeStage, XiTypeDeStage, XiSujetDeStage, RequetesStage, RequetesVisuEntreprise, RequetesVisuProfesseur, RequetesVisuMaitreDeStage) \
    ATTENTE(71, RequetesVisuPassageInfirmerie, XiPassageInfirmerie, XiActeMedical, XiSymptomeMedical, XiRelationActeMedicalPassageInfirmerie, XiRelationSymptomeMedicalPassageInfirmerie, XiMatiere, XiTypeInterventionInfirmerie, XiIssueInterventionInfirmerie, RequetesVisuEleve, RequetesPassageInfirmerie) \
    ATTENTE(72, RequetesVisuPunition, ParametresGrille, RequetesPunition, RequetesVisuPersonnel, RequetesVisuProfesseur, RequetesVisuEleve, XiFonctionPersonnel, XiLibelleHoraire, XiLieuDossier, XiNaturePunition, XiProgrammationPunition, XiPunition, XiMatiere, RequetesPlaces, XiObjetDossier, XiRelationIncidentSanction, XiIncident, RequetesVisuIncident, XiRelationDocJointEleveEvenementVS, ParametresAnnee) \
    ATTENTE(73, RequetesVisuResponsable, XiProfession, XiResponsable, XiRelationEleveResponsable, XiRelationClasseResponsable, RequetesVisuCivilite, RequetesVisuCoordonnees, RequetesVisuSituation, RequetesVisuClasse, RequetesVisuEleve) \
    ATTENTE(74, RequetesVisuAbsenceEleve, XiAbsenceEleve, XiElementDossier, XiLibelleHoraire, XiMatiere, XiMotifAbsenceEleve, XiRelationDocJointEleveEvenementVS, XiDocJointEleve, RequetesDatesCycles, RequetesAbsenceEleve, RequetesPlaces, RequetesVisuEleve, RequetesVisuPersonnel, RequetesVisuProfesseur, RequetesVisuMaitreDeStage, RequetesVisuResponsable, ParametresAbsenceEleve, ParametresAnnee, ParametresGrille) \
    ATTENTE(75, RequetesVisuDestinataire, RequetesVisuClasse, RequetesVisuGroupe, RequetesVisuProfesseur, RequetesVisuPersonnel, RequetesVisuResponsable, RequetesVisuEleve, RequetesVisuMaitreDeStage, RequetesVisuInspecteurPedagogique) \
    ATTENTE(76, RequetesVisuInternetActualite, XiInternetActualite, XiInternetActualiteReponse, RequetesInternetActualite, XiInternetRelationActualitePublicEntite, XiInternetRelationActualitePublicIndividu, RequetesVisuClasse, RequetesVisuGroupe, RequetesVisuProfesseur, RequetesVisuPersonnel, RequetesVisuResponsable, RequetesVisuEleve, RequetesVisuMaitreDeStage, RequetesVisuInspecteurPedagogique, XiInternetRelationActualiteDocJointEtablissement, XiDocJointEtablissement, XiInternetActualiteChoix, RequetesVisuDestinataire, XiInternetActualiteContenu) \
    ATTENTE(77, RequetesVisuJournalisationEchecCAS, XiJournalisationEchecCAS, XiRelationJournalisationEchecCASDiscipline, XiDiscipline, RequetesVisuEleve, RequetesVisuProfesseur, RequetesVisuResponsable, RequetesVisuMaitreDeStage, RequetesVisuPersonnel) \
    ATTENTE(78, RequetesVisuMessagerie, XiMessage, XiPossessionMessage, XiDiscussionMessage, XiRelationMessageDocJointEtablissement, XiDocJointEtablissement, RequetesMessagerie, RequetesVisuProfesseur, RequetesVisuPersonnel, RequetesVisuResponsable, RequetesVisuEleve, RequetesVisuMaitreDeStage, RequetesVisuInspecteurPedagogique, XiEtiquetteMessage) \
    ATTENTE(79, RequetesVisuRelationEleveResponsable, XiRelationEleveResponsable, RequetesVisuResponsable, RequetesVisuLienParente) \
    ATTENTE(80, RequetesVisuRencontre, XiRencontre, XiSessionRencontre, XiRelationRencontreResponsable, RequetesVisuProfesseur, RequetesVisuResponsable) \
    ATTENTE(81, RequetesVisuRessource, XiClasse, XiGroupe, XiMatiere, XiMateriel, XiNiveau, XiPartieDeClasse, XiPartition, XiSalle, XiRelationSalles, RequetesEleve, RequetesGroupe, RequetesRessource, RequetesVisuProfesseur, RequetesVisuPersonnel, RequetesVisuEleve, RequetesVisuGroupe) \
    ATTENTE(82, RequetesVisuAbsenceRessource, ParametresGrille, XiAbsenceRessource, XiLibelleHoraire, RequetesAbsenceRessource, RequetesVisuRessource) \
    ATTENTE(83, RequetesVisuCours, ParametresAnnee, ParametresGrille, ParametresLibelle, XiAlternance, XiClasse, XiCopieUtilisateur, XiCours, XiGroupe, XiLibelleHoraire, XiMateriel, XiMatiere, XiModificationCours, XiPartieDeClasse, XiPersonnel, XiPonderation, XiProfesseur, XiRelationCoursRessource, XiRelationGroupeComposante, XiSalle, XiSite, RequetesCours, RequetesCoursDeRessource, RequetesSubstituts, RequetesVisuPersonnel, RequetesVisuRessource, RequetesVisuDatesCycles, RequetesVisuJour) \
    ATTENTE(84, RequetesVisuAgenda, XiInternetEvenement, RequetesAgenda, RequetesConseils, RequetesVisuClasse, XiInternetRelationEvenementDocJointEtablissement, RequetesVisuDestinataire, XiInternetEvenementDestinataireEntite, XiInternetEvenementDestinataireIndividu, XiFamilleEvenementAgenda, RequetesVisuPersonnel, XiConvocationConseil, RequetesVisuResponsable, RequetesVisuEleve, RequetesEquipePedagogique, RequetesVisuProfesseur, RequetesPlaces, RequetesVisuCours, XiConseilDeClasse) \
    ATTENTE(85, RequetesVisuCahierDeTexte, XiCahierDeTexte, XiCategorieCahierDeTexte, XiContenuDeCours, XiTravailAFaire, XiModeleTravailAFaire, XiRelationCahierDeTexteElement, XiVisaCahierDeTexte, XiDocumentJoint, XiProgression, XiDossierProgression, XiCours, XiPersonnel, XiExecutionQCM, XiGroupe, XiClasse, XiPartieDeClasse, XiRelationGroupeComposante, XiMatiere, XiNiveau, RequetesPlaces, RequetesCahierDeTexte, RequetesVisuExecutionQCM, RequetesVisuPersonnel, RequetesVisuInspecteurPedagogique, RequetesVisuRessource, RequetesVisuCours, RequetesDomaines, RequetesVisuEleve, XiRelationTravailAFaireEleve, XiRelationDocumentJointTAF) \
    ATTENTE(86, RequetesVisuCoursPrevisionnel, XiCoursPrevisionnel, RequetesVisuCours) \
    ATTENTE(87, RequetesVisuIndividuAuteur, RequetesVisuMaitreDeStage, RequetesVisuPersonnelHistorique, RequetesVisuProfesseurHistorique, RequetesVisuResponsable, RequetesVisuRessource) \
    ATTENTE(88, RequetesVisuMateriel, XiMateriel, RequetesVisuRessource) \
    ATTENTE(89, RequetesVisuRessourceEx, XiProfesseur, XiClasse, XiGroupe, XiPartieDeClasse, XiSalle, XiRelationSalles, XiEleve, XiPersonnel, XiResponsable, XiMatiere, XiMateriel, RequetesVisuRessource, RequetesVisuEleve, RequetesVisuPersonnel, RequetesVisuResponsable) \
    ATTENTE(90, RequetesVisuSanction, RequetesVisuPersonnel, XiNatureSanction, XiSanction, XiStructureAccueil, RequetesSanction, RequetesRegimeEleve, RequetesVisuProfesseur, RequetesVisuEleve, XiObjetDossier, XiRelationIncidentSanction, XiIncident, RequetesVisuIncident, XiRelationDocJointEleveEvenementVS, XiLibelleHoraire) \
    ATTENTE(91, RequetesVisuStage, RequetesStage, XiEntreprise, XiFonctionEntreprise, XiMaitreDeStage, XiSessionDeStage, XiStage, XiSuiviStage, XiObjetDossier, XiLieuDossier, XiTypeDeStage, XiRelationStageMaitreDeStage, XiRelationStageProfesseur, RequetesMessage, RequetesSessionDeStage, RequetesVisuProfesseur, ParametresAnnee, RequetesVisuPersonnel, XiSessionDeStageHistorique, XiPeriodeNotation, XiRelationStagePeriodeNotation, XiDatesStage, XiSujetDeStage, RequetesVisuEleve, RequetesVisuClasse, RequetesVisuEntreprise, RequetesVisuMaitreDeStage, XiNatureFrais, XiFraisStage, XiDevise, RequetesVisuProfesseurHistorique) \
    ATTENTE(92, RequetesVisuAbsenceRepas, XiAbsenceRepas, XiMotifAbsenceEleve, RequetesAbsenceRepas, RequetesPlaces, ParametresConfiguration, RequetesVisuStage, XiAbsenceRessource, XiAbsenceEleve, XiLibelleHoraire, ParametresGrille, RequetesAbsenceEleve, RequetesVisuSanction, RequetesSanction, XiStage) \
    ATTENTE(93, RequetesVisuConvocationDirIzirorar, XiConvocationDirIzirorar, XiConvocationDirIzirorarEvenement, XiLibelleHoraire, XiObjetDossier, XiObservation, XiObservationIndividuEleve, RequetesVisuEleve, RequetesVisuRetard, RequetesVisuPunition, RequetesVisuPersonnel, RequetesVisuAbsenceEleve, RequetesVisuAbsenceInternat, RequetesVisuAbsenceRepas) \
    ATTENTE(94, RequetesVisuElementDossier, RequetesVisuAbsenceEleve, RequetesVisuCommunication, RequetesVisuConvocationDirIzirorar, RequetesVisuPunition, RequetesVisuRetard, RequetesVisuSanction, RequetesVisuDispense, RequetesVisuIncident, RequetesElementDossier, XiCommunication, XiDispense, XiElementDossier, XiPunition) \
    REEL(95, RequetesVisuSuiviAbsenceRetard, "school/viescolaire/RequetesVisuSuiviAbsenceRetard.h", XiSuiviAbsenceRetard, RequetesVisuAbsenceEleve, RequetesVisuRetard, RequetesVisuAbsenceRepas, RequetesVisuAbsenceInternat) \
    /* fin */
// clang-format on
