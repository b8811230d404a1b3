#pragma once

// The stored forms of a school base, in the order the base registers them (and so the order
// of the tables in a base file): position, the table's name (its instantiator is
// TInstanciateur<name>), then for a REEL entry the header of its stored form, the estimated
// size of one stored article and the table's flag. An ATTENTE entry has no stored form yet:
// its table is not stored (numbered in memory only). Turning an entry real: ATTENTE(n, Nom)
// becomes REEL(n, Nom, "stored/<area>/NetNom.h", size, flag), and the header is included
// by stored/base/InstanciationNetTables.cpp.
// clang-format off
#define TAV_LISTE_NET_TABLES(REEL, ATTENTE) \
    ATTENTE(1, RegimeSortieAvant26) \
    REEL(2, LibelleHoraire, "stored/calendrier/NetLibelleHoraire.h", 18, 0) \
    ATTENTE(3, SequenceHoraire) \
    REEL(4, ActeMedical, "stored/viescolaire/NetActeMedical.h", 23, 0) \
    REEL(5, ActeurDossier, "stored/viescolaire/NetActeurDossier.h", 24, 0) \
    REEL(6, ActionEnvisagee, "stored/viescolaire/NetActionEnvisagee.h", 23, 0) \
    REEL(7, AHE, "stored/personnels/NetAHE.h", 57, 0) \
    REEL(8, Alternance, "stored/cours/NetAlternance.h", 23, 0) \
    REEL(9, AnneePrecedente, "stored/stages/NetAnneePrecedente.h", 32, 0) \
    REEL(10, Annotation, "stored/notation/NetAnnotation.h", 32, 0) \
    ATTENTE(11, Authentifiant) \
    ATTENTE(12, AutorisationPersonnel) \
    ATTENTE(13, AutorisationProfesseur) \
    REEL(14, AutorisationSortie, "stored/eleves/NetAutorisationSortie.h", 64, 0) \
    REEL(15, AvisChefDEtablissement, "stored/suivi/NetAvisChefDEtablissement.h", 34, 0) \
    REEL(16, AvisOrientation, "stored/enseignements/NetAvisOrientation.h", 21, 0) \
    REEL(17, Bourse, "stored/familles/NetBourse.h", 44, 0) \
    REEL(18, Calendrier, "stored/classes/NetCalendrier.h", 23, 0) \
    REEL(19, CategorieCahierDeTexte, "stored/cahierdetextes/NetCategorieCahierDeTexte.h", 24, 0) \
    REEL(20, CDI, "stored/etablissement/NetCDI.h", 100, 0) \
    REEL(21, Civilite, "stored/eleves/NetCivilite.h", 17, 0) \
    REEL(22, CollecteurTaxeApprentissage, "stored/etablissement/NetCollecteurTaxeApprentissage.h", 18, 0) \
    REEL(23, CommentaireOrientation, "stored/eleves/NetCommentaireOrientation.h", 40, 0) \
    REEL(24, CompagnieAssurance, "stored/eleves/NetCompagnieAssurance.h", 17, 0) \
    REEL(25, ContenuDeCours, "stored/cahierdetextes/NetContenuDeCours.h", 534, 1) \
    REEL(26, ContraintesClasse, "stored/classes/NetContraintesClasse.h", 41, 0) \
    REEL(27, ContraintesProfesseur, "stored/personnels/NetContraintesProfesseur.h", 49, 0) \
    REEL(28, Contrat, "stored/etablissement/NetContrat.h", 35, 0) \
    REEL(29, ControleDemiPension, "stored/viescolaire/NetControleDemiPension.h", 70, 0) \
    ATTENTE(30, CopieGroupeUtilisateur) \
    ATTENTE(31, CopieUtilisateur) \
    REEL(32, DemiJourneeFermeeDEP, "stored/viescolaire/NetDemiJourneeFermeeDEP.h", 13, 0) \
    REEL(33, Departement, "stored/lieux/NetDepartement.h", 21, 0) \
    REEL(34, Devise, "stored/stages/NetDevise.h", 20, 0) \
    REEL(35, Diplome, "stored/eleves/NetDiplome.h", 178, 0) \
    REEL(36, DisciplineGEP, "stored/personnels/NetDisciplineGEP.h", 26, 0) \
    REEL(37, Discipline, "stored/personnels/NetDiscipline.h", 29, 0) \
    REEL(38, DomaineProfessionnel, "stored/familles/NetDomaineProfessionnel.h", 25, 0) \
    REEL(39, DossierMedical, "stored/eleves/NetDossierMedical.h", 59, 0) \
    REEL(40, EleveHistorique, "stored/familles/NetEleveHistorique.h", 40, 0) \
    REEL(41, Engagement, "stored/familles/NetEngagement.h", 30, 0) \
    REEL(42, Entete, "stored/etablissement/NetEntete.h", 25466, 0) \
    REEL(43, EntiteSync, "stored/synchro/NetEntiteSync.h", 60, 0) \
    REEL(44, RelationEntiteSync, "stored/synchro/NetRelationEntiteSync.h", 12, 0) \
    REEL(45, EtiquetteCours, "stored/cours/NetEtiquetteCours.h", 80, 0) \
    REEL(46, ExamenScolaire, "stored/etablissement/NetExamenScolaire.h", 40, 0) \
    REEL(47, ExecutionDevoirKiosque, "stored/notation/NetExecutionDevoirKiosque.h", 40, 0) \
    REEL(48, Famille, "stored/familles/NetFamille.h", 25, 0) \
    REEL(49, FamilleEvenementAgenda, "stored/agenda/NetFamilleEvenementAgenda.h", 25, 0) \
    REEL(50, FichierExterne, "stored/etablissement/NetFichierExterne.h", 94, 1) \
    REEL(51, FonctionEntreprise, "stored/familles/NetFonctionEntreprise.h", 20, 0) \
    REEL(52, FonctionPersonnel, "stored/personnels/NetFonctionPersonnel.h", 22, 0) \
    REEL(53, FonctionProf, "stored/etablissement/NetFonctionProf.h", 21, 0) \
    REEL(54, FormatImportExport, "stored/echanges/NetRapportsImport.h", 32, 0) \
    REEL(55, GenreEtablissement, "stored/etablissement/NetGenreEtablissement.h", 25, 0) \
    ATTENTE(56, Filiere) \
    REEL(57, Grade, "stored/etablissement/NetGrade.h", 21, 0) \
    REEL(58, GroupeCompatibiliteEleve, "stored/previsionnel/NetGroupeCompatibiliteEleve.h", 20, 0) \
    REEL(59, Indemnite, "stored/personnels/NetIndemnite.h", 50, 0) \
    REEL(60, InfoMedicale, "stored/eleves/NetInfoMedicale.h", 30, 0) \
    REEL(61, InformationBase, "stored/base/NetInformationBase.h", 80, 0) \
    REEL(62, InternetAliment, "stored/restauration/NetInternetAliment.h", 40, 0) \
    REEL(63, InternetCategorie, "stored/communication/NetInternetCategorie.h", 30, 0) \
    REEL(64, InternetRepas, "stored/restauration/NetInternetRepas.h", 40, 0) \
    REEL(65, InternetRelationRepasAliment, "stored/restauration/NetInternetRelationRepasAliment.h", 12, 0) \
    REEL(66, IssueInterventionInfirmerie, "stored/viescolaire/NetIssueInterventionInfirmerie.h", 24, 0) \
    REEL(67, JourDeCycle, "stored/cours/NetJourDeCycle.h", 19, 0) \
    REEL(68, DateDeJourCycle, "stored/calendrier/NetDateDeJourCycle.h", 17, 0) \
    REEL(69, JourFerie, "stored/calendrier/NetJourFerie.h", 30, 0) \
    REEL(70, JournalisationEchecCAS, "stored/eleves/NetJournalisationEchecCAS.h", 200, 0) \
    REEL(71, LibelleCours, "stored/cours/NetLibelleCours.h", 22, 0) \
    REEL(72, LienParente, "stored/familles/NetLienParente.h", 36, 0) \
    REEL(73, LienUtile, "stored/cours/NetLienUtile.h", 60, 0) \
    REEL(74, LieuDossier, "stored/viescolaire/NetLieuDossier.h", 30, 0) \
    REEL(75, LV1, "stored/eleves/NetLV1.h", 22, 0) \
    REEL(76, MailType, "stored/communication/NetMailType.h", 507, 0) \
    REEL(77, Materiel, "stored/classes/NetMateriel.h", 30, 0) \
    REEL(78, Media, "stored/viescolaire/NetMedia.h", 25, 0) \
    REEL(79, MEFStat4GEP, "stored/eleves/NetMEFStat4GEP.h", 12, 0) \
    REEL(80, MEFGEP, "stored/eleves/NetMEFGEP.h", 90, 0) \
    REEL(81, Mention, "stored/notation/NetMention.h", 30, 0) \
    REEL(82, Metier, "stored/stages/NetMetier.h", 8, 0) \
    REEL(83, ModaliteAffectation, "stored/personnels/NetModaliteAffectation.h", 16, 0) \
    REEL(84, ModaliteGEP, "stored/cours/NetModaliteGEP.h", 12, 0) \
    REEL(85, Modalite, "stored/cours/NetModalite.h", 20, 0) \
    REEL(86, ModaliteService, "stored/personnels/NetModaliteService.h", 16, 0) \
    REEL(87, ModeleAlerte, "stored/communication/NetModeleAlerte.h", 300, 0) \
    REEL(88, Alerte, "stored/communication/NetAlerte.h", 5, 0) \
    REEL(89, ModeleOrientation, "stored/eleves/NetModeleOrientation.h", 829, 0) \
    REEL(90, MotifAbsenceRessource, "stored/cours/NetMotifAbsenceRessource.h", 50, 0) \
    REEL(91, MotifDeSortie, "stored/eleves/NetMotifDeSortie.h", 60, 0) \
    REEL(92, Mutuelle, "stored/eleves/NetMutuelle.h", 20, 0) \
    REEL(93, Nature, "stored/suivi/NetNature.h", 25, 0) \
    REEL(94, NatureFrais, "stored/stages/NetNatureFrais.h", 25, 0) \
    REEL(95, NatureSupport, "stored/personnels/NetNatureSupport.h", 20, 0) \
    REEL(96, NatureTravaux, "stored/intendance/NetNatureTravaux.h", 25, 0) \
    REEL(97, NiveauDAcquisition, "stored/notation/NetNiveauDAcquisition.h", 40, 0) \
    REEL(98, O365, "stored/synchro/NetO365.h", 120, 0) \
    REEL(99, Observation, "stored/viescolaire/NetObservation.h", 30, 0) \
    REEL(100, Option, "stored/suivi/NetOption.h", 44, 0) \
    REEL(101, Orientation, "stored/suivi/NetOrientation.h", 20, 0) \
    REEL(102, Palier, "stored/notation/NetPalier.h", 25, 0) \
    REEL(103, Niveau, "stored/classes/NetNiveau.h", 60, 0) \
    REEL(104, ClasseHistorique, "stored/familles/NetClasseHistorique.h", 17, 0) \
    REEL(105, ClassePrev, "stored/previsionnel/NetClassePrev.h", 15, 0) \
    REEL(106, MEF, "stored/classes/NetMEF.h", 70, 0) \
    REEL(107, MentionParNiveauItalie, "stored/notation/NetMentionParNiveauItalie.h", 30, 0) \
    REEL(108, Pays, "stored/lieux/NetPays.h", 40, 0) \
    REEL(109, PeriodeCalendrier, "stored/calendrier/NetPeriodeCalendrier.h", 40, 0) \
    REEL(110, PeriodeNotation, "stored/notation/NetPeriodeNotation.h", 40, 0) \
    REEL(111, PersonnelHistorique, "stored/personnels/NetPersonnelHistorique.h", 40, 0) \
    REEL(112, PilierDeCompetence, "stored/cours/NetPilierDeCompetence.h", 18, 0) \
    REEL(113, MetaMatiere, "stored/cours/NetMetaMatiere.h", 60, 0) \
    REEL(114, ElementPilierDeCompetence, "stored/notation/NetElementPilierDeCompetence.h", 26, 0) \
    REEL(115, Competence, "stored/notation/NetCompetence.h", 116, 0) \
    REEL(116, EnseignementLivretScolaire, "stored/enseignements/NetEnseignementLivretScolaire.h", 30, 0) \
    REEL(117, ItemLivretScolaire, "stored/enseignements/NetItemLivretScolaire.h", 87, 1) \
    REEL(118, MetaMatiereItalie, "stored/enseignements/NetMetaMatiereItalie.h", 24, 0) \
    REEL(119, NomenclatureMetaMatiereItalie, "stored/enseignements/NetNomenclatureMetaMatiereItalie.h", 20, 0) \
    REEL(120, PoleDisciplinaire, "stored/personnels/NetPoleDisciplinaire.h", 16, 0) \
    REEL(121, Ponderation, "stored/cours/NetPonderation.h", 21, 0) \
    REEL(122, PreselectionSemaine, "stored/horaires/NetPreselectionSemaine.h", 22, 0) \
    REEL(123, ProfesseurHistorique, "stored/familles/NetProfesseurHistorique.h", 30, 0) \
    REEL(124, Profession, "stored/familles/NetProfession.h", 40, 0) \
    REEL(125, ProjetIndividuel, "stored/suivi/NetProjetIndividuel.h", 30, 0) \
    REEL(126, Provenance, "stored/eleves/NetProvenance.h", 40, 0) \
    REEL(127, Province, "stored/lieux/NetProvince.h", 20, 0) \
    ATTENTE(128, PublicationSurInternet) \
    REEL(129, QCMEditeur, "stored/viescolaire/NetQCMEditeur.h", 20, 0) \
    REEL(130, QuestionnaireStage, "stored/stages/NetQuestionnaireStage.h", 30, 0) \
    REEL(131, QuestionStage, "stored/stages/NetQuestionStage.h", 60, 0) \
    REEL(132, RaisonNonCotisationMutuelle, "stored/eleves/NetRaisonNonCotisationMutuelle.h", 20, 0) \
    REEL(133, RapportDImport, "stored/echanges/NetRapportsImport.h", 32, 0) \
    REEL(134, Recreation, "stored/horaires/NetRecreation.h", 30, 0) \
    REEL(135, RegimeEleve, "stored/eleves/NetRegimeEleve.h", 60, 0) \
    REEL(136, RegroupementPeriode, "stored/horaires/NetRegroupementPeriode.h", 20, 0) \
    REEL(137, RelationAlternancePeriodeCalendrierCalendrier, "stored/calendrier/NetRelationAlternancePeriodeCalendrierCalendrier.h", 17, 0) \
    REEL(138, RelationClassePrevMef, "stored/previsionnel/NetRelationClassePrevMef.h", 16, 0) \
    REEL(139, RelationDossierInfoMedical, "stored/eleves/NetRelationDossierInfoMedical.h", 21, 0) \
    REEL(140, RelationExamenScolaireMetaMatiere, "stored/notation/NetRelationExamenScolaireMetaMatiere.h", 30, 0) \
    REEL(141, RelationJournalisationEchecCASDiscipline, "stored/eleves/NetRelationJournalisationEchecCASDiscipline.h", 12, 0) \
    REEL(142, RelationNiveauMetaMatiere, "stored/notation/NetRelationNiveauMetaMatiere.h", 12, 0) \
    REEL(143, RelationNiveauPalier, "stored/notation/NetRelationNiveauPalier.h", 12, 0) \
    REEL(144, RelationNiveauPeriodeNotation, "stored/familles/NetRelationNiveauPeriodeNotation.h", 13, 0) \
    REEL(145, RelationOrientationNiveau, "stored/suivi/NetRelationOrientationNiveau.h", 16, 0) \
    REEL(146, RelationPalierPilierDeCompetence, "stored/notation/NetRelationPalierPilierDeCompetence.h", 23, 0) \
    REEL(147, RelationQuestionQuestionnaireStage, "stored/stages/NetRelationQuestionQuestionnaireStage.h", 16, 0) \
    REEL(148, RelationRegroupementPeriodePeriodeCalendrier, "stored/horaires/NetRelationRegroupementPeriodePeriodeCalendrier.h", 12, 0) \
    REEL(149, RessourceNumeriqueKiosque, "stored/enseignements/NetRessourceNumeriqueKiosque.h", 64, 0) \
    REEL(150, SecteurDActivite, "stored/suivi/NetSecteurDActivite.h", 9, 0) \
    REEL(151, Sequence, "stored/horaires/NetSequence.h", 16, 0) \
    REEL(152, SessionConseil, "stored/conseils/NetSessionConseil.h", 69, 0) \
    REEL(153, HoraireSession, "stored/conseils/NetHoraireSession.h", 27, 0) \
    REEL(154, Signature, "stored/etablissement/NetSignature.h", 3599, 0) \
    REEL(155, Bulletin, "stored/etablissement/NetBulletin.h", 750, 0) \
    REEL(156, AffectationBulletinCompetence, "stored/notation/NetAffectationBulletinCompetence.h", 12, 0) \
    REEL(157, MaquetteReleve, "stored/etablissement/NetMaquetteReleve.h", 200, 0) \
    REEL(158, SimulationRepartitionEleve, "stored/previsionnel/NetSimulationRepartitionEleve.h", 60, 0) \
    ATTENTE(159, RelationSimulationClassePrev) \
    REEL(160, Site, "stored/classes/NetSite.h", 21, 0) \
    REEL(161, Situation, "stored/familles/NetSituation.h", 30, 0) \
    REEL(162, RelationProfessionSituation, "stored/stages/NetRelationProfessionSituation.h", 12, 0) \
    REEL(163, SourceIdentifiant, "stored/synchro/NetSourceIdentifiant.h", 58, 0) \
    REEL(164, SourceImportAuto, "stored/echanges/NetSourceImportAuto.h", 108, 0) \
    ATTENTE(165, SousCategorieObjetDossier) \
    REEL(166, ObjetDossier, "stored/viescolaire/NetObjetDossier.h", 45, 0) \
    REEL(167, SousFamille, "stored/familles/NetSousFamille.h", 30, 0) \
    REEL(168, SousItem, "stored/notation/NetSousItem.h", 60, 0) \
    REEL(169, LienSocle, "stored/notation/NetLienSocle.h", 13, 0) \
    REEL(170, Specialite, "stored/suivi/NetSpecialite.h", 40, 0) \
    ATTENTE(171, RelationSpecialiteOption) \
    REEL(172, StatsPageInternet, "stored/communication/NetStatsPageInternet.h", 30, 1) \
    REEL(173, Statut, "stored/personnels/NetStatut.h", 21, 0) \
    ATTENTE(174, StatutEleve) \
    REEL(175, SujetDeStage, "stored/stages/NetSujetDeStage.h", 30, 0) \
    REEL(176, SurMatiere, "stored/enseignements/NetSurMatiere.h", 30, 0) \
    REEL(177, SymptomeMedical, "stored/viescolaire/NetSymptomeMedical.h", 20, 0) \
    REEL(178, ThematiqueEPI, "stored/cours/NetThematiqueEPI.h", 30, 0) \
    REEL(179, Matiere, "stored/cours/NetMatiere.h", 60, 0) \
    REEL(180, AlignementPrevisionnel, "stored/cours/NetAlignementPrevisionnel.h", 12, 0) \
    REEL(181, AlignementMatierePrevisionnel, "stored/cours/NetAlignementMatierePrevisionnel.h", 12, 0) \
    REEL(182, DetachementCDT, "stored/cahierdetextes/NetDetachementCDT.h", 41, 0) \
    REEL(183, RelationMatiereFacultativeSessionConseil, "stored/conseils/NetRelationMatiereFacultativeSessionConseil.h", 12, 0) \
    REEL(184, RelationMatiereMEF, "stored/familles/NetRelationMatiereMEF.h", 86, 0) \
    REEL(185, RelationRelationsMatiereMEF, "stored/familles/NetRelationRelationsMatiereMEF.h", 12, 0) \
    ATTENTE(186, RelationSimulationMatiere) \
    ATTENTE(187, ServicePrevisionnel) \
    ATTENTE(188, RelationServicesPrevisionnels) \
    REEL(189, CoursPrevisionnel, "stored/cours/NetCoursPrevisionnel.h", 35, 0) \
    REEL(190, RelationServicePrevisionnelMatiereMEF, "stored/familles/NetRelationServicePrevisionnelMatiereMEF.h", 12, 0) \
    REEL(191, SousMatiere, "stored/enseignements/NetSousMatiere.h", 30, 0) \
    ATTENTE(192, StructureClassePrev) \
    ATTENTE(193, RelationStructureServiceClassePrev) \
    ATTENTE(194, StructurePRV) \
    REEL(195, RelationDisciplineStructurePRV, "stored/cours/NetRelationDisciplineStructurePRV.h", 17, 0) \
    ATTENTE(196, RelationStructureMatiereMEF) \
    REEL(197, TrajetSite, "stored/classes/NetTrajetSite.h", 20, 0) \
    REEL(198, TravailAFaire, "stored/cahierdetextes/NetTravailAFaire.h", 245, 1) \
    REEL(199, TypeDeStage, "stored/stages/NetTypeDeStage.h", 30, 0) \
    ATTENTE(200, SessionDeStage) \
    REEL(201, DatesSession, "stored/stages/NetDatesSession.h", 24, 0) \
    REEL(202, SessionDeStageHistorique, "stored/stages/NetSessionDeStageHistorique.h", 12, 0) \
    REEL(203, TypeInterventionInfirmerie, "stored/viescolaire/NetTypeInterventionInfirmerie.h", 30, 0) \
    REEL(204, Ville, "stored/lieux/NetVille.h", 30, 0) \
    REEL(205, Coordonnees, "stored/lieux/NetCoordonnees.h", 115, 1) \
    REEL(206, Entreprise, "stored/familles/NetEntreprise.h", 120, 0) \
    REEL(207, InspecteurPedagogique, "stored/personnels/NetInspecteurPedagogique.h", 60, 0) \
    REEL(208, MaitreDeStage, "stored/familles/NetMaitreDeStage.h", 80, 0) \
    REEL(209, Personnel, "stored/personnels/NetPersonnel.h", 120, 0) \
    REEL(210, RelationEntrepriseMetier, "stored/stages/NetRelationEntrepriseMetier.h", 12, 0) \
    REEL(211, RelationInspecteurDiscipline, "stored/personnels/NetRelationInspecteurDiscipline.h", 12, 0) \
    REEL(212, RelationLieuxDeStageSiegeSocial, "stored/stages/NetRelationLieuxDeStageSiegeSocial.h", 12, 0) \
    REEL(213, Salle, "stored/classes/NetSalle.h", 40, 0) \
    REEL(214, Professeur, "stored/professeurs/NetProfesseur.h", 400, 0) \
    REEL(215, BasesProfesseurs, "stored/echanges/NetBasesProfesseurs.h", 73, 0) \
    REEL(216, ChapitreEltPgm, "stored/cahierdetextes/NetChapitreEltPgm.h", 80, 0) \
    REEL(217, DemandeTravaux, "stored/intendance/NetDemandeTravaux.h", 50, 0) \
    REEL(218, DocJointEtablissement, "stored/communication/NetDocJointEtablissement.h", 129, 0) \
    REEL(219, DocumentCasier, "stored/communication/NetDocumentCasier.h", 70, 0) \
    REEL(220, DocumentJoint, "stored/cahierdetextes/NetDocumentJoint.h", 101, 0) \
    REEL(221, ElementProgramme, "stored/cahierdetextes/NetElementProgramme.h", 22, 0) \
    REEL(222, EvaluationHistorique, "stored/familles/NetEvaluationHistorique.h", 60, 0) \
    REEL(223, ExecutantTravaux, "stored/intendance/NetExecutantTravaux.h", 13, 0) \
    REEL(224, FamilleGenerique, "stored/notation/NetFamilleGenerique.h", 25, 0) \
    REEL(225, AppreciationGenerique, "stored/notation/NetAppreciationGenerique.h", 79, 0) \
    REEL(226, IManuel, "stored/enseignements/NetIManuel.h", 60, 0) \
    REEL(227, Incident, "stored/viescolaire/NetIncident.h", 80, 0) \
    REEL(228, InternetActualite, "stored/communication/NetInternetActualite.h", 120, 0) \
    REEL(229, InternetActualiteContenu, "stored/communication/NetInternetActualiteContenu.h", 1000, 0) \
    REEL(230, InternetActualiteChoix, "stored/communication/NetInternetActualiteChoix.h", 40, 0) \
    REEL(231, InternetRelationActualiteDocJointEtablissement, "stored/communication/NetInternetRelationActualiteDocJointEtablissement.h", 12, 0) \
    REEL(232, ModeleTravailAFaire, "stored/cahierdetextes/NetModeleTravailAFaire.h", 40, 0) \
    REEL(233, OffreDeStage, "stored/stages/NetOffreDeStage.h", 60, 0) \
    REEL(234, PanierRessourceKiosque, "stored/enseignements/NetPanierRessourceKiosque.h", 130, 0) \
    REEL(235, Postit, "stored/communication/NetPostit.h", 40, 0) \
    ATTENTE(236, ProfesseurPrevisionnel) \
    REEL(237, RelationProfesseurPrevisionnel, "stored/professeurs/NetRelationProfesseurPrevisionnel.h", 12, 0) \
    REEL(238, Progression, "stored/cahierdetextes/NetProgression.h", 50, 0) \
    REEL(239, DossierProgression, "stored/cahierdetextes/NetDossierProgression.h", 50, 0) \
    REEL(240, RelationDossierProgression, "stored/cahierdetextes/NetRelationDossierProgression.h", 16, 0) \
    REEL(241, QCM, "stored/viescolaire/NetQCM.h", 570, 0) \
    REEL(242, RelationClassePrevPP, "stored/professeurs/NetRelationClassePrevPP.h", 12, 0) \
    REEL(243, RelationCoordinateurPoleDisciplinaire, "stored/professeurs/NetRelationCoordinateurPoleDisciplinaire.h", 12, 0) \
    REEL(244, RelationDemandeTravauxDocJointEtablissement, "stored/intendance/NetRelationDemandeTravauxDocJointEtablissement.h", 12, 0) \
    REEL(245, RelationDocumentJointTAF, "stored/cahierdetextes/NetRelationDocumentJointTAF.h", 13, 0) \
    REEL(246, RelationIncidentActionEnvisagee, "stored/viescolaire/NetRelationIncidentActionEnvisagee.h", 12, 0) \
    REEL(247, RelationIncidentFichierExterne, "stored/viescolaire/NetRelationIncidentFichierExterne.h", 16, 0) \
    REEL(248, RelationObservationIndividu, "stored/viescolaire/NetRelationObservationIndividu.h", 13, 0) \
    REEL(249, RelationProfAHE, "stored/professeurs/NetRelationProfAHE.h", 20, 0) \
    REEL(250, RelationProfesseurDiscipline, "stored/professeurs/NetRelationProfesseurDiscipline.h", 20, 0) \
    REEL(251, RelationProfesseurIndemnite, "stored/professeurs/NetRelationProfesseurIndemnite.h", 20, 0) \
    REEL(252, RelationProfMatiere, "stored/enseignements/NetRelationProfMatiere.h", 14, 0) \
    REEL(253, RelationProfMetaMatiere, "stored/notation/NetRelationProfMetaMatiere.h", 48, 0) \
    REEL(254, RelationProfNiveau, "stored/professeurs/NetRelationProfNiveau.h", 21, 0) \
    REEL(255, RelationProfPoleDisciplinaire, "stored/professeurs/NetRelationProfPoleDisciplinaire.h", 12, 0) \
    REEL(256, RelationProfsIncompatibles, "stored/professeurs/NetRelationProfsIncompatibles.h", 12, 0) \
    REEL(257, RelationProgressionProfesseur, "stored/cahierdetextes/NetRelationProgressionProfesseur.h", 13, 0) \
    REEL(258, RelationDossierProgressionElement, "stored/cahierdetextes/NetRelationDossierProgressionElement.h", 22, 0) \
    REEL(259, RelationRemplacantMatiere, "stored/professeurs/NetRelationRemplacantMatiere.h", 12, 0) \
    REEL(260, RelationRessourceGestionnaire, "stored/professeurs/NetRelationRessourceGestionnaire.h", 14, 0) \
    REEL(261, RelationSalles, "stored/classes/NetRelationSalles.h", 16, 0) \
    REEL(262, ReportPunition, "stored/viescolaire/NetReportPunition.h", 30, 0) \
    REEL(263, SignatureEMail, "stored/communication/NetSignatureEMail.h", 3599, 0) \
    REEL(264, Simulation, "stored/notation/NetSimulation.h", 30, 0) \
    REEL(265, StructureAccueil, "stored/viescolaire/NetStructureAccueil.h", 30, 0) \
    REEL(266, TaxeApprentissage, "stored/familles/NetTaxeApprentissage.h", 30, 0) \
    REEL(267, Zone, "stored/etablissement/NetZone.h", 30, 0) \
    REEL(268, Etablissement, "stored/etablissement/NetEtablissement.h", 60, 0) \
    REEL(269, EtablissementBase, "stored/etablissement/NetEtablissementBase.h", 120, 0) \
    REEL(270, ExportationParEtablissement, "stored/etablissement/NetExportationParEtablissement.h", 40, 0) \
    REEL(271, GroupeGEP, "stored/etablissement/NetGroupeGEP.h", 40, 0) \
    REEL(272, MatiereGEP, "stored/enseignements/NetMatiereGEP.h", 60, 0) \
    REEL(273, ProfesseurGEP, "stored/etablissement/NetProfesseurGEP.h", 70, 0) \
    REEL(274, DivisionGEP, "stored/etablissement/NetDivisionGEP.h", 40, 0) \
    REEL(275, Classe, "stored/classes/NetClasse.h", 153, 0) \
    REEL(276, ContrainteMatiereClasse, "stored/cours/NetContrainteMatiereClasse.h", 22, 1) \
    REEL(277, EleveGEP, "stored/eleves/NetEleveGEP.h", 200, 0) \
    REEL(278, Eleve, "stored/classes/NetEleve.h", 366, 1) \
    REEL(279, AttributionRessourceKiosque, "stored/enseignements/NetAttributionRessourceKiosque.h", 17, 0) \
    REEL(280, ConvocationDirIzirorar, "stored/viescolaire/NetConvocationDirIzirorar.h", 49, 0) \
    REEL(281, CoupleCompatibiliteEleve, "stored/previsionnel/NetCoupleCompatibiliteEleve.h", 16, 0) \
    REEL(282, CreditAnnuel, "stored/notation/NetCreditAnnuel.h", 50, 0) \
    REEL(283, Dispense, "stored/viescolaire/NetDispense.h", 35, 0) \
    REEL(284, Dossier, "stored/viescolaire/NetDossier.h", 52, 0) \
    REEL(285, EchecRepartitionEleve, "stored/previsionnel/NetEchecRepartitionEleve.h", 9, 0) \
    REEL(286, EquipePedagogiquePersonnalisee, "stored/enseignements/NetEquipePedagogiquePersonnalisee.h", 14, 0) \
    REEL(287, EvaluationLivretScolaire, "stored/enseignements/NetEvaluationLivretScolaire.h", 16, 0) \
    REEL(288, Historique, "stored/familles/NetHistorique.h", 55, 1) \
    REEL(289, InfosLivretScolaireEleve, "stored/suivi/NetInfosLivretScolaireEleve.h", 80, 0) \
    REEL(290, JeuCoefficient, "stored/familles/NetJeuCoefficient.h", 24, 0) \
    REEL(291, CoefficientGeneral, "stored/familles/NetCoefficientGeneral.h", 26, 0) \
    REEL(292, MemoEleve, "stored/suivi/NetMemoEleve.h", 60, 0) \
    REEL(293, NoteExamen, "stored/notation/NetNoteExamen.h", 24, 0) \
    REEL(294, OrientationEleve, "stored/suivi/NetOrientationEleve.h", 58, 0) \
    REEL(295, Partition, "stored/classes/NetPartition.h", 25, 0) \
    REEL(296, PartieDeClasse, "stored/classes/NetPartieDeClasse.h", 50, 0) \
    REEL(297, AbsenceRessource, "stored/enseignements/NetAbsenceRessource.h", 29, 0) \
    REEL(298, Groupe, "stored/classes/NetGroupe.h", 60, 0) \
    REEL(299, ComposanteEntiteSync, "stored/synchro/NetComposanteEntiteSync.h", 16, 0) \
    REEL(300, Correspondance, "stored/echanges/NetCorrespondance.h", 27, 0) \
    REEL(301, DepotDocumentCasier, "stored/communication/NetDepotDocumentCasier.h", 14, 0) \
    REEL(302, InternetRelationActualitePublicEntite, "stored/communication/NetInternetRelationActualitePublicEntite.h", 14, 0) \
    REEL(303, ParcoursEducatif, "stored/professeurs/NetParcoursEducatif.h", 34, 0) \
    REEL(304, PassageInfirmerie, "stored/viescolaire/NetPassageInfirmerie.h", 60, 0) \
    REEL(305, PrefsOptim, "stored/cours/NetPrefsOptim.h", 14, 0) \
    REEL(306, PresenceEleveRepas, "stored/viescolaire/NetPresenceEleveRepas.h", 18, 0) \
    REEL(307, ProjetIndividuelEleve, "stored/suivi/NetProjetIndividuelEleve.h", 45, 0) \
    REEL(308, RelationAbsenceRessourceProf, "stored/enseignements/NetRelationAbsenceRessourceProf.h", 12, 0) \
    ATTENTE(309, RelationActeMedicalPassageInfirmerie) \
    REEL(310, RelationAssouplissementMatiereRessource, "stored/cours/NetRelationAssouplissementMatiereRessource.h", 15, 0) \
    REEL(311, RelationBourseEleve, "stored/familles/NetRelationBourseEleve.h", 20, 0) \
    REEL(312, RelationBourseEleveGEP, "stored/familles/NetRelationBourseEleveGEP.h", 12, 0) \
    REEL(313, RelationClasseMatiere, "stored/cours/NetRelationClasseMatiere.h", 16, 0) \
    REEL(314, RelationClasseMEF, "stored/enseignements/NetRelationClasseMEF.h", 12, 0) \
    REEL(315, RelationClassePilierDeCompetence, "stored/notation/NetRelationClassePilierDeCompetence.h", 16, 0) \
    REEL(316, RelationClassePP, "stored/familles/NetRelationClassePP.h", 12, 0) \
    REEL(317, RelationClasseSimulation, "stored/notation/NetRelationClasseSimulation.h", 12, 0) \
    REEL(318, RelationDivisionMEFGEP, "stored/enseignements/NetRelationDivisionMEFGEP.h", 12, 0) \
    REEL(319, RelationEleveClassePrev, "stored/previsionnel/NetRelationEleveClassePrev.h", 17, 0) \
    REEL(320, RelationEleveClasseRattachement, "stored/familles/NetRelationEleveClasseRattachement.h", 28, 0) \
    REEL(321, RelationEleveGroupeCompatibilite, "stored/previsionnel/NetRelationEleveGroupeCompatibilite.h", 12, 0) \
    REEL(322, RelationEleveJeuCoefficient, "stored/familles/NetRelationEleveJeuCoefficient.h", 16, 0) \
    REEL(323, RelationEtablissementLV1, "stored/eleves/NetRelationEtablissementLV1.h", 12, 0) \
    REEL(324, RelationGroupeComposante, "stored/cours/NetRelationGroupeComposante.h", 13, 0) \
    REEL(325, RelationDetachementCDTRessource, "stored/cahierdetextes/NetRelationDetachementCDTRessource.h", 25, 0) \
    REEL(326, RelationGroupeDivisionGEP, "stored/etablissement/NetRelationGroupeDivisionGEP.h", 13, 0) \
    REEL(327, RelationGroupeEleveGEP, "stored/eleves/NetRelationGroupeEleveGEP.h", 12, 0) \
    REEL(328, RelationIManuelProprietaire, "stored/enseignements/NetRelationIManuelProprietaire.h", 29, 0) \
    REEL(329, RelationIManuelRessource, "stored/enseignements/NetRelationIManuelRessource.h", 13, 0) \
    REEL(330, RelationIncompatibiliteEleveClassePrev, "stored/previsionnel/NetRelationIncompatibiliteEleveClassePrev.h", 16, 0) \
    REEL(331, RelationMatiereEleve, "stored/cours/NetRelationMatiereEleve.h", 18, 0) \
    REEL(332, RelationMatiereEleveGEP, "stored/enseignements/NetRelationMatiereEleveGEP.h", 17, 0) \
    REEL(333, RelationMatiereMatiereGEP, "stored/enseignements/NetRelationMatiereMatiereGEP.h", 20, 0) \
    REEL(334, RelationMatiereMEFGEP, "stored/enseignements/NetRelationMatiereMEFGEP.h", 21, 0) \
    REEL(335, RelationOptionEtablissement, "stored/suivi/NetRelationOptionEtablissement.h", 12, 0) \
    REEL(336, RelationOrientationEtablissement, "stored/suivi/NetRelationOrientationEtablissement.h", 12, 0) \
    REEL(337, RelationParcoursPeriodeNotation, "stored/notation/NetRelationParcoursPeriodeNotation.h", 12, 0) \
    REEL(338, RelationPartiesDeClasse, "stored/classes/NetRelationPartiesDeClasse.h", 13, 0) \
    REEL(339, Cours, "stored/cours/NetCours.h", 105, 1) \
    REEL(340, RelationCours, "stored/cours/NetRelationCours.h", 12, 0) \
    REEL(341, ModificationCours, "stored/cours/NetModificationCours.h", 22, 0) \
    REEL(342, PreferenceRessourceKiosque, "stored/enseignements/NetPreferenceRessourceKiosque.h", 20, 0) \
    REEL(343, RelationPeriodeNotationClasse, "stored/conseils/NetRelationPeriodeNotationClasse.h", 64, 1) \
    REEL(344, RelationPeriodeNotationEleve, "stored/notation/NetRelationPeriodeNotationEleve.h", 20, 0) \
    REEL(345, RelationPersonnelRessource, "stored/familles/NetRelationPersonnelRessource.h", 13, 0) \
    REEL(346, RelationProfesseurEtablissementVS, "stored/professeurs/NetRelationProfesseurEtablissementVS.h", 12, 0) \
    REEL(347, RelationProfesseurProfesseurGEP, "stored/professeurs/NetRelationProfesseurProfesseurGEP.h", 17, 0) \
    REEL(348, RelationProjetIndividuelEleveInfoMedicale, "stored/suivi/NetRelationProjetIndividuelEleveInfoMedicale.h", 12, 0) \
    REEL(349, RelationRessourceEleve, "stored/classes/NetRelationRessourceEleve.h", 29, 1) \
    REEL(350, RelationRessourceJourDemiPension, "stored/occupation/NetRelationRessourceJourDemiPension.h", 13, 0) \
    REEL(351, RelationSessionDeStageRessource, "stored/stages/NetRelationSessionDeStageRessource.h", 13, 0) \
    ATTENTE(352, RelationSpecialiteEtablissement) \
    ATTENTE(353, RelationSymptomeMedicalPassageInfirmerie) \
    ATTENTE(354, RelationTravailAFaireEleve) \
    REEL(355, Responsable, "stored/familles/NetResponsable.h", 95, 1) \
    REEL(356, ClientsRestOAuth2, "stored/synchro/NetClientsRestOAuth2.h", 64, 0) \
    REEL(357, DocJointEleve, "stored/suivi/NetDocJointEleve.h", 132, 0) \
    ATTENTE(358, EtiquetteMessage) \
    REEL(359, IdSourceIdentifiant, "stored/synchro/NetIdSourceIdentifiant.h", 40, 0) \
    REEL(360, IndisponibiliteParticipantConseil, "stored/conseils/NetIndisponibiliteParticipantConseil.h", 21, 0) \
    REEL(361, InfosConnexion, "stored/synchro/NetInfosConnexion.h", 80, 0) \
    REEL(362, InternetRelationActualitePublicIndividu, "stored/communication/NetInternetRelationActualitePublicIndividu.h", 15, 0) \
    REEL(363, InternetActualiteReponse, "stored/communication/NetInternetActualiteReponse.h", 60, 0) \
    REEL(364, LettreType, "stored/viescolaire/NetLettreType.h", 80, 0) \
    REEL(365, LettreEnvoyee, "stored/viescolaire/NetLettreEnvoyee.h", 111, 1) \
    REEL(366, ListeDiffusion, "stored/communication/NetListeDiffusion.h", 30, 0) \
    REEL(367, Message, "stored/communication/NetMessage.h", 663, 0) \
    REEL(368, DiscussionMessage, "stored/communication/NetDiscussionMessage.h", 13, 0) \
    REEL(369, PossessionMessage, "stored/communication/NetPossessionMessage.h", 15, 0) \
    REEL(370, RelationClasseResponsable, "stored/conseils/NetRelationClasseResponsable.h", 13, 0) \
    REEL(371, RelationCoursRessource, "stored/enseignements/NetRelationCoursRessource.h", 38, 1) \
    REEL(372, AnnulationCours, "stored/enseignements/NetAnnulationCours.h", 34, 0) \
    REEL(373, CahierDeTexte, "stored/cahierdetextes/NetCahierDeTexte.h", 24, 1) \
    REEL(374, ConseilDeClasse, "stored/conseils/NetConseilDeClasse.h", 24, 0) \
    REEL(375, ConvocationConseil, "stored/conseils/NetConvocationConseil.h", 14, 0) \
    REEL(376, CoursGenantSession, "stored/conseils/NetCoursGenantSession.h", 13, 0) \
    REEL(377, Disponibilite, "stored/occupation/NetDisponibilite.h", 26, 0) \
    REEL(378, EltPgmTravailleCDT, "stored/cahierdetextes/NetEltPgmTravailleCDT.h", 12, 0) \
    REEL(379, IndisponibiliteConseil, "stored/conseils/NetIndisponibiliteConseil.h", 16, 0) \
    REEL(380, InfosDemandeRemplacement, "stored/viescolaire/NetInfosDemandeRemplacement.h", 21, 0) \
    REEL(381, MemoCours, "stored/cours/NetMemoCours.h", 40, 0) \
    REEL(382, PrecisionDroit, "stored/professeurs/NetPrecisionDroit.h", 15, 0) \
    REEL(383, PresenceEleve, "stored/enseignements/NetPresenceEleve.h", 33, 0) \
    REEL(384, RelationCahierDeTexteElement, "stored/cahierdetextes/NetRelationCahierDeTexteElement.h", 21, 1) \
    REEL(385, RelationConseilCoursMaintenu, "stored/conseils/NetRelationConseilCoursMaintenu.h", 12, 0) \
    REEL(386, RelationCoursEtiquette, "stored/cours/NetRelationCoursEtiquette.h", 16, 0) \
    REEL(387, RelationCoursSubstitut, "stored/enseignements/NetRelationCoursSubstitut.h", 33, 0) \
    REEL(388, RelationEleveEngagement, "stored/familles/NetRelationEleveEngagement.h", 12, 0) \
    REEL(389, RelationEleveResponsable, "stored/familles/NetRelationEleveResponsable.h", 25, 0) \
    REEL(390, RelationEtiquettePossessionMessage, "stored/communication/NetRelationEtiquettePossessionMessage.h", 12, 0) \
    REEL(391, RelationFamille, "stored/familles/NetRelationFamille.h", 17, 0) \
    REEL(392, RelationListeDiffusionEntite, "stored/communication/NetRelationListeDiffusionEntite.h", 14, 0) \
    REEL(393, RelationListeDiffusionIndividu, "stored/communication/NetRelationListeDiffusionIndividu.h", 13, 0) \
    REEL(394, RelationMessageDocJointEtablissement, "stored/communication/NetRelationMessageDocJointEtablissement.h", 12, 0) \
    REEL(395, SaisiePrecision, "stored/enseignements/NetSaisiePrecision.h", 50, 0) \
    ATTENTE(396, Service) \
    REEL(397, Appreciation, "stored/notation/NetAppreciation.h", 117, 1) \
    REEL(398, AppreciationAnnuelle, "stored/notation/NetAppreciationAnnuelle.h", 72, 0) \
    REEL(399, AppreciationBulletinCompetence, "stored/notation/NetAppreciationBulletinCompetence.h", 144, 0) \
    REEL(400, CorrespondanceLivretScolaire, "stored/enseignements/NetCorrespondanceLivretScolaire.h", 24, 0) \
    REEL(401, EltPgmTravailleBulletin, "stored/cahierdetextes/NetEltPgmTravailleBulletin.h", 16, 0) \
    REEL(402, Evaluation, "stored/notation/NetEvaluation.h", 100, 0) \
    REEL(403, Devoir, "stored/notation/NetDevoir.h", 95, 1) \
    REEL(404, ExecutionQCM, "stored/cahierdetextes/NetExecutionQCM.h", 48, 0) \
    REEL(405, LienDS, "stored/cahierdetextes/NetLienDS.h", 14, 0) \
    REEL(406, MoyenneEleveSaisie, "stored/notation/NetMoyenneEleveSaisie.h", 60, 0) \
    REEL(407, NiveauMaitriseEleveService, "stored/notation/NetNiveauMaitriseEleveService.h", 40, 0) \
    REEL(408, RelationDevoirService, "stored/notation/NetRelationDevoirService.h", 20, 1) \
    REEL(409, NoteDEleve, "stored/notation/NetNoteDEleve.h", 14, 1) \
    REEL(410, RelationElevePilierDeCompetence, "stored/notation/NetRelationElevePilierDeCompetence.h", 36, 1) \
    REEL(411, InfosBrevetEleve, "stored/suivi/NetInfosBrevetEleve.h", 80, 0) \
    REEL(412, RelationEleveCompetence, "stored/familles/NetRelationEleveCompetence.h", 41, 1) \
    REEL(413, RelationEleveElementPilier, "stored/notation/NetRelationEleveElementPilier.h", 32, 0) \
    REEL(414, RelationEleveSousItem, "stored/familles/NetRelationEleveSousItem.h", 41, 0) \
    REEL(415, RelationEvaluationSousItem, "stored/familles/NetRelationEvaluationSousItem.h", 22, 0) \
    REEL(416, RelationEvaluationEleve, "stored/familles/NetRelationEvaluationEleve.h", 28, 1) \
    REEL(417, RelationExecutionQCMRepondant, "stored/cahierdetextes/NetRelationExecutionQCMRepondant.h", 38, 0) \
    REEL(418, RelationPeriodeNotationService, "stored/notation/NetRelationPeriodeNotationService.h", 51, 0) \
    REEL(419, ECTSEleve, "stored/notation/NetECTSEleve.h", 16, 0) \
    REEL(420, RelationEleveService, "stored/notation/NetRelationEleveService.h", 20, 0) \
    ATTENTE(421, ServiceGEP) \
    REEL(422, RelationCoursServiceGEP, "stored/enseignements/NetRelationCoursServiceGEP.h", 12, 0) \
    ATTENTE(423, SessionRencontre) \
    REEL(424, RelationClasseSessionRencontre, "stored/agenda/NetRelationClasseSessionRencontre.h", 12, 0) \
    REEL(425, RelationSessionRencontreProfSalle, "stored/agenda/NetRelationSessionRencontreProfSalle.h", 16, 0) \
    REEL(426, Rencontre, "stored/agenda/NetRencontre.h", 40, 0) \
    REEL(427, DisponibiliteRencontre, "stored/agenda/NetDisponibiliteRencontre.h", 193, 0) \
    REEL(428, InternetEvenement, "stored/agenda/NetInternetEvenement.h", 120, 0) \
    REEL(429, InternetEvenementDestinataireEntite, "stored/agenda/NetInternetEvenementDestinataireEntite.h", 14, 0) \
    REEL(430, InternetEvenementDestinataireIndividu, "stored/agenda/NetInternetEvenementDestinataireIndividu.h", 40, 0) \
    REEL(431, InternetRelationEvenementDocJointEtablissement, "stored/communication/NetInternetRelationEvenementDocJointEtablissement.h", 12, 0) \
    REEL(432, RelationRencontreMatiere, "stored/agenda/NetRelationRencontreMatiere.h", 16, 0) \
    REEL(433, RelationRencontreResponsable, "stored/agenda/NetRelationRencontreResponsable.h", 12, 0) \
    REEL(434, SMSType, "stored/viescolaire/NetSMSType.h", 120, 0) \
    REEL(435, Communication, "stored/viescolaire/NetCommunication.h", 56, 0) \
    REEL(436, MotifAbsenceEleve, "stored/viescolaire/NetMotifAbsenceEleve.h", 60, 0) \
    REEL(437, AbsenceEleve, "stored/viescolaire/NetAbsenceEleve.h", 85, 1) \
    REEL(438, AbsenceInternat, "stored/viescolaire/NetAbsenceInternat.h", 47, 0) \
    REEL(439, AbsenceRepas, "stored/viescolaire/NetAbsenceRepas.h", 40, 0) \
    REEL(440, MotifRetard, "stored/viescolaire/NetMotifRetard.h", 50, 0) \
    REEL(441, NaturePunition, "stored/viescolaire/NetNaturePunition.h", 40, 0) \
    REEL(442, NatureSanction, "stored/viescolaire/NetNatureSanction.h", 35, 0) \
    REEL(443, Punition, "stored/viescolaire/NetPunition.h", 111, 1) \
    REEL(444, ObservationIndividuEleve, "stored/viescolaire/NetObservationIndividuEleve.h", 45, 0) \
    REEL(445, ProgrammationPunition, "stored/viescolaire/NetProgrammationPunition.h", 60, 0) \
    REEL(446, RelationIncidentProtagoniste, "stored/viescolaire/NetRelationIncidentProtagoniste.h", 29, 0) \
    REEL(447, RelationProfilAutorisationNaturePunitionSanction, "stored/viescolaire/NetRelationProfilAutorisationNaturePunitionSanction.h", 14, 0) \
    REEL(448, Retard, "stored/viescolaire/NetRetard.h", 64, 1) \
    REEL(449, ConvocationDirIzirorarEvenement, "stored/viescolaire/NetConvocationDirIzirorarEvenement.h", 13, 0) \
    ATTENTE(450, Sanction) \
    REEL(451, ElementDossier, "stored/viescolaire/NetElementDossier.h", 14, 0) \
    REEL(452, ProgrammationSanction, "stored/viescolaire/NetProgrammationSanction.h", 20, 0) \
    REEL(453, RelationIncidentSanction, "stored/viescolaire/NetRelationIncidentSanction.h", 13, 0) \
    REEL(454, RelationMesureDisciplinaireObjetDossier, "stored/viescolaire/NetRelationMesureDisciplinaireObjetDossier.h", 13, 0) \
    REEL(455, RelationSanctionSanctionsPrecedentes, "stored/viescolaire/NetRelationSanctionSanctionsPrecedentes.h", 12, 0) \
    REEL(456, SMSEnvoye, "stored/communication/NetSMSEnvoye.h", 306, 1) \
    REEL(457, Stage, "stored/stages/NetStage.h", 400, 0) \
    REEL(458, DatesStage, "stored/stages/NetDatesStage.h", 24, 0) \
    REEL(459, FraisStage, "stored/stages/NetFraisStage.h", 24, 0) \
    ATTENTE(460, RelationStageMaitreDeStage) \
    ATTENTE(461, RelationStagePeriodeNotation) \
    ATTENTE(462, RelationStageProfesseur) \
    ATTENTE(463, ReponseQuestionnaireStage) \
    ATTENTE(464, StatsUtilisateurInternet) \
    REEL(465, SuiviAbsenceRetard, "stored/viescolaire/NetSuiviAbsenceRetard.h", 77, 1) \
    REEL(466, SuiviRoviroz, "stored/communication/NetSuiviRoviroz.h", 120, 0) \
    REEL(467, SuiviStage, "stored/stages/NetSuiviStage.h", 50, 0) \
    REEL(468, RelationDocJointEleveEvenementVS, "stored/stages/NetRelationDocJointEleveEvenementVS.h", 13, 0) \
    REEL(469, Violation, "stored/professeurs/NetViolation.h", 15714, 1) \
    ATTENTE(470, RelationViolationCours) \
    REEL(471, VisaCahierDeTexte, "stored/cahierdetextes/NetVisaCahierDeTexte.h", 30, 0) \
    REEL(472, VisiteMedicale, "stored/suivi/NetVisiteMedicale.h", 60, 0) \
    ATTENTE(473, MasqueNoteAvant27) \
    REEL(474, SiegeSocialAvant27, "stored/tables/NetSiegeSocialAvant27.h", 48, 0) \
    REEL(475, RelationMessageFichierExterneAvant27, "stored/tables/NetRelationMessageFichierExterneAvant27.h", 44, 0) \
    REEL(476, InternetRelationEvenementPublic, "stored/tables/NetInternetRelationEvenementPublic.h", 13, 0) \
    REEL(477, RelationRessourceNumeriqueKiosqueRessourceAvant2017, "stored/tables/NetRelationRessourceNumeriqueKiosqueRessourceAvant2017.h", 17, 0) \
    REEL(478, HorsEquipePedagogiqueRestreinteAvant2017, "stored/tables/NetHorsEquipePedagogiqueRestreinteAvant2017.h", 13, 0)
// clang-format on
