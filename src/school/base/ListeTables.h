#pragma once

// The tables of a school base, in creation order: position, field (the class without its
// leading T), then what the constructor receives: earlier tables, blocks, or
// ParametresSelonPays (its address). A REEL entry names the class's header; an ATTENTE
// entry is made as a stand-in of the same name in EnAttente, over a record holding only
// Ident. Turning an entry real: ATTENTE(n, Nom, …) becomes REEL(n, Nom, "school/…/Nom.h", …);
// a class whose constructor takes other arguments gets a TFabriqueTable beside the base.
// The guard test fails while a pending entry's class is defined under src/.
// clang-format off
#define TAV_LISTE_TABLES(REEL, ATTENTE) \
    REEL(1, XiLibelleHoraire, "school/calendrier/LibelleHoraire.h", ParametresGrille) \
    REEL(2, XiSequenceHoraire, "school/horaires/SequenceHoraire.h") \
    REEL(3, XiActeMedical, "school/viescolaire/ActeMedical.h") \
    REEL(4, XiActeurDossier, "school/viescolaire/ActeurDossier.h") \
    REEL(5, XiActionEnvisagee, "school/viescolaire/ActionEnvisagee.h") \
    REEL(6, XiAHE, "school/personnels/AHE.h") \
    REEL(7, XiAlternance, "school/cours/Alternance.h") \
    REEL(8, XiAnneePrecedente, "school/stages/AnneePrecedente.h") \
    REEL(9, XiAnnotation, "school/notation/Annotation.h") \
    REEL(10, XiAuthentifiant, "school/eleves/Authentifiant.h") \
    REEL(11, XiAutorisationPersonnel, "school/personnels/AutorisationPersonnel.h") \
    REEL(12, XiAutorisationProfesseur, "school/personnels/AutorisationProfesseur.h") \
    REEL(13, XiAutorisationSortie, "school/eleves/AutorisationSortie.h") \
    REEL(14, XiAvisChefDEtablissement, "school/suivi/AvisChefDEtablissement.h") \
    REEL(15, XiAvisOrientation, "school/enseignements/AvisOrientation.h") \
    REEL(16, XiBourse, "school/familles/Bourse.h") \
    REEL(17, XiCalendrier, "school/classes/Calendrier.h") \
    REEL(18, XiCategorieCahierDeTexte, "school/cahierdetextes/CategorieCahierDeTexte.h") \
    REEL(19, XiCDI, "school/etablissement/CDI.h") \
    REEL(20, XiCivilite, "school/eleves/Civilite.h") \
    REEL(21, XiCollecteurTaxeApprentissage, "school/etablissement/CollecteurTaxeApprentissage.h") \
    REEL(22, XiCommentaireOrientation, "school/eleves/CommentaireOrientation.h") \
    REEL(23, XiCompagnieAssurance, "school/eleves/CompagnieAssurance.h") \
    REEL(24, XiContenuDeCours, "school/cahierdetextes/ContenuDeCours.h", XiCategorieCahierDeTexte) \
    REEL(25, XiContraintesClasse, "school/classes/ContraintesClasse.h", ParametresGrille) \
    REEL(26, XiContraintesProfesseur, "school/personnels/ContraintesProfesseur.h", ParametresGrille) \
    REEL(27, XiContrat, "school/etablissement/Contrat.h") \
    REEL(28, XiControleDemiPension, "school/viescolaire/ControleDemiPension.h") \
    REEL(29, XiCopieGroupeUtilisateur, "school/personnels/CopieGroupeUtilisateur.h") \
    REEL(30, XiCopieUtilisateur, "school/personnels/CopieUtilisateur.h", XiCopieGroupeUtilisateur) \
    REEL(31, XiDemiJourneeFermeeDEP, "school/viescolaire/DemiJourneeFermeeDEP.h") \
    REEL(32, XiDepartement, "school/lieux/Departement.h") \
    REEL(33, XiDevise, "school/stages/Devise.h") \
    REEL(34, XiDiplome, "school/eleves/Diplome.h") \
    REEL(35, XiDisciplineGEP, "school/personnels/DisciplineGEP.h") \
    REEL(36, XiDiscipline, "school/personnels/Discipline.h", ParametresPrevisionnel, XiDisciplineGEP) \
    REEL(37, XiDomaineProfessionnel, "school/familles/DomaineProfessionnel.h") \
    REEL(38, XiDossierMedical, "school/eleves/DossierMedical.h") \
    REEL(39, XiEleveHistorique, "school/familles/EleveHistorique.h") \
    REEL(40, XiEngagement, "school/familles/Engagement.h") \
    REEL(41, XiEntete, "school/etablissement/Entete.h") \
    REEL(42, XiEntiteSync, "school/synchro/EntiteSync.h") \
    REEL(43, XiRelationEntiteSync, "school/synchro/RelationEntiteSync.h", XiEntiteSync) \
    REEL(44, XiEtiquetteCours, "school/cours/EtiquetteCours.h") \
    REEL(45, XiExamenScolaire, "school/etablissement/ExamenScolaire.h") \
    REEL(46, XiExecutionDevoirKiosque, "school/notation/ExecutionDevoirKiosque.h") \
    REEL(47, XiFamille, "school/familles/Famille.h") \
    REEL(48, XiFamilleEvenementAgenda, "school/agenda/FamilleEvenementAgenda.h") \
    REEL(49, XiFichierExterne, "school/etablissement/FichierExterne.h") \
    REEL(50, XiFonctionEntreprise, "school/familles/FonctionEntreprise.h") \
    REEL(51, XiFonctionPersonnel, "school/personnels/FonctionPersonnel.h") \
    REEL(52, XiFonctionProf, "school/etablissement/FonctionProf.h") \
    REEL(53, XiFormatImportExport, "school/echanges/FormatImportExport.h", XiFichierExterne) \
    REEL(54, XiGenreEtablissement, "school/etablissement/GenreEtablissement.h") \
    REEL(55, XiFiliere, "school/etablissement/Filiere.h", XiGenreEtablissement) \
    REEL(56, XiGrade, "school/etablissement/Grade.h") \
    REEL(57, XiGroupeCompatibiliteEleve, "school/previsionnel/GroupeCompatibiliteEleve.h") \
    REEL(58, XiIndemnite, "school/personnels/Indemnite.h") \
    REEL(59, XiInfoMedicale, "school/eleves/InfoMedicale.h") \
    REEL(60, XiInformationBase, "school/base/InformationBase.h") \
    REEL(61, XiInternetAliment, "school/restauration/InternetAliment.h") \
    REEL(62, XiInternetCategorie, "school/communication/InternetCategorie.h") \
    REEL(63, XiInternetRepas, "school/restauration/InternetRepas.h") \
    REEL(64, XiInternetRelationRepasAliment, "school/restauration/InternetRelationRepasAliment.h", XiInternetAliment, XiInternetRepas) \
    REEL(65, XiIssueInterventionInfirmerie, "school/viescolaire/IssueInterventionInfirmerie.h") \
    REEL(66, XiJourDeCycle, "school/cours/JourDeCycle.h") \
    REEL(67, XiDateDeJourCycle, "school/calendrier/DateDeJourCycle.h", XiJourDeCycle) \
    REEL(68, XiJourFerie, "school/calendrier/JourFerie.h") \
    REEL(69, XiJournalisationEchecCAS, "school/eleves/JournalisationEchecCAS.h") \
    REEL(70, XiLibelleCours, "school/cours/LibelleCours.h") \
    REEL(71, XiLienParente, "school/familles/LienParente.h") \
    REEL(72, XiLienUtile, "school/cours/LienUtile.h") \
    REEL(73, XiLieuDossier, "school/viescolaire/LieuDossier.h") \
    REEL(74, XiLV1, "school/eleves/LV1.h") \
    REEL(75, XiMailType, "school/communication/MailType.h") \
    REEL(76, XiMateriel, "school/classes/Materiel.h") \
    REEL(77, XiMedia, "school/viescolaire/Media.h") \
    REEL(78, XiMEFStat4GEP, "school/eleves/MEFStat4GEP.h") \
    REEL(79, XiMEFGEP, "school/eleves/MEFGEP.h", XiMEFStat4GEP) \
    REEL(80, XiMention, "school/notation/Mention.h") \
    REEL(81, XiMetier, "school/stages/Metier.h") \
    REEL(82, XiModaliteAffectation, "school/personnels/ModaliteAffectation.h") \
    REEL(83, XiModaliteGEP, "school/cours/ModaliteGEP.h") \
    REEL(84, XiModalite, "school/cours/Modalite.h", XiModaliteGEP) \
    REEL(85, XiModaliteService, "school/personnels/ModaliteService.h") \
    REEL(86, XiModeleAlerte, "school/communication/ModeleAlerte.h") \
    REEL(87, XiAlerte, "school/communication/Alerte.h", XiModeleAlerte) \
    REEL(88, XiModeleOrientation, "school/eleves/ModeleOrientation.h") \
    REEL(89, XiMotifAbsenceRessource, "school/cours/MotifAbsenceRessource.h", XiEtiquetteCours) \
    REEL(90, XiMotifDeSortie, "school/eleves/MotifDeSortie.h") \
    REEL(91, XiMutuelle, "school/eleves/Mutuelle.h") \
    REEL(92, XiNature, "school/suivi/Nature.h") \
    REEL(93, XiNatureFrais, "school/stages/NatureFrais.h") \
    REEL(94, XiNatureSupport, "school/personnels/NatureSupport.h") \
    REEL(95, XiNatureTravaux, "school/intendance/NatureTravaux.h") \
    REEL(96, XiNiveauDAcquisition, "school/notation/NiveauDAcquisition.h") \
    REEL(97, XiO365, "school/tables/O365.h") \
    REEL(98, XiObservation, "school/viescolaire/Observation.h") \
    REEL(99, XiOption, "school/suivi/Option.h") \
    REEL(100, XiOrientation, "school/suivi/Orientation.h") \
    REEL(101, XiPalier, "school/notation/Palier.h") \
    REEL(102, XiNiveau, "school/classes/Niveau.h", ParametresSelonPays) \
    REEL(103, XiClasseHistorique, "school/familles/ClasseHistorique.h", XiNiveau) \
    REEL(104, XiClassePrev, "school/previsionnel/ClassePrev.h", XiNiveau) \
    REEL(105, XiMEF, "school/classes/MEF.h", ParametresPrevisionnel, XiDiplome, XiMEFGEP, XiNiveau) \
    REEL(106, XiMentionParNiveauItalie, "school/notation/MentionParNiveauItalie.h", XiGenreEtablissement, XiMention, XiNiveau) \
    REEL(107, XiPays, "school/lieux/Pays.h") \
    REEL(108, XiPeriodeCalendrier, "school/calendrier/PeriodeCalendrier.h") \
    REEL(109, XiPeriodeNotation, "school/notation/PeriodeNotation.h", ParametresAnnee) \
    REEL(110, XiPersonnelHistorique, "school/personnels/PersonnelHistorique.h", XiCivilite, XiFonctionPersonnel) \
    REEL(111, XiPilierDeCompetence, "school/cours/PilierDeCompetence.h") \
    REEL(112, XiMetaMatiere, "school/cours/MetaMatiere.h", XiPilierDeCompetence) \
    REEL(113, XiElementPilierDeCompetence, "school/notation/ElementPilierDeCompetence.h", XiMetaMatiere, XiPalier, XiPilierDeCompetence) \
    REEL(114, XiCompetence, "school/notation/Competence.h", XiElementPilierDeCompetence) \
    REEL(115, XiEnseignementLivretScolaire, "school/enseignements/EnseignementLivretScolaire.h", XiFiliere, XiMetaMatiere) \
    REEL(116, XiItemLivretScolaire, "school/enseignements/ItemLivretScolaire.h", XiEnseignementLivretScolaire) \
    REEL(117, XiMetaMatiereItalie, "school/enseignements/MetaMatiereItalie.h", XiFiliere, XiMetaMatiere, XiNiveau) \
    REEL(118, XiNomenclatureMetaMatiereItalie, "school/enseignements/NomenclatureMetaMatiereItalie.h", XiGenreEtablissement, XiMetaMatiere) \
    REEL(119, XiPoleDisciplinaire, "school/personnels/PoleDisciplinaire.h") \
    REEL(120, XiPonderation, "school/cours/Ponderation.h") \
    REEL(121, XiPreselectionSemaine, "school/horaires/PreselectionSemaine.h") \
    REEL(122, XiProfesseurHistorique, "school/familles/ProfesseurHistorique.h", XiCivilite) \
    REEL(123, XiProfession, "school/familles/Profession.h") \
    REEL(124, XiProjetIndividuel, "school/suivi/ProjetIndividuel.h") \
    REEL(125, XiProvenance, "school/eleves/Provenance.h") \
    REEL(126, XiProvince, "school/lieux/Province.h") \
    REEL(127, XiPublicationSurInternet, "school/communication/PublicationSurInternet.h") \
    REEL(128, XiQCMEditeur, "school/viescolaire/QCM.h") \
    REEL(129, XiQuestionnaireStage, "school/stages/QuestionnaireStage.h") \
    REEL(130, XiQuestionStage, "school/stages/QuestionStage.h") \
    REEL(131, XiRaisonNonCotisationMutuelle, "school/eleves/RaisonNonCotisationMutuelle.h") \
    REEL(132, XiRapportDImport, "school/echanges/RapportDImport.h", XiFichierExterne) \
    REEL(133, XiRecreation, "school/horaires/Recreation.h") \
    REEL(134, XiRegimeEleve, "school/eleves/RegimeEleve.h") \
    REEL(135, XiRegroupementPeriode, "school/horaires/RegroupementPeriode.h") \
    REEL(136, XiRelationAlternancePeriodeCalendrierCalendrier, "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h", XiAlternance, XiCalendrier, XiPeriodeCalendrier) \
    REEL(137, XiRelationClassePrevMEF, "school/previsionnel/RelationClassePrevMEF.h", XiClassePrev, XiMEF) \
    REEL(138, XiRelationDossierInfoMedical, "school/eleves/RelationDossierInfoMedical.h", XiDossierMedical, XiInfoMedicale) \
    REEL(139, XiRelationExamenScolaireMetaMatiere, "school/notation/RelationExamenScolaireMetaMatiere.h", XiExamenScolaire, XiMetaMatiere) \
    REEL(140, XiRelationJournalisationEchecCASDiscipline, "school/eleves/RelationJournalisationEchecCASDiscipline.h", XiDiscipline, XiJournalisationEchecCAS) \
    REEL(141, XiRelationNiveauMetaMatiere, "school/notation/RelationNiveauMetaMatiere.h", XiMetaMatiere, XiNiveau) \
    REEL(142, XiRelationNiveauPalier, "school/notation/RelationNiveauPalier.h", XiNiveau, XiPalier) \
    REEL(143, XiRelationNiveauPeriodeNotation, "school/familles/RelationNiveauPeriodeNotation.h", XiNiveau, XiPeriodeNotation) \
    REEL(144, XiRelationOrientationNiveau, "school/suivi/RelationOrientationNiveau.h", XiNature, XiNiveau, XiOrientation) \
    REEL(145, XiRelationPalierPilierDeCompetence, "school/notation/RelationPalierPilierDeCompetence.h", XiMetaMatiere, XiPalier, XiPilierDeCompetence) \
    REEL(146, XiRelationQuestionQuestionnaireStage, "school/stages/RelationQuestionQuestionnaireStage.h", XiQuestionnaireStage, XiQuestionStage) \
    REEL(147, XiRelationRegroupementPeriodePeriodeCalendrier, "school/horaires/RelationRegroupementPeriodePeriodeCalendrier.h", XiPeriodeCalendrier, XiRegroupementPeriode) \
    REEL(148, XiRessourceNumeriqueKiosque, "school/enseignements/RessourceNumeriqueKiosque.h") \
    REEL(149, XiSecteurDActivite, "school/suivi/SecteurDActivite.h") \
    REEL(150, XiSequence, "school/horaires/Sequence.h") \
    REEL(151, XiSessionConseil, "school/conseils/SessionConseil.h", ParametresAnnee, ParametresGrille, XiPeriodeNotation) \
    REEL(152, XiHoraireSession, "school/conseils/HoraireSession.h", XiSessionConseil) \
    REEL(153, XiSignature, "school/etablissement/Signature.h") \
    REEL(154, XiBulletin, "school/etablissement/Bulletin.h", XiEntete, XiSignature) \
    REEL(155, XiAffectationBulletinCompetence, "school/notation/AffectationBulletinCompetence.h", XiBulletin, XiRelationPalierPilierDeCompetence) \
    REEL(156, XiMaquetteReleve, "school/etablissement/MaquetteReleve.h", XiEntete, XiSignature) \
    REEL(157, XiSimulationRepartitionEleve, "school/previsionnel/SimulationRepartitionEleve.h") \
    REEL(158, XiRelationSimulationClassePrev, "school/previsionnel/RelationSimulationClassePrev.h", XiClassePrev, XiSimulationRepartitionEleve) \
    REEL(159, XiSite, "school/classes/Site.h") \
    REEL(160, XiSituation, "school/familles/Situation.h") \
    REEL(161, XiRelationProfessionSituation, "school/stages/RelationProfessionSituation.h", XiProfession, XiSituation) \
    REEL(162, XiSourceIdentifiant, "school/synchro/SourceIdentifiant.h") \
    REEL(163, XiSourceImportAuto, "school/echanges/SourceImportAuto.h") \
    REEL(164, XiSousCategorieObjetDossier, "school/viescolaire/SousCategorieObjetDossier.h") \
    REEL(165, XiObjetDossier, "school/viescolaire/ObjetDossier.h", XiSousCategorieObjetDossier) \
    REEL(166, XiSousFamille, "school/familles/SousFamille.h", XiFamille) \
    REEL(167, XiSousItem, "school/notation/SousItem.h", XiCompetence) \
    REEL(168, XiLienSocle, "school/notation/LienSocle.h", XiCompetence, XiElementPilierDeCompetence, XiPilierDeCompetence, XiSousItem) \
    REEL(169, XiSpecialite, "school/suivi/Specialite.h", XiOrientation, XiSecteurDActivite) \
    REEL(170, XiRelationSpecialiteOption, "school/suivi/RelationSpecialiteOption.h", XiOption, XiSpecialite) \
    REEL(171, XiStatsPageInternet, "school/communication/StatsPageInternet.h") \
    REEL(172, XiStatut, "school/personnels/Statut.h") \
    REEL(173, XiStatutEleve, "school/eleves/StatutEleve.h") \
    REEL(174, XiSujetDeStage, "school/stages/SujetDeStage.h") \
    REEL(175, XiSurMatiere, "school/enseignements/SurMatiere.h") \
    REEL(176, XiSymptomeMedical, "school/viescolaire/SymptomeMedical.h") \
    REEL(177, XiThematiqueEPI, "school/cours/ThematiqueEPI.h") \
    REEL(178, XiMatiere, "school/cours/Matiere.h", ParametresPrevisionnel, XiDiscipline, XiMetaMatiere, XiThematiqueEPI) \
    REEL(179, XiAlignementPrevisionnel, "school/cours/AlignementPrevisionnel.h", XiMatiere) \
    REEL(180, XiAlignementMatierePrevisionnel, "school/cours/AlignementMatierePrevisionnel.h", XiAlignementPrevisionnel, XiMatiere) \
    REEL(181, XiDetachementCDT, "school/cahierdetextes/DetachementCDT.h", XiMatiere) \
    REEL(182, XiRelationMatiereFacultativeSessionConseil, "school/conseils/RelationMatiereFacultativeSessionConseil.h", XiMatiere, XiSessionConseil) \
    REEL(183, XiRelationMatiereMEF, "school/familles/RelationMatiereMEF.h", ParametresPrevisionnel, XiDiscipline, XiMatiere, XiMEF, XiPonderation) \
    REEL(184, XiRelationRelationsMatiereMEF, "school/familles/RelationRelationsMatiereMEF.h", XiRelationMatiereMEF) \
    REEL(185, XiRelationSimulationMatiere, "school/cours/RelationSimulationMatiere.h", XiMatiere, XiSimulationRepartitionEleve) \
    REEL(186, XiServicePrevisionnel, "school/cours/ServicePrevisionnel.h", XiAlignementMatierePrevisionnel, XiClassePrev, XiDiscipline, XiMatiere, XiPonderation) \
    REEL(187, XiRelationServicesPrevisionnels, "school/cours/RelationServicesPrevisionnels.h", XiServicePrevisionnel) \
    REEL(188, XiCoursPrevisionnel, "school/cours/CoursPrevisionnel.h", XiAlignementPrevisionnel, XiNiveau, XiServicePrevisionnel) \
    REEL(189, XiRelationServicePrevisionnelMatiereMEF, "school/familles/RelationServicePrevisionnelMatiereMEF.h", XiRelationMatiereMEF, XiServicePrevisionnel) \
    REEL(190, XiSousMatiere, "school/enseignements/SousMatiere.h", XiMatiere) \
    REEL(191, XiStructureClassePrev, "school/cours/StructureClassePrev.h", XiDiscipline) \
    REEL(192, XiRelationStructureServiceClassePrev, "school/cours/RelationStructureServiceClassePrev.h", XiServicePrevisionnel, XiStructureClassePrev) \
    REEL(193, XiStructurePRV, "school/cours/StructurePRV.h", XiDiscipline, XiMatiere, XiNiveau, XiPonderation) \
    REEL(194, XiRelationDisciplineStructurePRV, "school/cours/RelationDisciplineStructurePRV.h", XiDiscipline, XiStructurePRV) \
    REEL(195, XiRelationStructureMatiereMEF, "school/familles/RelationStructureMatiereMEF.h", XiRelationMatiereMEF, XiStructurePRV) \
    REEL(196, XiTrajetSite, "school/classes/TrajetSite.h", XiSite) \
    REEL(197, XiTravailAFaire, "school/cahierdetextes/TravailAFaire.h") \
    REEL(198, XiTypeDeStage, "school/stages/TypeDeStage.h") \
    REEL(199, XiSessionDeStage, "school/stages/SessionDeStage.h", XiQuestionnaireStage, XiTypeDeStage) \
    REEL(200, XiDatesSession, "school/stages/DatesSession.h", XiSessionDeStage) \
    REEL(201, XiSessionDeStageHistorique, "school/stages/SessionDeStageHistorique.h", XiTypeDeStage) \
    REEL(202, XiTypeInterventionInfirmerie, "school/viescolaire/TypeInterventionInfirmerie.h") \
    REEL(203, XiVille, "school/lieux/Ville.h", XiDepartement) \
    REEL(204, XiCoordonnees, "school/lieux/Coordonnees.h", ParametresContact, XiDepartement, XiPays, XiProvince, XiVille) \
    REEL(205, XiCoordonneesMemoire, "school/eleves/CoordonneesMemoire.h", XiDepartement, XiPays, XiVille) \
    REEL(206, XiEntreprise, "school/familles/Entreprise.h", XiCompagnieAssurance, XiCoordonnees, XiDomaineProfessionnel) \
    REEL(207, XiInspecteurPedagogique, "school/personnels/InspecteurPedagogique.h", XiAuthentifiant, XiCivilite, XiCoordonnees) \
    REEL(208, XiMaitreDeStage, "school/familles/MaitreDeStage.h", XiAuthentifiant, XiCivilite, XiCoordonnees, XiEntreprise, XiFonctionEntreprise) \
    REEL(209, XiPersonnel, "school/personnels/Personnel.h", XiAuthentifiant, XiAutorisationPersonnel, XiCivilite, XiCoordonnees, XiCopieUtilisateur, XiFichierExterne, XiFonctionPersonnel, XiO365) \
    REEL(210, XiRelationEntrepriseMetier, "school/stages/RelationEntrepriseMetier.h", XiEntreprise, XiMetier) \
    REEL(211, XiRelationInspecteurDiscipline, "school/personnels/RelationInspecteurDiscipline.h", XiDiscipline, XiInspecteurPedagogique) \
    REEL(212, XiRelationLieuxDeStageSiegeSocial, "school/stages/RelationLieuxDeStageSiegeSocial.h", XiEntreprise) \
    REEL(213, XiResponsableGEP, "school/familles/ResponsableGEP.h", XiCivilite, XiPays, XiProfession, XiSituation, XiVille) \
    REEL(214, XiSalle, "school/classes/Salle.h", XiCoordonnees, XiSite) \
    REEL(215, XiProfesseur, "school/professeurs/Professeur.h", ParametresRessources, XiAuthentifiant, XiAutorisationProfesseur, XiCivilite, XiContraintesProfesseur, XiCoordonnees, XiDiscipline, XiFichierExterne, XiFonctionProf, XiGrade, XiInspecteurPedagogique, XiMatiere, XiModaliteAffectation, XiModaliteService, XiNatureSupport, XiO365, XiSalle, XiStatut, XiVille) \
    REEL(216, XiBasesProfesseurs, "school/echanges/BasesProfesseurs.h", XiProfesseur) \
    REEL(217, XiChapitreEltPgm, "school/cahierdetextes/ChapitreEltPgm.h", XiMetaMatiere, XiPalier, XiPersonnel, XiProfesseur) \
    REEL(218, XiDemandeTravaux, "school/intendance/DemandeTravaux.h", XiLieuDossier, XiNatureTravaux, XiPersonnel, XiPersonnelHistorique, XiProfesseur, XiProfesseurHistorique, XiSalle) \
    REEL(219, XiDocJointEtablissement, "school/communication/DocJointEtablissement.h", XiFichierExterne, XiPersonnel, XiProfesseur) \
    REEL(220, XiDocumentCasier, "school/communication/DocumentCasier.h", XiFichierExterne, XiMatiere, XiPersonnel, XiPersonnelHistorique, XiProfesseur, XiProfesseurHistorique) \
    REEL(221, XiDocumentJoint, "school/cahierdetextes/DocumentJoint.h", XiFichierExterne, XiProfesseur) \
    REEL(222, XiElementProgramme, "school/cahierdetextes/ElementProgramme.h", XiChapitreEltPgm, XiPersonnel, XiProfesseur) \
    REEL(223, XiEvaluationHistorique, "school/familles/EvaluationHistorique.h", XiMatiere, XiNiveau, XiPersonnel, XiPersonnelHistorique, XiProfesseur, XiProfesseurHistorique) \
    REEL(224, XiExecutantTravaux, "school/intendance/ExecutantTravaux.h", XiDemandeTravaux, XiPersonnel, XiPersonnelHistorique) \
    REEL(225, XiFamilleGenerique, "school/notation/FamilleGenerique.h", XiProfesseur) \
    REEL(226, XiAppreciationGenerique, "school/notation/AppreciationGenerique.h", XiFamilleGenerique, XiProfesseur) \
    REEL(227, XiIManuel, "school/enseignements/IManuel.h", XiProfesseur) \
    REEL(228, XiIncident, "school/viescolaire/Incident.h", XiLieuDossier, XiPersonnel, XiProfesseur) \
    REEL(229, XiInternetActualite, "school/communication/InternetActualite.h", XiInternetCategorie, XiPersonnel, XiProfesseur) \
    REEL(230, XiInternetActualiteContenu, "school/communication/InternetActualiteContenu.h", XiInternetActualite) \
    REEL(231, XiInternetActualiteChoix, "school/communication/InternetActualiteChoix.h", XiInternetActualiteContenu) \
    REEL(232, XiInternetRelationActualiteDocJointEtablissement, "school/communication/InternetRelationActualiteDocJointEtablissement.h", XiDocJointEtablissement, XiInternetActualiteContenu) \
    REEL(233, XiModeleTravailAFaire, "school/cahierdetextes/ModeleTravailAFaire.h", XiProfesseur) \
    REEL(234, XiOffreDeStage, "school/stages/OffreDeStage.h", XiEntreprise, XiMaitreDeStage, XiProfesseur, XiSujetDeStage, XiTypeDeStage) \
    REEL(235, XiPanierRessourceKiosque, "school/enseignements/PanierRessourceKiosque.h", XiProfesseur) \
    REEL(236, XiPostit, "school/communication/Postit.h", XiPersonnel, XiProfesseur) \
    REEL(237, XiProfesseurPrevisionnel, "school/professeurs/ProfesseurPrevisionnel.h", XiAlignementMatierePrevisionnel, XiDiscipline, XiProfesseur) \
    REEL(238, XiRelationProfesseurPrevisionnel, "school/professeurs/RelationProfesseurPrevisionnel.h", XiProfesseurPrevisionnel) \
    REEL(239, XiProgression, "school/cahierdetextes/Progression.h", XiMatiere, XiNiveau) \
    REEL(240, XiDossierProgression, "school/cahierdetextes/DossierProgression.h", XiProgression) \
    REEL(241, XiRelationDossierProgression, "school/cahierdetextes/RelationDossierProgression.h", XiDossierProgression) \
    REEL(242, XiQCM, "school/viescolaire/QCM.h", XiFichierExterne, XiMatiere, XiNiveau, XiPersonnel, XiProfesseur, XiQCMEditeur) \
    REEL(243, XiRelationClassePrevPP, "school/professeurs/RelationClassePrevPP.h", XiClassePrev, XiProfesseur) \
    REEL(244, XiRelationCoordinateurPoleDisciplinaire, "school/professeurs/RelationCoordinateurPoleDisciplinaire.h", XiPoleDisciplinaire, XiProfesseur) \
    REEL(245, XiRelationDemandeTravauxDocJointEtablissement, "school/intendance/RelationDemandeTravauxDocJointEtablissement.h", XiDemandeTravaux, XiDocJointEtablissement) \
    REEL(246, XiRelationDocumentJointTAF, "school/cahierdetextes/RelationDocumentJointTAF.h", XiContenuDeCours, XiDocumentJoint, XiTravailAFaire) \
    REEL(247, XiRelationIncidentActionEnvisagee, "school/viescolaire/RelationIncidentActionEnvisagee.h", XiActionEnvisagee, XiIncident) \
    REEL(248, XiRelationIncidentFichierExterne, "school/viescolaire/RelationIncidentFichierExterne.h", XiFichierExterne, XiIncident) \
    REEL(249, XiRelationObservationIndividu, "school/viescolaire/RelationObservationIndividu.h", XiObservation, XiPersonnel, XiProfesseur) \
    REEL(250, XiRelationProfAHE, "school/professeurs/RelationProfAHE.h", XiAHE, XiProfesseur) \
    REEL(251, XiRelationProfesseurDiscipline, "school/professeurs/RelationProfesseurDiscipline.h", XiDiscipline, XiProfesseur) \
    REEL(252, XiRelationProfesseurIndemnite, "school/professeurs/RelationProfesseurIndemnite.h", XiIndemnite, XiProfesseur) \
    REEL(253, XiRelationProfMatiere, "school/enseignements/RelationProfMatiere.h", XiMatiere, XiProfesseur) \
    REEL(254, XiRelationProfMetaMatiere, "school/notation/RelationProfMetaMatiere.h", XiMetaMatiere, XiNiveau, XiProfesseur) \
    REEL(255, XiRelationProfNiveau, "school/professeurs/RelationProfNiveau.h", XiNiveau, XiProfesseur) \
    REEL(256, XiRelationProfPoleDisciplinaire, "school/professeurs/RelationProfPoleDisciplinaire.h", XiPoleDisciplinaire, XiProfesseur) \
    REEL(257, XiRelationProfsIncompatibles, "school/professeurs/RelationProfsIncompatibles.h", XiProfesseur) \
    REEL(258, XiRelationProgressionProfesseur, "school/cahierdetextes/RelationProgressionProfesseur.h", XiProfesseur, XiProgression) \
    REEL(259, XiRelationDossierProgressionElement, "school/cahierdetextes/RelationDossierProgressionElement.h", XiContenuDeCours, XiDossierProgression, XiProfesseur, XiTravailAFaire) \
    REEL(260, XiRelationRemplacantMatiere, "school/professeurs/RelationRemplacantMatiere.h", XiMatiere, XiProfesseur) \
    REEL(261, XiRelationRessourceGestionnaire, "school/professeurs/RelationRessourceGestionnaire.h", XiMateriel, XiPersonnel, XiProfesseur, XiSalle) \
    REEL(262, XiRelationSalles, "school/classes/RelationSalles.h", XiSalle) \
    REEL(263, XiReportPunition, "school/viescolaire/ReportPunition.h", XiLieuDossier, XiPersonnel, XiProfesseur) \
    REEL(264, XiSignatureEMail, "school/communication/SignatureEMail.h", XiFichierExterne) \
    REEL(265, XiSimulation, "school/notation/Simulation.h", XiProfesseur) \
    REEL(266, XiStructureAccueil, "school/viescolaire/StructureAccueil.h", XiCoordonnees) \
    REEL(267, XiTaxeApprentissage, "school/familles/TaxeApprentissage.h", XiCollecteurTaxeApprentissage, XiEntreprise) \
    REEL(268, XiZone, "school/etablissement/Zone.h") \
    REEL(269, XiEtablissement, "school/etablissement/Etablissement.h", XiCoordonnees, XiGenreEtablissement, XiZone) \
    REEL(270, XiEtablissementBase, "school/etablissement/EtablissementBase.h", ParametresAnnee, XiEntete, XiEtablissement) \
    REEL(271, XiExportationParEtablissement, "school/echanges/ExportationParEtablissement.h", XiEtablissementBase) \
    REEL(272, XiGroupeGEP, "school/etablissement/GroupeGEP.h", XiContrat, XiEtablissementBase) \
    REEL(273, XiMatiereGEP, "school/enseignements/MatiereGEP.h", XiEtablissementBase) \
    REEL(274, XiProfesseurGEP, "school/etablissement/ProfesseurGEP.h", XiEtablissementBase, XiFonctionProf, XiGrade) \
    REEL(275, XiDivisionGEP, "school/etablissement/DivisionGEP.h", XiContrat, XiEtablissementBase, XiProfesseurGEP) \
    REEL(276, XiClasse, "school/classes/Classe.h", ParametresAnnee, ParametresGrille, ParametresNotation, XiBulletin, XiCalendrier, XiCDI, XiContraintesClasse, XiDivisionGEP, XiEtablissementBase, XiExamenScolaire, XiFiliere, XiMaquetteReleve, XiNiveau, XiSalle) \
    REEL(277, XiContrainteMatiereClasse, "school/cours/ContrainteMatiereClasse.h", XiClasse, XiMatiere) \
    REEL(278, XiEleveGEP, "school/eleves/EleveGEP.h", XiCoordonneesMemoire, XiDivisionGEP, XiEtablissement, XiEtablissementBase, XiMEFGEP, XiMotifDeSortie, XiPays, XiProvenance, XiRegimeEleve, XiStatutEleve, XiVille) \
    REEL(279, XiEleve, "school/classes/Eleve.h", XiAuthentifiant, XiAutorisationSortie, XiCivilite, XiCompagnieAssurance, XiCoordonnees, XiDivisionGEP, XiDossierMedical, XiEleveGEP, XiEtablissement, XiEtablissementBase, XiExamenScolaire, XiFichierExterne, XiFiliere, XiMEF, XiMotifDeSortie, XiMutuelle, XiO365, XiPays, XiProvenance, XiRaisonNonCotisationMutuelle, XiRegimeEleve, XiStatutEleve, XiVille) \
    REEL(280, XiAttributionRessourceKiosque, "school/enseignements/AttributionRessourceKiosque.h", XiEleve, XiMatiere, XiNiveau, XiProfesseur, XiRessourceNumeriqueKiosque) \
    REEL(281, XiConvocationDirIzirorar, "school/viescolaire/ConvocationDirIzirorar.h", XiEleve, XiObjetDossier, XiPersonnel) \
    REEL(282, XiCoupleCompatibiliteEleve, "school/previsionnel/CoupleCompatibiliteEleve.h", XiEleve) \
    REEL(283, XiCreditAnnuel, "school/notation/CreditAnnuel.h", XiEleve, XiMention) \
    REEL(284, XiDispense, "school/viescolaire/Dispense.h", XiEleve, XiMatiere, XiPersonnel, XiProfesseur) \
    REEL(285, XiDossier, "school/viescolaire/Dossier.h", XiActeurDossier, XiEleve, XiLieuDossier, XiPersonnel, XiProfesseur) \
    REEL(286, XiEchecRepartitionEleve, "school/previsionnel/EchecRepartitionEleve.h", XiClassePrev, XiEleve, XiSimulationRepartitionEleve) \
    REEL(287, XiEquipePedagogiquePersonnalisee, "school/enseignements/EquipePedagogiquePersonnalisee.h", XiClasse, XiPersonnel, XiProfesseur) \
    REEL(288, XiEvaluationLivretScolaire, "school/enseignements/EvaluationLivretScolaire.h", XiEleve, XiItemLivretScolaire) \
    REEL(289, XiHistorique, "school/familles/Historique.h", XiClasse, XiClasseHistorique, XiEleve, XiEleveHistorique, XiEtablissement, XiMatiere, XiMetaMatiere, XiNiveau, XiNiveauDAcquisition, XiProfesseur, XiProfesseurHistorique, ParametresSelonPays) \
    REEL(290, XiInfosLivretScolaireEleve, "school/suivi/InfosLivretScolaireEleve.h", XiAvisChefDEtablissement, XiEleve, XiNiveau, XiPersonnel, XiProfesseur) \
    REEL(291, XiJeuCoefficient, "school/familles/JeuCoefficient.h", XiClasse, XiPeriodeNotation) \
    REEL(292, XiCoefficientGeneral, "school/familles/CoefficientGeneral.h", XiClasse, XiJeuCoefficient, XiMatiere, XiPeriodeNotation, XiSimulation) \
    REEL(293, XiMemoEleve, "school/suivi/MemoEleve.h", XiEleve, XiPersonnel, XiProfesseur) \
    REEL(294, XiNoteExamen, "school/notation/NoteExamen.h", XiEleve, XiMetaMatiere, XiPeriodeNotation) \
    REEL(295, XiOrientationEleve, "school/suivi/OrientationEleve.h", XiEleve, XiEtablissement, XiOption, XiOrientation, XiSpecialite, XiZone) \
    REEL(296, XiPartition, "school/classes/Partition.h", XiClasse) \
    REEL(297, XiPartieDeClasse, "school/classes/PartieDeClasse.h", XiClasse, XiDivisionGEP, XiEleve, XiMatiere, XiPartition) \
    REEL(298, XiAbsenceRessource, "school/enseignements/AbsenceRessource.h", XiClasse, XiMotifAbsenceRessource, XiPartieDeClasse, XiPersonnel, XiProfesseur, XiSessionDeStage) \
    REEL(299, XiGroupe, "school/classes/Groupe.h", ParametresNotation, XiContrat, XiGroupeGEP, XiNiveau) \
    REEL(300, XiComposanteEntiteSync, "school/synchro/ComposanteEntiteSync.h", XiClasse, XiEleve, XiEntiteSync, XiGroupe, XiMatiere, XiO365, XiPartieDeClasse, XiPersonnel, XiProfesseur, XiSousFamille) \
    REEL(301, XiCorrespondance, "school/echanges/Correspondance.h", XiClasse, XiGroupe, XiMatiere, XiPersonnel, XiProfesseur, XiSalle) \
    REEL(302, XiDepotDocumentCasier, "school/communication/DepotDocumentCasier.h", XiClasse, XiDocumentCasier, XiGroupe, XiMaitreDeStage, XiNiveau, XiPersonnel, XiProfesseur) \
    REEL(303, XiInternetRelationActualitePublicEntite, "school/communication/InternetRelationActualitePublicEntite.h", XiClasse, XiGroupe, XiInternetActualite) \
    REEL(304, XiParcoursEducatif, "school/professeurs/ParcoursEducatif.h", XiClasse, XiEleve, XiGroupe, XiPersonnel, XiProfesseur) \
    REEL(305, XiPassageInfirmerie, "school/viescolaire/PassageInfirmerie.h", XiEleve, XiIssueInterventionInfirmerie, XiTypeInterventionInfirmerie) \
    REEL(306, XiPrefsOptim, "school/cours/PrefsOptim.h", XiClasse, XiProfesseur) \
    REEL(307, XiPresenceEleveRepas, "school/viescolaire/PresenceEleveRepas.h", XiEleve) \
    REEL(308, XiProjetIndividuelEleve, "school/suivi/ProjetIndividuelEleve.h", XiEleve, XiProjetIndividuel) \
    REEL(309, XiRelationAbsenceRessourceProf, "school/enseignements/RelationAbsenceRessourceProf.h", XiAbsenceRessource, XiProfesseur) \
    REEL(310, XiRelationActeMedicalPassageInfirmerie, "school/viescolaire/RelationActeMedicalPassageInfirmerie.h", XiActeMedical, XiPassageInfirmerie) \
    REEL(311, XiRelationAssouplissementMatiereRessource, "school/cours/RelationAssouplissementMatiereRessource.h", XiClasse, XiMatiere) \
    REEL(312, XiRelationBourseEleve, "school/familles/RelationBourseEleve.h", XiBourse, XiEleve) \
    REEL(313, XiRelationBourseEleveGEP, "school/familles/RelationBourseEleveGEP.h", XiBourse, XiEleveGEP) \
    REEL(314, XiRelationClasseMatiere, "school/cours/RelationClasseMatiere.h", XiClasse, XiMatiere) \
    REEL(315, XiRelationClasseMEF, "school/enseignements/RelationClasseMEF.h", XiClasse, XiMEF) \
    REEL(316, XiRelationClassePilierDeCompetence, "school/notation/RelationClassePilierDeCompetence.h", XiClasse, XiMetaMatiere, XiPalier, XiPilierDeCompetence) \
    REEL(317, XiRelationClassePP, "school/familles/RelationClassePP.h", XiClasse, XiProfesseur) \
    REEL(318, XiRelationClasseSimulation, "school/notation/RelationClasseSimulation.h", XiClasse, XiSimulation) \
    REEL(319, XiRelationDivisionMEFGEP, "school/enseignements/RelationDivisionMEFGEP.h", XiDivisionGEP, XiMEFGEP) \
    REEL(320, XiRelationEleveClassePrev, "school/previsionnel/RelationEleveClassePrev.h", XiClassePrev, XiEleve, XiSimulationRepartitionEleve) \
    REEL(321, XiRelationEleveClasseRattachement, "school/familles/RelationEleveClasseRattachement.h", XiClasse, XiEleve) \
    REEL(322, XiRelationEleveGEPResponsableGEP, "school/familles/RelationEleveGEPResponsableGEP.h", XiEleveGEP, XiLienParente, XiResponsableGEP) \
    REEL(323, XiRelationEleveGroupeCompatibilite, "school/previsionnel/RelationEleveGroupeCompatibilite.h", XiEleve, XiGroupeCompatibiliteEleve) \
    REEL(324, XiRelationEleveJeuCoefficient, "school/familles/RelationEleveJeuCoefficient.h", XiEleve, XiJeuCoefficient, XiPeriodeNotation) \
    REEL(325, XiRelationEtablissementLV1, "school/eleves/RelationEtablissementLV1.h", XiEtablissement, XiLV1) \
    REEL(326, XiRelationGroupeComposante, "school/cours/RelationGroupeComposante.h", XiClasse, XiGroupe, XiPartieDeClasse) \
    REEL(327, XiRelationDetachementCDTRessource, "school/cahierdetextes/RelationDetachementCDTRessource.h", XiClasse, XiDetachementCDT, XiGroupe, XiMateriel, XiMatiere, XiPartieDeClasse, XiPersonnel, XiProfesseur, XiSalle) \
    REEL(328, XiRelationGroupeDivisionGEP, "school/etablissement/RelationGroupeDivisionGEP.h", XiDivisionGEP, XiGroupeGEP) \
    REEL(329, XiRelationGroupeEleveGEP, "school/eleves/RelationGroupeEleveGEP.h", XiEleveGEP, XiGroupeGEP) \
    REEL(330, XiRelationIManuelProprietaire, "school/enseignements/RelationIManuelProprietaire.h", XiEleve, XiIManuel, XiProfesseur) \
    REEL(331, XiRelationIManuelRessource, "school/enseignements/RelationIManuelRessource.h", XiClasse, XiGroupe, XiIManuel) \
    REEL(332, XiRelationIncompatibiliteEleveClassePrev, "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h", XiClassePrev, XiEleve, XiSimulationRepartitionEleve) \
    REEL(333, XiRelationMatiereEleve, "school/cours/RelationMatiereEleve.h", XiEleve, XiMatiere) \
    REEL(334, XiRelationMatiereEleveGEP, "school/enseignements/RelationMatiereEleveGEP.h", XiEleveGEP, XiMatiereGEP) \
    REEL(335, XiRelationMatiereMatiereGEP, "school/enseignements/RelationMatiereMatiereGEP.h", XiMatiere, XiMatiereGEP) \
    REEL(336, XiRelationMatiereMEFGEP, "school/enseignements/RelationMatiereMEFGEP.h", XiMatiereGEP, XiMEFGEP) \
    REEL(337, XiRelationOptionEtablissement, "school/suivi/RelationOptionEtablissement.h", XiEtablissement, XiRelationSpecialiteOption) \
    REEL(338, XiRelationOrientationEtablissement, "school/suivi/RelationOrientationEtablissement.h", XiEtablissement, XiOrientation) \
    REEL(339, XiRelationParcoursPeriodeNotation, "school/notation/RelationParcoursPeriodeNotation.h", XiParcoursEducatif, XiPeriodeNotation) \
    REEL(340, XiRelationPartiesDeClasse, "school/classes/RelationPartiesDeClasse.h", XiPartieDeClasse) \
    REEL(341, XiCours, "school/cours/Cours.h", XiAlternance, XiCalendrier, XiLibelleCours, XiMatiere, XiModalite, XiPonderation, XiSite) \
    REEL(342, XiRelationCours, "school/cours/RelationCours.h", XiCours) \
    REEL(343, XiModificationCours, "school/cours/ModificationCours.h", XiCopieUtilisateur, XiCours, XiPersonnel, XiProfesseur) \
    REEL(344, XiPreferenceRessourceKiosque, "school/enseignements/PreferenceRessourceKiosque.h", XiCours, XiProfesseur, XiRessourceNumeriqueKiosque) \
    REEL(345, XiRelationPeriodeNotationClasse, "school/conseils/RelationPeriodeNotationClasse.h", XiBulletin, XiClasse, XiPeriodeNotation) \
    REEL(346, XiRelationPeriodeNotationEleve, "school/notation/RelationPeriodeNotationEleve.h", XiEleve, XiMention, XiPeriodeNotation) \
    REEL(347, XiRelationPersonnelRessource, "school/familles/RelationPersonnelRessource.h", XiClasse, XiGroupe, XiPartieDeClasse, XiPersonnel) \
    REEL(348, XiRelationProfesseurEtablissementVS, "school/professeurs/RelationProfesseurEtablissementVS.h", XiEtablissement, XiProfesseur) \
    REEL(349, XiRelationProfesseurGEPDisciplineGEP, "school/personnels/RelationProfesseurGEPDisciplineGEP.h", XiDisciplineGEP, XiProfesseurGEP) \
    REEL(350, XiRelationProfesseurProfesseurGEP, "school/professeurs/RelationProfesseurProfesseurGEP.h", XiProfesseur, XiProfesseurGEP) \
    REEL(351, XiRelationProjetIndividuelEleveInfoMedicale, "school/suivi/RelationProjetIndividuelEleveInfoMedicale.h", XiInfoMedicale, XiProjetIndividuelEleve) \
    REEL(352, XiRelationRessourceEleve, "school/classes/RelationRessourceEleve.h", XiClasse, XiEleve, XiGroupe, XiPartieDeClasse) \
    REEL(353, XiRelationRessourceJourDemiPension, "school/occupation/RelationRessourceJourDemiPension.h", XiClasse, XiJourDeCycle, XiPersonnel, XiProfesseur) \
    REEL(354, XiRelationSessionDeStageRessource, "school/stages/RelationSessionDeStageRessource.h", XiClasse, XiGroupe, XiSessionDeStage) \
    REEL(355, XiRelationSpecialiteEtablissement, "school/suivi/RelationSpecialiteEtablissement.h", XiEtablissement, XiSpecialite) \
    REEL(356, XiRelationSymptomeMedicalPassageInfirmerie, "school/viescolaire/RelationSymptomeMedicalPassageInfirmerie.h", XiPassageInfirmerie, XiSymptomeMedical) \
    REEL(357, XiRelationTravailAFaireEleve, "school/cahierdetextes/RelationTravailAFaireEleve.h", XiEleve, XiFichierExterne, XiTravailAFaire) \
    REEL(358, XiResponsable, "school/familles/Responsable.h", XiAuthentifiant, XiCivilite, XiCoordonnees, XiO365, XiProfession, XiSituation) \
    REEL(359, XiClientsRestOauth2, "school/synchro/ClientsRestOAuth2.h") \
    REEL(360, XiDocJointEleve, "school/suivi/DocJointEleve.h", XiEleve, XiFichierExterne, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(361, XiEtiquetteMessage, "school/communication/EtiquetteMessage.h", XiEleve, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(362, XiIdSourceIdentifiant, "school/synchro/IdSourceIdentifiant.h", XiClasse, XiEleve, XiEleveHistorique, XiEntiteSync, XiGroupe, XiInspecteurPedagogique, XiMaitreDeStage, XiMateriel, XiMatiere, XiPersonnel, XiProfesseur, XiResponsable, XiSalle, XiSourceIdentifiant) \
    REEL(363, XiIndisponibiliteParticipantConseil, "school/conseils/IndisponibiliteParticipantConseil.h", XiEleve, XiPersonnel, XiProfesseur, XiResponsable, XiSessionConseil) \
    REEL(364, XiInfosConnexion, "school/synchro/InfosConnexion.h", XiEleve, XiInspecteurPedagogique, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(365, XiInternetRelationActualitePublicIndividu, "school/communication/InternetRelationActualitePublicIndividu.h", XiEleve, XiInspecteurPedagogique, XiInternetActualite, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(366, XiInternetActualiteReponse, "school/communication/InternetActualiteReponse.h", XiInternetActualiteContenu, XiInternetRelationActualitePublicIndividu) \
    REEL(367, XiLettreType, "school/viescolaire/LettreType.h", XiEntete, XiFichierExterne) \
    REEL(368, XiLettreEnvoyee, "school/viescolaire/LettreEnvoyee.h", XiEntete, XiFichierExterne, XiLettreType) \
    REEL(369, XiListeDiffusion, "school/communication/ListeDiffusion.h", XiEleve, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(370, XiMessage, "school/communication/Message.h", XiAlerte, XiEleve, XiInternetActualite, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(371, XiDiscussionMessage, "school/communication/DiscussionMessage.h", XiMessage) \
    REEL(372, XiPossessionMessage, "school/communication/PossessionMessage.h", XiEleve, XiMaitreDeStage, XiMessage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(373, XiRelationClasseResponsable, "school/conseils/RelationClasseResponsable.h", XiClasse, XiResponsable) \
    REEL(374, XiRelationCoursRessource, "school/enseignements/RelationCoursRessource.h", XiAlternance, XiClasse, XiCours, XiGroupe, XiMateriel, XiMatiere, XiPartieDeClasse, XiPersonnel, XiPonderation, XiProfesseur, XiSalle) \
    REEL(375, XiAnnulationCours, "school/enseignements/AnnulationCours.h", XiAbsenceRessource, XiCopieUtilisateur, XiCours, XiPersonnel, XiProfesseur) \
    REEL(376, XiCahierDeTexte, "school/cahierdetextes/CahierDeTexte.h", XiCours, XiDetachementCDT) \
    REEL(377, XiConseilDeClasse, "school/conseils/ConseilDeClasse.h", XiCours, XiSessionConseil) \
    REEL(378, XiConvocationConseil, "school/conseils/ConvocationConseil.h", XiConseilDeClasse, XiEleve, XiPersonnel, XiResponsable) \
    REEL(379, XiCoursGenantSession, "school/conseils/CoursGenantSession.h", XiCours, XiSessionConseil) \
    REEL(380, XiDisponibilite, "school/occupation/Disponibilite.h", XiClasse, XiCours, XiMateriel, XiPersonnel, XiProfesseur, XiSalle) \
    REEL(381, XiEltPgmTravailleCDT, "school/cahierdetextes/EltPgmTravailleCDT.h", XiCahierDeTexte, XiElementProgramme) \
    REEL(382, XiIndisponibiliteConseil, "school/conseils/IndisponibiliteConseil.h", XiConseilDeClasse) \
    REEL(383, XiInfosDemandeRemplacement, "school/viescolaire/InfosDemandeRemplacement.h", XiAnnulationCours, XiLettreEnvoyee, XiProfesseur) \
    REEL(384, XiMemoCours, "school/cours/MemoCours.h", XiCours) \
    REEL(385, XiPrecisionDroit, "school/professeurs/PrecisionDroit.h", XiAutorisationPersonnel, XiAutorisationProfesseur, XiCopieGroupeUtilisateur, XiCopieUtilisateur, XiCours, XiMateriel, XiPersonnel, XiProfesseur, XiSalle) \
    REEL(386, XiPresenceEleve, "school/enseignements/PresenceEleve.h", XiCours, XiEleve, XiMatiere, XiPersonnel, XiProfesseur, XiSalle) \
    REEL(387, XiRelationCahierDeTexteElement, "school/cahierdetextes/RelationCahierDeTexteElement.h", XiCahierDeTexte, XiContenuDeCours, XiRelationDossierProgressionElement, XiTravailAFaire) \
    REEL(388, XiRelationConseilCoursMaintenu, "school/conseils/RelationConseilCoursMaintenu.h", XiConseilDeClasse, XiCours) \
    REEL(389, XiRelationCoursEtiquette, "school/cours/RelationCoursEtiquette.h", XiCours, XiEtiquetteCours) \
    REEL(390, XiRelationCoursSubstitut, "school/enseignements/RelationCoursSubstitut.h", XiCopieUtilisateur, XiCours, XiPersonnel, XiProfesseur) \
    REEL(391, XiRelationEleveEngagement, "school/familles/RelationEleveEngagement.h", XiEleve, XiEngagement) \
    REEL(392, XiRelationEleveResponsable, "school/familles/RelationEleveResponsable.h", XiEleve, XiLienParente, XiResponsable) \
    REEL(393, XiRelationEtiquettePossessionMessage, "school/communication/RelationEtiquettePossessionMessage.h", XiEtiquetteMessage, XiPossessionMessage) \
    REEL(394, XiRelationFamille, "school/familles/RelationFamille.h", XiClasse, XiCours, XiEleve, XiFamille, XiGroupe, XiMateriel, XiMatiere, XiPersonnel, XiProfesseur, XiResponsable, XiSalle, XiSousFamille) \
    REEL(395, XiRelationListeDiffusionEntite, "school/communication/RelationListeDiffusionEntite.h", XiClasse, XiGroupe, XiListeDiffusion) \
    REEL(396, XiRelationListeDiffusionIndividu, "school/communication/RelationListeDiffusionIndividu.h", XiEleve, XiInspecteurPedagogique, XiListeDiffusion, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(397, XiRelationMessageDocJointEtablissement, "school/communication/RelationMessageDocJointEtablissement.h", XiDocJointEtablissement, XiMessage) \
    REEL(398, XiSaisiePrecision, "school/enseignements/SaisiePrecision.h", XiAlternance, XiMatiere, XiPartition, XiPonderation, XiRelationCoursRessource) \
    REEL(399, XiService, "school/enseignements/Service.h", ParametresConfiguration, XiClasse, XiGroupe, XiMatiere, XiProfesseur, XiSousMatiere, XiSurMatiere) \
    REEL(400, XiAppreciation, "school/notation/Appreciation.h", XiClasse, XiEleve, XiPeriodeNotation, XiService) \
    REEL(401, XiAppreciationAnnuelle, "school/notation/AppreciationAnnuelle.h", XiEleve, XiMetaMatiere, XiNiveau, XiService) \
    REEL(402, XiAppreciationBulletinCompetence, "school/notation/AppreciationBulletinCompetence.h", XiClasse, XiElementPilierDeCompetence, XiEleve, XiMatiere, XiPeriodeNotation, XiPilierDeCompetence, XiService) \
    REEL(403, XiCorrespondanceLivretScolaire, "school/enseignements/CorrespondanceLivretScolaire.h", XiEleve, XiMetaMatiere, XiService) \
    REEL(404, XiEltPgmTravailleBulletin, "school/cahierdetextes/EltPgmTravailleBulletin.h", XiElementProgramme, XiPeriodeNotation, XiService) \
    REEL(405, XiEvaluation, "school/notation/Evaluation.h", XiClasse, XiFichierExterne, XiGroupe, XiMatiere, XiNiveauDAcquisition, XiPeriodeNotation, XiPersonnel, XiProfesseur, XiService) \
    REEL(406, XrEverer, "school/notation/Devoir.h", ParametresNotation, XiEvaluation, XiExecutionDevoirKiosque, XiFichierExterne, XiService) \
    REEL(407, XiExecutionQCM, "school/cahierdetextes/ExecutionQCM.h", XrEverer, XiQCM, XiRelationCahierDeTexteElement) \
    REEL(408, XiLienDS, "school/cahierdetextes/LienDS.h", XiCahierDeTexte, XrEverer, XiEvaluation) \
    REEL(409, XiMoyenneEleveSaisie, "school/notation/MoyenneEleveSaisie.h", XiAnnotation, XiEleve, XiMetaMatiere, XiPeriodeNotation, XiPersonnel, XiProfesseur, XiService) \
    REEL(410, XiNiveauMaitriseEleveService, "school/notation/NiveauMaitriseEleveService.h", XiCompetence, XiElementPilierDeCompetence, XiEleve, XiNiveauDAcquisition, XiPeriodeNotation, XiService, XiSousItem) \
    REEL(411, XiRelationDevoirService, "school/notation/RelationDevoirService.h", XrEverer, XiPeriodeNotation, XiService) \
    REEL(412, XiNoteDEleve, "school/notation/NoteDEleve.h", XrEverer, XiEleve) \
    REEL(413, XiRelationElevePilierDeCompetence, "school/notation/RelationElevePilierDeCompetence.h", XiEleve, XiNiveauDAcquisition, XiPalier, XiPeriodeNotation, XiPilierDeCompetence, XiService) \
    REEL(414, XiInfosBrevetEleve, "school/suivi/InfosBrevetEleve.h", XiAvisChefDEtablissement, XiEleve, XiPalier, XiRelationElevePilierDeCompetence) \
    REEL(415, XiRelationEleveCompetence, "school/familles/RelationEleveCompetence.h", XiCompetence, XiEleve, XiNiveauDAcquisition, XiPersonnel, XiPersonnelHistorique, XiProfesseur, XiProfesseurHistorique, XiRelationElevePilierDeCompetence) \
    REEL(416, XiRelationEleveElementPilier, "school/notation/RelationEleveElementPilier.h", XiElementPilierDeCompetence, XiEleve, XiNiveauDAcquisition, XiRelationElevePilierDeCompetence) \
    REEL(417, XiRelationEleveSousItem, "school/familles/RelationEleveSousItem.h", XiEleve, XiNiveauDAcquisition, XiPersonnel, XiPersonnelHistorique, XiProfesseur, XiProfesseurHistorique, XiRelationElevePilierDeCompetence, XiSousItem) \
    REEL(418, XiRelationEvaluationSousItem, "school/familles/RelationEvaluationSousItem.h", XiCompetence, XiElementPilierDeCompetence, XiEvaluation, XiEvaluationHistorique, XiSousItem) \
    REEL(419, XiRelationEvaluationEleve, "school/familles/RelationEvaluationEleve.h", XiEleve, XiNiveauDAcquisition, XiRelationEvaluationSousItem) \
    REEL(420, XiRelationExecutionQCMRepondant, "school/cahierdetextes/RelationExecutionQCMRepondant.h", XiEleve, XiExecutionQCM, XiResponsable) \
    REEL(421, XiRelationPeriodeNotationService, "school/notation/RelationPeriodeNotationService.h", XiPeriodeNotation, XiService) \
    REEL(422, XiECTSEleve, "school/notation/ECTSEleve.h", XiEleve, XiRelationPeriodeNotationService) \
    REEL(423, XiRelationEleveService, "school/notation/RelationEleveService.h", XiEleve, XiRelationPeriodeNotationService) \
    REEL(424, XiServiceGEP, "school/enseignements/ServiceGEP.h", XiDisciplineGEP, XiEtablissementBase, XiGroupeGEP, XiMatiereGEP, XiModaliteGEP, XiProfesseurGEP) \
    REEL(425, XiRelationCoursServiceGEP, "school/enseignements/RelationCoursServiceGEP.h", XiCours, XiServiceGEP) \
    REEL(426, XiSessionRencontre, "school/agenda/SessionRencontre.h", ParametresAnnee, XiPeriodeCalendrier) \
    REEL(427, XiRelationClasseSessionRencontre, "school/agenda/RelationClasseSessionRencontre.h", XiClasse, XiSessionRencontre) \
    REEL(428, XiRelationSessionRencontreProfSalle, "school/agenda/RelationSessionRencontreProfSalle.h", XiProfesseur, XiSalle, XiSessionRencontre) \
    REEL(429, XiRencontre, "school/agenda/Rencontre.h", XiEleve, XiProfesseur, XiSessionRencontre) \
    REEL(430, XiDisponibiliteRencontre, "school/agenda/DisponibiliteRencontre.h", XiProfesseur, XiRencontre, XiResponsable, XiSessionRencontre) \
    REEL(431, XiInternetEvenement, "school/agenda/InternetEvenement.h", XiConseilDeClasse, XiFamilleEvenementAgenda, XiInspecteurPedagogique, XiPersonnel, XiProfesseur, XiRencontre) \
    REEL(432, XiInternetEvenementDestinataireEntite, "school/agenda/InternetEvenementDestinataireEntite.h", XiClasse, XiGroupe, XiInternetEvenement) \
    REEL(433, XiInternetEvenementDestinataireIndividu, "school/agenda/InternetEvenementDestinataireIndividu.h", XiEleve, XiInspecteurPedagogique, XiInternetEvenement, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(434, XiInternetRelationEvenementDocJointEtablissement, "school/communication/InternetRelationEvenementDocJointEtablissement.h", XiDocJointEtablissement, XiInternetEvenement) \
    REEL(435, XiRelationRencontreMatiere, "school/agenda/RelationRencontreMatiere.h", XiMatiere, XiRencontre) \
    REEL(436, XiRelationRencontreResponsable, "school/agenda/RelationRencontreResponsable.h", XiRencontre, XiResponsable) \
    REEL(437, XiSMSType, "school/viescolaire/SMSType.h") \
    REEL(438, XiCommunication, "school/viescolaire/Communication.h", XiEleve, XiLettreEnvoyee, XiMedia, XiPersonnel, XiSMSType) \
    REEL(439, XiMotifAbsenceEleve, "school/viescolaire/MotifAbsenceEleve.h", XiLettreType, XiSMSType) \
    REEL(440, XiAbsenceEleve, "school/viescolaire/AbsenceEleve.h", XiEleve, XiLettreType, XiMotifAbsenceEleve, XiPersonnel, XiProfesseur, XiSMSType) \
    REEL(441, XiAbsenceInternat, "school/viescolaire/AbsenceInternat.h", XiEleve, XiLettreType, XiMotifAbsenceEleve, XiSMSType) \
    REEL(442, XiAbsenceRepas, "school/viescolaire/AbsenceRepas.h", XiEleve, XiLettreType, XiMotifAbsenceEleve, XiSMSType) \
    REEL(443, XiMotifRetard, "school/viescolaire/MotifRetard.h", XiLettreType, XiSMSType) \
    REEL(444, XiNaturePunition, "school/viescolaire/NaturePunition.h", XiLettreType, XiSMSType) \
    REEL(445, XiNatureSanction, "school/viescolaire/NatureSanction.h", XiLettreType, XiSMSType) \
    REEL(446, XiPunition, "school/viescolaire/Punition.h", XiEleve, XiLettreType, XiMatiere, XiNaturePunition, XiPersonnel, XiProfesseur, XiSMSType) \
    REEL(447, XiObservationIndividuEleve, "school/viescolaire/ObservationIndividuEleve.h", XiEleve, XiObservation, XiPersonnel, XiProfesseur, XiPunition) \
    REEL(448, XiProgrammationPunition, "school/viescolaire/ProgrammationPunition.h", XiLieuDossier, XiPersonnel, XiProfesseur, XiPunition, XiReportPunition) \
    REEL(449, XiRelationIncidentProtagoniste, "school/viescolaire/RelationIncidentProtagoniste.h", XiDossier, XiEleve, XiIncident, XiLettreType, XiPersonnel, XiProfesseur, XiSMSType) \
    REEL(450, XiRelationProfilAutorisationNaturePunitionSanction, "school/viescolaire/RelationProfilAutorisationNaturePunitionSanction.h", XiAutorisationPersonnel, XiAutorisationProfesseur, XiNaturePunition, XiNatureSanction) \
    REEL(451, XiRetard, "school/viescolaire/Retard.h", XiEleve, XiLettreType, XiMotifRetard, XiPersonnel, XiProfesseur, XiPunition, XiSMSType) \
    REEL(452, XiConvocationDirIzirorarEvenement, "school/viescolaire/ConvocationDirIzirorarEvenement.h", XiAbsenceEleve, XiAbsenceInternat, XiAbsenceRepas, XiConvocationDirIzirorar, XiObservationIndividuEleve, XiPunition, XiRetard) \
    REEL(453, XiSanction, "school/viescolaire/Sanction.h", XiEleve, XiLettreType, XiNatureSanction, XiPersonnel, XiProfesseur, XiSMSType, XiStructureAccueil) \
    REEL(454, XiElementDossier, "school/viescolaire/ElementDossier.h", XiAbsenceEleve, XiCommunication, XiConvocationDirIzirorar, XiDispense, XiDossier, XiPunition, XiRetard, XiSanction) \
    REEL(455, XiProgrammationSanction, "school/viescolaire/ProgrammationSanction.h", XiSanction) \
    REEL(456, XiRelationIncidentSanction, "school/viescolaire/RelationIncidentSanction.h", XiIncident, XiPunition, XiSanction) \
    REEL(457, XiRelationMesureDisciplinaireObjetDossier, "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h", XiDossier, XiIncident, XiObjetDossier, XiPunition, XiSanction) \
    REEL(458, XiRelationSanctionSanctionsPrecedentes, "school/viescolaire/RelationSanctionSanctionsPrecedentes.h", XiSanction) \
    REEL(459, XiSMSEnvoye, "school/communication/SMSEnvoye.h", XiSMSType) \
    REEL(460, XiStage, "school/stages/Stage.h", ParametresGrille, XiDevise, XiEleve, XiEntreprise, XiOffreDeStage, XiSessionDeStage, XiSessionDeStageHistorique, XiSujetDeStage) \
    REEL(461, XiDatesStage, "school/stages/DatesStage.h", XiOffreDeStage, XiStage) \
    REEL(462, XiFraisStage, "school/stages/FraisStage.h", XiDevise, XiNatureFrais, XiStage) \
    REEL(463, XiRelationStageMaitreDeStage, "school/stages/RelationStageMaitreDeStage.h", XiMaitreDeStage, XiStage) \
    REEL(464, XiRelationStagePeriodeNotation, "school/stages/RelationStagePeriodeNotation.h", XiPeriodeNotation, XiStage) \
    REEL(465, XiRelationStageProfesseur, "school/stages/RelationStageProfesseur.h", XiProfesseur, XiProfesseurHistorique, XiStage) \
    REEL(466, XiReponseQuestionnaireStage, "school/stages/ReponseQuestionnaireStage.h", XiRelationQuestionQuestionnaireStage, XiStage) \
    REEL(467, XiStatsUtilisateurInternet, "school/communication/StatsUtilisateurInternet.h", XiEleve, XiInspecteurPedagogique, XiMaitreDeStage, XiPersonnel, XiProfesseur, XiResponsable) \
    REEL(468, XiSuiviAbsenceRetard, "school/viescolaire/SuiviAbsenceRetard.h", XiAbsenceEleve, XiAbsenceInternat, XiAbsenceRepas, XiLettreType, XiMedia, XiPersonnel, XiRetard, XiSMSType) \
    REEL(469, XiSuiviRoviroz, "school/communication/SuiviRoviroz.h", XiLettreEnvoyee) \
    REEL(470, XiSuiviStage, "school/stages/SuiviStage.h", XiLettreType, XiLieuDossier, XiMaitreDeStage, XiObjetDossier, XiPersonnel, XiProfesseur, XiSMSType, XiStage) \
    REEL(471, XiRelationDocJointEleveEvenementVS, "school/stages/RelationDocJointEleveEvenementVS.h", XiAbsenceEleve, XiDispense, XiDocJointEleve, XiDossier, XiMemoEleve, XiOrientationEleve, XiProjetIndividuelEleve, XiPunition, XiRetard, XiSanction, XiStage, XiSuiviStage) \
    REEL(472, XiViolation, "school/professeurs/Violation.h", XiClasse, XiContrainteMatiereClasse, XiPartieDeClasse, XiProfesseur, XiSalle) \
    REEL(473, XiRelationViolationCours, "school/professeurs/RelationViolationCours.h", XiCours, XiViolation) \
    REEL(474, XiVisaCahierDeTexte, "school/cahierdetextes/VisaCahierDeTexte.h", XiCahierDeTexte, XiInspecteurPedagogique, XiPersonnel) \
    REEL(475, XiVisiteMedicale, "school/suivi/VisiteMedicale.h", XiEleve, XiPersonnel, XiPersonnelHistorique) \
    /* fin */
// clang-format on
