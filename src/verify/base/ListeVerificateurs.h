#pragma once

// The table verifiers of a school base, in registration order: first the ten the product
// family shares, then the school's in case-insensitive alphabetical order of their class
// names. An entry names the entity: the verifier TVerificateur<entity> over the base's table
// TXi<entity> (or the one derived from it), or the table a fourth argument names (the
// homework are XrEverer). A REEL entry names the verifier's header and is
// registered by TVerificateurBaseVuz; an ATTENTE entry is not, and its class must not be
// defined yet. Turning an entry real: ATTENTE(n, Entite) becomes
// REEL(n, Entite, "verify/…/Header.h"). The guard test fails while a pending entry's class
// is defined under src/.
// clang-format off
#define TAV_LISTE_VERIFICATEURS(REEL, ATTENTE) \
    REEL(1, EnteteCP, "verify/tables/VerificateursCommunsCP.h") \
    REEL(2, FichierExterne, "verify/tables/VerificateursCommunsCP.h") \
    REEL(3, FormatImportExport, "verify/tables/VerificateursCommunsCP.h") \
    REEL(4, LettreEnvoyeeCP, "verify/tables/VerificateursCommunsCP.h") \
    REEL(5, LettreTypeCP, "verify/tables/VerificateursCommunsCP.h") \
    REEL(6, RapportDImport, "verify/tables/VerificateursCommunsCP.h") \
    REEL(7, SignatureCP, "verify/tables/VerificateursCommunsCP.h") \
    REEL(8, SignatureEMailCP, "verify/tables/VerificateursCommunsCP.h") \
    REEL(9, SMSEnvoyeCP, "verify/tables/VerificateursCommunsCP.h") \
    REEL(10, SuiviRoviroz, "verify/tables/VerificateursCommunsCP.h") \
    REEL(11, AbsenceEleve, "verify/viescolaire/VerificateurAbsenceEleve.h") \
    REEL(12, AbsenceInternat, "verify/viescolaire/VerificateursAbsencesRepasInternat.h") \
    REEL(13, AbsenceRepas, "verify/viescolaire/VerificateursAbsencesRepasInternat.h") \
    ATTENTE(14, AbsenceRessource) \
    ATTENTE(15, AffectationBulletinCompetence) \
    ATTENTE(16, Alerte) \
    REEL(17, AlignementMatierePrevisionnel, "verify/previsionnel/VerificateursAlignementsPrevisionnels.h") \
    REEL(18, AlignementPrevisionnel, "verify/previsionnel/VerificateursAlignementsPrevisionnels.h") \
    REEL(19, Alternance, "verify/cours/VerificateurAlternance.h") \
    REEL(20, AnneePrecedente, "verify/stages/VerificateurAnneePrecedente.h") \
    REEL(21, AnnulationCours, "verify/enseignements/VerificateurAnnulationCours.h") \
    ATTENTE(22, Appreciation) \
    ATTENTE(23, AppreciationAnnuelle) \
    ATTENTE(24, AppreciationBulletinCompetence) \
    ATTENTE(25, AppreciationGenerique) \
    REEL(26, AttributionRessourceKiosque, "verify/etablissement/VerificateursTablesAnnexes.h") \
    ATTENTE(27, Authentifiant) \
    REEL(28, BasesProfesseurs, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(29, Bulletin, "verify/etablissement/VerificateurBulletin.h") \
    REEL(30, CahierDeTexte, "verify/cahierdetextes/VerificateursCahierDeTexte.h") \
    REEL(31, Calendrier, "verify/classes/VerificateurCalendrier.h") \
    ATTENTE(32, ChapitreEltPgm) \
    REEL(33, Civilite, "verify/eleves/VerificateurCivilite.h") \
    REEL(34, Classe, "verify/classes/VerificateurClasse.h") \
    REEL(35, ClasseHistorique, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(36, ClassePrev, "verify/previsionnel/VerificateursAlignementsPrevisionnels.h") \
    REEL(37, CoefficientGeneral, "verify/familles/VerificateurCoefficientGeneral.h") \
    ATTENTE(38, Communication) \
    ATTENTE(39, Competence) \
    REEL(40, ComposanteEntiteSync, "verify/etablissement/VerificateursTablesAnnexes.h") \
    ATTENTE(41, ConseilDeClasse) \
    REEL(42, ContenuDeCours, "verify/cahierdetextes/VerificateursCahierDeTexte.h") \
    ATTENTE(43, ContrainteMatiereClasse) \
    REEL(44, ContraintesClasse, "verify/cours/VerificateursContraintes.h") \
    REEL(45, ContraintesProfesseur, "verify/cours/VerificateursContraintes.h") \
    ATTENTE(46, ConvocationConseil) \
    ATTENTE(47, ConvocationDirIzirorar) \
    ATTENTE(48, ConvocationDirIzirorarEvenement) \
    REEL(49, Coordonnees, "verify/etablissement/VerificateurCoordonnees.h") \
    REEL(50, CoordonneesMemoire, "verify/etablissement/VerificateursTablesAnnexes.h") \
    ATTENTE(51, CopieGroupeUtilisateur) \
    ATTENTE(52, CopieUtilisateur) \
    REEL(53, Correspondance, "verify/etablissement/VerificateursTablesAnnexes.h") \
    ATTENTE(54, CorrespondanceLivretScolaire) \
    ATTENTE(55, CoupleCompatibiliteEleve) \
    REEL(56, Cours, "calc/verification/VerificateurCours.h") \
    REEL(57, CoursGenantSession, "verify/cours/VerificateursContraintes.h") \
    ATTENTE(58, CoursPrevisionnel) \
    ATTENTE(59, CreditAnnuel) \
    REEL(60, DateDeJourCycle, "verify/cours/VerificateursContraintes.h") \
    REEL(61, DatesSession, "verify/cours/VerificateursContraintes.h") \
    REEL(62, DatesStage, "verify/cours/VerificateursContraintes.h") \
    REEL(63, DemandeTravaux, "verify/etablissement/VerificateursTablesAnnexes.h") \
    ATTENTE(64, DemiJourneeFermeeDEP) \
    REEL(65, DepotDocumentCasier, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(66, DetachementCDT, "verify/cahierdetextes/VerificateurDetachementCDT.h") \
    REEL(67, Devoir, "verify/notation/VerificateurDevoir.h", XrEverer) \
    REEL(68, Discipline, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(69, DiscussionMessage, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(70, Dispense, "verify/viescolaire/VerificateurDispense.h") \
    REEL(71, Disponibilite, "verify/occupation/VerificateurDisponibilite.h") \
    ATTENTE(72, DisponibiliteRencontre) \
    REEL(73, DivisionGEP, "verify/etablissement/VerificateurDivisionGEP.h") \
    REEL(74, DocJointEleve, "verify/communication/VerificateursMessagesDocuments.h") \
    REEL(75, DocJointEtablissement, "verify/cahierdetextes/VerificateursDocumentsJoints.h") \
    REEL(76, DocumentCasier, "verify/communication/VerificateursMessagesDocuments.h") \
    REEL(77, DocumentJoint, "verify/cahierdetextes/VerificateursDocumentsJoints.h") \
    REEL(78, Dossier, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(79, DossierProgression, "verify/cahierdetextes/VerificateurDossierProgression.h") \
    ATTENTE(80, EchecRepartitionEleve) \
    REEL(81, ECTSEleve, "verify/notation/VerificateursLivretExamens.h") \
    REEL(82, ElementDossier, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(83, ElementPilierDeCompetence, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(84, ElementProgramme, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(85, Eleve, "verify/classes/VerificateurEleve.h") \
    REEL(86, EleveGEP, "verify/eleves/VerificateurEleveGEP.h") \
    REEL(87, EleveHistorique, "verify/familles/VerificateurHistorique.h") \
    REEL(88, EltPgmTravailleBulletin, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(89, EltPgmTravailleCDT, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(90, EnseignementLivretScolaire, "verify/notation/VerificateursLivretExamens.h") \
    REEL(91, Entreprise, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    ATTENTE(92, EquipePedagogiquePersonnalisee) \
    REEL(93, Etablissement, "verify/etablissement/VerificateursEtablissementsBase.h") \
    REEL(94, EtablissementBase, "verify/etablissement/VerificateursEtablissementsBase.h") \
    REEL(95, EtiquetteMessage, "verify/communication/VerificateursMessagesDocuments.h") \
    REEL(96, Evaluation, "verify/notation/VerificateurEvaluation.h") \
    REEL(97, EvaluationHistorique, "verify/familles/VerificateurHistorique.h") \
    REEL(98, EvaluationLivretScolaire, "verify/notation/VerificateursLivretExamens.h") \
    REEL(99, ExamenScolaire, "verify/notation/VerificateursLivretExamens.h") \
    REEL(100, ExecutantTravaux, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(101, ExecutionQCM, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    ATTENTE(102, ExportationParEtablissement) \
    REEL(103, Famille, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(104, FamilleGenerique, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(105, Filiere, "verify/etablissement/VerificateursEtablissementsBase.h") \
    REEL(106, FraisStage, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(107, Groupe, "verify/classes/VerificateurGroupe.h") \
    REEL(108, GroupeGEP, "verify/etablissement/VerificateurGroupeGEP.h") \
    REEL(109, Historique, "verify/familles/VerificateurHistorique.h") \
    REEL(110, HoraireSession, "verify/calendrier/VerificateursHoraires.h") \
    REEL(111, IdSourceIdentifiant, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(112, IManuel, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(113, Incident, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(114, IndisponibiliteConseil, "verify/conseils/VerificateurIndisponibiliteConseil.h") \
    REEL(115, IndisponibiliteParticipantConseil, "verify/conseils/VerificateurIndisponibiliteParticipantConseil.h") \
    REEL(116, InfosBrevetEleve, "verify/notation/VerificateursLivretExamens.h") \
    REEL(117, InfosConnexion, "verify/communication/VerificateursMessagesDocuments.h") \
    REEL(118, InfosDemandeRemplacement, "verify/viescolaire/VerificateurInfosDemandeRemplacement.h") \
    REEL(119, InfosLivretScolaireEleve, "verify/notation/VerificateursLivretExamens.h") \
    REEL(120, InspecteurPedagogique, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(121, InternetActualite, "verify/communication/VerificateursInternet.h") \
    REEL(122, InternetActualiteChoix, "verify/communication/VerificateursInternet.h") \
    REEL(123, InternetActualiteContenu, "verify/communication/VerificateursInternet.h") \
    REEL(124, InternetActualiteReponse, "verify/communication/VerificateursInternet.h") \
    REEL(125, InternetEvenement, "verify/communication/VerificateursInternet.h") \
    REEL(126, InternetEvenementDestinataireEntite, "verify/communication/VerificateursInternet.h") \
    REEL(127, InternetEvenementDestinataireIndividu, "verify/communication/VerificateursInternet.h") \
    REEL(128, InternetRelationActualiteDocJointEtablissement, "verify/communication/VerificateursInternet.h") \
    REEL(129, InternetRelationActualitePublicEntite, "verify/communication/VerificateursInternet.h") \
    REEL(130, InternetRelationActualitePublicIndividu, "verify/communication/VerificateursInternet.h") \
    REEL(131, InternetRelationEvenementDocJointEtablissement, "verify/communication/VerificateursInternet.h") \
    REEL(132, InternetRelationRepasAliment, "verify/communication/VerificateursInternet.h") \
    REEL(133, ItemLivretScolaire, "verify/notation/VerificateursLivretExamens.h") \
    ATTENTE(134, JeuCoefficient) \
    REEL(135, JourFerie, "verify/calendrier/VerificateurJourFerie.h") \
    REEL(136, LibelleHoraire, "verify/calendrier/VerificateursHoraires.h") \
    REEL(137, LienDS, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(138, LienSocle, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(139, ListeDiffusion, "verify/communication/VerificateursMessagesDocuments.h") \
    REEL(140, MaitreDeStage, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    ATTENTE(141, MaquetteReleve) \
    REEL(142, Matiere, "verify/cours/VerificateurMatiere.h") \
    REEL(143, MatiereGEP, "verify/etablissement/VerificateurMatiereGEP.h") \
    REEL(144, MEF, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(145, MEFGEP, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(146, MemoCours, "verify/cours/VerificateurMemoCours.h") \
    REEL(147, MemoEleve, "verify/eleves/VerificateurMemoEleve.h") \
    REEL(148, MentionParNiveauItalie, "verify/notation/VerificateursLivretExamens.h") \
    REEL(149, Message, "verify/communication/VerificateursMessagesDocuments.h") \
    REEL(150, MetaMatiere, "verify/notation/VerificateursLivretExamens.h") \
    REEL(151, MetaMatiereItalie, "verify/notation/VerificateursLivretExamens.h") \
    REEL(152, Modalite, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(153, ModeleTravailAFaire, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(154, ModificationCours, "verify/communication/VerificateursMessagesDocuments.h") \
    REEL(155, MotifAbsenceEleve, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(156, MotifAbsenceRessource, "verify/cours/VerificateurMotifAbsenceRessource.h") \
    REEL(157, MotifRetard, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(158, MoyenneEleveSaisie, "verify/notation/VerificateursLivretExamens.h") \
    REEL(159, NaturePunition, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(160, NatureSanction, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(161, NiveauDAcquisition, "verify/notation/VerificateursLivretExamens.h") \
    REEL(162, NiveauMaitriseEleveService, "verify/notation/VerificateursLivretExamens.h") \
    REEL(163, NomenclatureMetaMatiereItalie, "verify/notation/VerificateursLivretExamens.h") \
    REEL(164, NoteDEleve, "verify/notation/VerificateurNoteDEleve.h") \
    REEL(165, NoteExamen, "verify/notation/VerificateursLivretExamens.h") \
    REEL(166, ObjetDossier, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(167, ObservationIndividuEleve, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(168, OffreDeStage, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(169, OrientationEleve, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(170, PanierRessourceKiosque, "verify/cahierdetextes/VerificateursProgrammesCDT.h") \
    REEL(171, ParcoursEducatif, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    REEL(172, PartieDeClasse, "verify/classes/VerificateurPartieDeClasse.h") \
    REEL(173, Partition, "verify/classes/VerificateurPartition.h") \
    REEL(174, PassageInfirmerie, "verify/viescolaire/VerificateursVieScolaireExterieurs.h") \
    ATTENTE(175, PeriodeCalendrier) \
    REEL(176, Personnel, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(177, PersonnelHistorique, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(178, PossessionMessage, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(179, Postit, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(180, PrecisionDroit, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(181, PreferenceRessourceKiosque, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(182, PrefsOptim, "verify/cours/VerificateursRelationsCours.h") \
    REEL(183, PresenceEleve, "verify/viescolaire/VerificateursPresencesEleve.h") \
    REEL(184, PresenceEleveRepas, "verify/viescolaire/VerificateursPresencesEleve.h") \
    REEL(185, Professeur, "verify/professeurs/VerificateurProfesseur.h") \
    REEL(186, ProfesseurGEP, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(187, ProfesseurHistorique, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(188, ProfesseurPrevisionnel, "verify/previsionnel/VerificateurProfesseurPrevisionnel.h") \
    REEL(189, ProgrammationPunition, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(190, ProgrammationSanction, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(191, Progression, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(192, ProjetIndividuelEleve, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(193, PublicationSurInternet, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(194, Punition, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(195, QCM, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(196, Recreation, "verify/cours/VerificateursRelationsCours.h") \
    REEL(197, RelationAbsenceRessourceProf, "verify/cours/VerificateursRelationsCours.h") \
    REEL(198, RelationActeMedicalPassageInfirmerie, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(199, RelationAlternancePeriodeCalendrierCalendrier, "verify/cours/VerificateursRelationsCours.h") \
    REEL(200, RelationAssouplissementMatiereRessource, "verify/cours/VerificateursRelationsCours.h") \
    REEL(201, RelationBourseEleve, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(202, RelationBourseEleveGEP, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(203, RelationCahierDeTexteElement, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(204, RelationClasseMatiere, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(205, RelationClasseMEF, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(206, RelationClassePilierDeCompetence, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(207, RelationClassePP, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(208, RelationClassePrevMEF, "verify/previsionnel/VerificateursClassesPrev.h") \
    REEL(209, RelationClassePrevPP, "verify/previsionnel/VerificateursClassesPrev.h") \
    REEL(210, RelationClasseResponsable, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(211, RelationClasseSessionRencontre, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(212, RelationClasseSimulation, "verify/previsionnel/VerificateursClassesPrev.h") \
    REEL(213, RelationConseilCoursMaintenu, "verify/cours/VerificateursRelationsCours.h") \
    REEL(214, RelationCoordinateurPoleDisciplinaire, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(215, RelationCoursEtiquette, "verify/cours/VerificateursRelationsCours.h") \
    REEL(216, RelationCoursRessource, "verify/cours/VerificateurRelationCoursRessource.h") \
    REEL(217, RelationCoursServiceGEP, "verify/cours/VerificateursRelationsCours.h") \
    REEL(218, RelationCoursSubstitut, "verify/cours/VerificateursRelationsCours.h") \
    REEL(219, RelationDemandeTravauxDocJointEtablissement, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(220, RelationDetachementCDTRessource, "verify/cours/VerificateursRelationsCours.h") \
    REEL(221, RelationDevoirService, "verify/notation/VerificateurRelationDevoirService.h") \
    REEL(222, RelationDisciplineStructurePRV, "verify/previsionnel/VerificateursClassesPrev.h") \
    REEL(223, RelationDivisionMEFGEP, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(224, RelationDocJointEleveEvenementVS, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(225, RelationDocumentJointTAF, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(226, RelationDossierInfoMedical, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(227, RelationDossierProgression, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(228, RelationDossierProgressionElement, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(229, RelationEleveClassePrev, "verify/previsionnel/VerificateursClassesPrev.h") \
    REEL(230, RelationEleveClasseRattachement, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(231, RelationEleveCompetence, "verify/eleves/VerificateursNiveauxAcquisition.h") \
    REEL(232, RelationEleveElementPilier, "verify/eleves/VerificateursNiveauxAcquisition.h") \
    REEL(233, RelationEleveEngagement, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(234, RelationEleveGEPResponsableGEP, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(235, RelationEleveGroupeCompatibilite, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(236, RelationEleveJeuCoefficient, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(237, RelationElevePilierDeCompetence, "verify/eleves/VerificateursNiveauxAcquisition.h") \
    REEL(238, RelationEleveResponsable, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(239, RelationEleveService, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(240, RelationEleveSousItem, "verify/eleves/VerificateursNiveauxAcquisition.h") \
    REEL(241, RelationEntiteSync, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(242, RelationEntrepriseMetier, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(243, RelationEtablissementLV1, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(244, RelationEtiquettePossessionMessage, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(245, RelationEvaluationEleve, "verify/eleves/VerificateursNiveauxAcquisition.h") \
    REEL(246, RelationEvaluationSousItem, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(247, RelationExamenScolaireMetaMatiere, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(248, RelationExecutionQCMRepondant, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(249, RelationFamille, "verify/classes/VerificateursRelationsGroupes.h") \
    REEL(250, RelationGroupeComposante, "verify/classes/VerificateursRelationsGroupes.h") \
    REEL(251, RelationGroupeDivisionGEP, "verify/classes/VerificateursRelationsGroupes.h") \
    REEL(252, RelationGroupeEleveGEP, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(253, RelationIManuelProprietaire, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(254, RelationIManuelRessource, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(255, RelationIncidentActionEnvisagee, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(256, RelationIncidentFichierExterne, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(257, RelationIncidentProtagoniste, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(258, RelationIncidentSanction, "verify/viescolaire/VerificateursPunitions.h") \
    REEL(259, RelationIncompatibiliteEleveClassePrev, "verify/previsionnel/VerificateursClassesPrev.h") \
    REEL(260, RelationInspecteurDiscipline, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(261, RelationJournalisationEchecCASDiscipline, "verify/professeurs/VerificateursPersonnels.h") \
    REEL(262, RelationLieuxDeStageSiegeSocial, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(263, RelationListeDiffusionEntite, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(264, RelationListeDiffusionIndividu, "verify/cahierdetextes/VerificateurProgression.h") \
    REEL(265, RelationMatiereEleve, "verify/eleves/VerificateursRattachementsEleve.h") \
    REEL(266, RelationMatiereEleveGEP, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(267, RelationMatiereFacultativeSessionConseil, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(268, RelationMatiereMatiereGEP, "verify/classes/VerificateursRelationsStructures.h") \
    REEL(269, RelationMatiereMEF, "verify/familles/VerificateurRelationMatiereMEF.h") \
    REEL(270, RelationMatiereMEFGEP, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(271, RelationMessageDocJointEtablissement, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(272, RelationMesureDisciplinaireObjetDossier, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(273, RelationNiveauMetaMatiere, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(274, RelationNiveauPalier, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(275, RelationNiveauPeriodeNotation, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(276, RelationObservationIndividu, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(277, RelationOptionEtablissement, "verify/stages/VerificateursReferencesStages.h") \
    REEL(278, RelationOrientationEtablissement, "verify/stages/VerificateursReferencesStages.h") \
    REEL(279, RelationOrientationNiveau, "verify/stages/VerificateursReferencesStages.h") \
    REEL(280, RelationPalierPilierDeCompetence, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(281, RelationParcoursPeriodeNotation, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(282, RelationPartiesDeClasse, "verify/classes/VerificateurRelationPartiesDeClasse.h") \
    REEL(283, RelationPeriodeNotationClasse, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(284, RelationPeriodeNotationEleve, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(285, RelationPeriodeNotationService, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(286, RelationPersonnelRessource, "verify/professeurs/VerificateursRelationsRessources.h") \
    REEL(287, RelationProfAHE, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(288, RelationProfesseurDiscipline, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(289, RelationProfesseurEtablissementVS, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(290, RelationProfesseurGEPDisciplineGEP, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(291, RelationProfesseurIndemnite, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(292, RelationProfesseurPrevisionnel, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(293, RelationProfesseurProfesseurGEP, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(294, RelationProfessionSituation, "verify/stages/VerificateursReferencesStages.h") \
    REEL(295, RelationProfilAutorisationNaturePunitionSanction, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(296, RelationProfMatiere, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(297, RelationProfMetaMatiere, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(298, RelationProfNiveau, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(299, RelationProfPoleDisciplinaire, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(300, RelationProfsIncompatibles, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(301, RelationProgressionProfesseur, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(302, RelationProjetIndividuelEleveInfoMedicale, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(303, RelationQuestionQuestionnaireStage, "verify/stages/VerificateursReferencesStages.h") \
    REEL(304, RelationRegroupementPeriodePeriodeCalendrier, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(305, RelationRelationsMatiereMEF, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(306, RelationRemplacantMatiere, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(307, RelationRencontreMatiere, "verify/agenda/VerificateurRencontre.h") \
    REEL(308, RelationRencontreResponsable, "verify/agenda/VerificateurRencontre.h") \
    REEL(309, RelationRessourceEleve, "verify/eleves/VerificateurRelationRessourceEleve.h") \
    REEL(310, RelationRessourceGestionnaire, "verify/professeurs/VerificateursRelationsRessources.h") \
    REEL(311, RelationRessourceJourDemiPension, "verify/professeurs/VerificateursRelationsRessources.h") \
    REEL(312, RelationSalles, "verify/classes/VerificateurSalle.h") \
    REEL(313, RelationSanctionSanctionsPrecedentes, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(314, RelationServicePrevisionnelMatiereMEF, "verify/previsionnel/VerificateursServicesPrevisionnels.h") \
    REEL(315, RelationServicesPrevisionnels, "verify/previsionnel/VerificateursServicesPrevisionnels.h") \
    REEL(316, RelationSessionDeStageRessource, "verify/stages/VerificateursReferencesStages.h") \
    REEL(317, RelationSessionRencontreProfSalle, "verify/agenda/VerificateurRencontre.h") \
    REEL(318, RelationSimulationClassePrev, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(319, RelationSimulationMatiere, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(320, RelationSpecialiteEtablissement, "verify/stages/VerificateursReferencesStages.h") \
    REEL(321, RelationSpecialiteOption, "verify/stages/VerificateursReferencesStages.h") \
    REEL(322, RelationStageMaitreDeStage, "verify/stages/VerificateursReferencesStages.h") \
    REEL(323, RelationStagePeriodeNotation, "verify/stages/VerificateursReferencesStages.h") \
    REEL(324, RelationStageProfesseur, "verify/stages/VerificateursReferencesStages.h") \
    REEL(325, RelationStructureMatiereMEF, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(326, RelationStructureServiceClassePrev, "verify/previsionnel/VerificateursServicesPrevisionnels.h") \
    REEL(327, RelationSymptomeMedicalPassageInfirmerie, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(328, RelationTravailAFaireEleve, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(329, RelationViolationCours, "verify/professeurs/VerificateursRelationsRessources.h") \
    REEL(330, Rencontre, "verify/agenda/VerificateurRencontre.h") \
    REEL(331, ReponseQuestionnaireStage, "verify/stages/VerificateursReferencesStages.h") \
    REEL(332, ReportPunition, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(333, Responsable, "verify/familles/VerificateurResponsable.h") \
    REEL(334, ResponsableGEP, "verify/stages/VerificateursReferencesStages.h") \
    REEL(335, Retard, "verify/viescolaire/VerificateurRetard.h") \
    REEL(336, SaisiePrecision, "verify/cours/VerificateurSaisiePrecision.h") \
    REEL(337, Salle, "verify/classes/VerificateurSalle.h") \
    REEL(338, Sanction, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(339, SequenceHoraire, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(340, Service, "verify/notation/VerificateurService.h") \
    REEL(341, ServiceGEP, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(342, ServicePrevisionnel, "verify/previsionnel/VerificateursServicesPrevisionnels.h") \
    REEL(343, SessionConseil, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(344, SessionDeStage, "verify/stages/VerificateursReferencesStages.h") \
    REEL(345, SessionDeStageHistorique, "verify/stages/VerificateursReferencesStages.h") \
    REEL(346, SessionRencontre, "verify/agenda/VerificateurRencontre.h") \
    REEL(347, Simulation, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(348, SousFamille, "verify/professeurs/VerificateursRelationsRessources.h") \
    REEL(349, SousItem, "verify/stages/VerificateursReferencesStages.h") \
    REEL(350, SousMatiere, "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h") \
    REEL(351, Specialite, "verify/stages/VerificateursReferencesStages.h") \
    ATTENTE(352, Stage) \
    REEL(353, StatsUtilisateurInternet, "verify/viescolaire/VerificateursSanctions.h") \
    REEL(354, StructureAccueil, "verify/stages/VerificateursReferencesStages.h") \
    REEL(355, StructureClassePrev, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    REEL(356, StructurePRV, "verify/previsionnel/VerificateursStructuresPrevisionnelles.h") \
    ATTENTE(357, SuiviAbsenceRetard) \
    ATTENTE(358, SuiviStage) \
    REEL(359, TaxeApprentissage, "verify/etablissement/VerificateursTablesAnnexes.h") \
    REEL(360, TrajetSite, "verify/cours/VerificateursContraintes.h") \
    ATTENTE(361, TravailAFaire) \
    REEL(362, Ville, "verify/etablissement/VerificateursTablesAnnexes.h") \
    ATTENTE(363, Violation) \
    REEL(364, VisaCahierDeTexte, "verify/cahierdetextes/VerificateursCahierDeTexte.h") \
    ATTENTE(365, VisiteMedicale) \

// The entries of the common layer: the first ten.
constexpr int KNombreVerificateursCP = 10;
// clang-format on

// The school's checks added to four common verifiers once they are registered, by the
// school table the common verifier is filed under.
// clang-format off
#define TAV_LISTE_VERIFICATIONS_ECOLE_COMMUNES(REEL, ATTENTE) \
    REEL(1, LettreEnvoyee) \
    REEL(2, SMSEnvoye) \
    REEL(3, Entete) \
    REEL(4, FichierExterne)

// clang-format on
