#pragma once

// The patches of the school base, in registration (and running) order: position, routine,
// products, version window [min, max) (V() empty; VPROGRAMME the program's own format
// version), options, and the condition of registration. A REEL entry's routine is a member
// of TListePatcheursNetBaseDizudo, defined with the patches of its area; an ATTENTE entry is
// registered with its conditions and does nothing. Turning an entry real: ATTENTE becomes
// REEL, and the routine is defined.
// clang-format off
#define TAV_LISTE_PATCHS(REEL, ATTENTE) \
    REEL(1, SupprimerDoublonsServicesPrevisionnels, (PKV_DIZUDO, PKV_TAV), V(), VPROGRAMME, O(), TOUJOURS) \
    REEL(2, ViderDomaineAlternanceVide, (PKV_DIZUDO, PKV_TAV), V(), VPROGRAMME, O(), TOUJOURS) \
    REEL(3, SupprimerCoursFantomes, (PKV_DIZUDO, PKV_TAV), V(), V(), O(), TOUJOURS) \
    REEL(4, CorrigerSallesPreciseesPourGroupe, (PKV_DIZUDO, PKV_TAV), V(), V(), O(), TOUJOURS) \
    REEL(5, RenumeroterCoursEtRelations, (PKV_DIZUDO, PKV_TAV), V(), V(), O(), TOUJOURS) \
    REEL(6, CorrigerModeRepartitionCoursSimples, (PKV_DIZUDO, PKV_TAV), V(), V(), O(), TOUJOURS) \
    REEL(7, SupprimerCoursSubstitutsSansRessource, (PKV_DIZUDO, PKV_TAV), V(), V(), O(), TOUJOURS) \
    REEL(8, VerifierPresenceObligatoireDelegues, (PKV_DIZUDO, PKV_TAV), V(), V(25, 0, 0, 3), O(), TOUJOURS) \
    REEL(9, CorrigerVerrouJauneSurCoursPlace, (PKV_DIZUDO, PKV_TAV), V(), V(25, 0, 1, 3), O(), TOUJOURS) \
    REEL(10, VerifierDomaineDisponibiliteCours, (PKV_DIZUDO, PKV_TAV), V(), V(25, 0, 1, 5), O(), TOUJOURS) \
    REEL(11, MettreAJourAnnulationsPourFairePlace, (PKV_DIZUDO, PKV_TAV), V(), V(25, 0, 1, 5), O(), TOUJOURS) \
    REEL(12, VerifierCorrespondanceUniqueDivisionGEP, (PKV_DIZUDO, PKV_TAV), V(), V(25, 0, 1, 7), O(), TOUJOURS) \
    REEL(13, SupprimerAnnulationsCoursPeres, (PKV_DIZUDO), V(), V(25, 0, 1, 7), O(), TOUJOURS) \
    REEL(14, TronquerNomsPartitionsPredefinies, (PKV_DIZUDO, PKV_TAV), V(), V(26, 0, 0, 2), O(), TOUJOURS) \
    REEL(15, AffecterCouleurGroupesSelonComposantes, (PKV_DIZUDO, PKV_TAV), V(), V(26), O(), TOUJOURS) \
    REEL(16, VerifierDureesNonNulleCoursPrevisionnel, (PKV_DIZUDO), V(26, 0, 0, 0), V(26, 0, 1, 1), O(), TOUJOURS) \
    REEL(17, CorrigerDateEffetMinimum, (PKV_DIZUDO), V(), V(26, 0, 1, 1), O(), TOUJOURS) \
    REEL(18, ActiverMAJElevesImportSiecle, (PKV_DIZUDO), V(), V(26, 0, 1, 4), O(), TOUJOURS) \
    REEL(19, InitialiserMatierePrincipale, (PKV_DIZUDO, PKV_TAV), V(), V(27), O(), TOUJOURS) \
    REEL(20, SupprimerMatiereCoEnseignement, (PKV_DIZUDO), V(), V(26, 0, 1, 6), O(), TOUJOURS) \
    REEL(21, PatchSansEffet, (PKV_DIZUDO), V(), V(26, 0, 1, 6), O(), TOUJOURS) \
    REEL(22, NettoyerRelationsPrevisionnellesEleves, (PKV_DIZUDO), V(), V(26, 0, 1, 8), O(), TOUJOURS) \
    REEL(23, VerifierContinuiter, (PKV_DIZUDO), V(), V(27), O(), TOUJOURS) \
    REEL(24, VerifierPlacesIndisponibilitesConseil, (PKV_DIZUDO), V(), V(27, 0, 1, 1), O(), TOUJOURS) \
    REEL(25, VerifierCodeEtLibelleMatiereSansTrim, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(26, VerifierDomaineDAnnulation, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(27, CorrigerRessourcesSeancesHorsPere, (PKV_DIZUDO), V(2017, 0, 0, 0), V(2017, 0, 1, 2), O(), TOUJOURS) \
    REEL(28, VerifierDoublonsCorrespondanceProfesseurs, (PKV_DIZUDO), V(), V(2017, 0, 2, 2), O(), TOUJOURS) \
    REEL(29, CorrigerMetaMatieresAffecteesAuxMatieres, (PKV_DIZUDO, PKV_TAV, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(30, SupprimerEtablissementsInutilises, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(31, NettoyageRelationsElevePilierObsoletes, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(32, ActiverNiveauDAcquisitionNonEvalue, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(33, SupprimerCahiersDeTexteSansCours, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(34, NettoyerLesRelationsOrientationEtablissement, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(35, NettoyerLesRelationsMatiereEleve, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(36, NettoyerLesRelationsEtablissementLV1, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(37, VerifierPeriodeNotationActive, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(38, VerifierLesReferencementsDesAuthentifiants, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(), TOUJOURS) \
    REEL(39, VerifierRelationDevoirServiceDeDevoir, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(40, RenumeroterOrdreMetaMatieres, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(41, CorrigerProfesseursPrincipaux, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(42, CorrigerMaquettesDesClasses, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(43, CorrigerBlancsDesEleves, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase, OAP_DebugSeulement), TOUJOURS) \
    REEL(44, AffecterInfosBrevet, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(45, CorrigerRelationsRessourceEleveClasse, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(46, CorrigerRelationsRessourceElevePartie, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(47, CorrigerRelationsRessourceEleveGroupe, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(48, VerifierPartiesGenereesPourDv, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(49, VerifierGenreNotationCalculee, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(50, NettoyerReponsesActualites, (PKV_DIZUDO, PKV_TAV, PKV_DORVANE), V(), V(), O(), TOUJOURS) \
    REEL(51, VerifierPresenceJournaliereEleveDansPlusieursClasses, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(52, VerifierRelationPeriodeNotationService, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(53, VerifierServicesPartiesDeServiceEnGroupe, (PKV_DIZUDO, PKV_DORVANE), V(), V(2017, 0, 2, 4), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(54, VerifierServicePereDeService, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(55, VerifierSousMatiereDeSousService, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(56, VerifierClasseDeServicePartie, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(57, VerifierProfesseurDeService, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_DebugSeulement), TOUJOURS) \
    REEL(58, VerifierRelationProfMetaMatiere, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(59, VerifierServiceDeDevoir, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(60, CorrigerPonderationsSansValeur, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(61, CorrigerMaillageRelationsPeriodeNotationClasses, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(62, VerifierCoeherenceServiceDeRelation, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(63, DeclorePeriodeAnnuelleOuIncompatiblesAvecClasseSiCloturee, (PKV_DIZUDO, PKV_DORVANE), V(), V(27, 0, 2, 5), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(64, RectifierLesDatesDeClotureDesClasses, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(65, RectifierLesDatesDePublicationDesClasses, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(66, CorrigerRelationsPeriodeNotationClasse, (PKV_DIZUDO, PKV_DORVANE), V(), V(25, 0, 0, 2), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(67, VerifierRelationRessourceEleveDansAnneeScolaire, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(68, VerifierBornesDeRelationRessourceEleve, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(69, VerifierAucuneRelationRessourceAvecRessourceBidon, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(70, VerifierAuthentifiantsDesResponsables, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(), TOUJOURS) \
    REEL(71, VerifierTravauxAFaireHorsAnnee, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(72, VerifierChevauchementAbsence, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase, OAP_DebugSeulement), TOUJOURS) \
    REEL(73, ReinitialiserDJBulletinsAbsencesMotifDispense, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(74, CorrigerRelationsSpecialiteOption, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(75, CorrigerSuivisAbsencesRetard, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(76, CorrigerExistenceProgrammationDePunition, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(77, VerifierExistenceRelationElevePilierDesElevesDesClasses, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(78, VerifierSuperpositionsAbsencesRessource, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(79, CorrigerGenresConnexionAuthentifiants, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(), TOUJOURS) \
    REEL(80, VerifierIndicatifTelephonePortable, (PKV_DIZUDO, PKV_DORVANE), V(), V(27, 0, 0, 0), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(81, CorrigerDureesPunitions, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(82, CorrigerLibelleSousItemBO2011_82, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(), TOUJOURS) \
    REEL(83, CorrigerCorrespondancesLivretScolaireServices, (PKV_DIZUDO), V(), V(26, 0, 1, 9), O(), TOUJOURS) \
    REEL(84, CorrigerDureeSequenceNulle, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(85, VerifierGenreFichierExterneAssocieAuDocumentJoint, (PKV_DIZUDO), V(), V(26, 0, 1, 0), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(86, CorrigerFichiersExternes, (PKV_DIZUDO, PKV_DORVANE), V(), V(25, 0, 1, 1), O(), TOUJOURS) \
    REEL(87, InitialiserAutorisationsProfesseurs, (PKV_DIZUDO), V(25, 0, 0, 0), V(25, 0, 1, 1), O(), TOUJOURS) \
    REEL(88, CorrigerCoordinateursPolesDisciplinaires, (PKV_DIZUDO), V(25, 0, 0, 0), V(25, 0, 1, 1), O(), TOUJOURS) \
    REEL(89, CorrigerFichiersDesLettresEnvoyees, (PKV_DIZUDO), V(), V(25, 0, 1, 1), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(90, SupprimerInfosLivretScolaireElevesSansClasse, (PKV_DIZUDO), V(), V(25, 0, 1, 2), O(), TOUJOURS) \
    REEL(91, CorrigerHistoriques, (PKV_DIZUDO, PKV_DORVANE), V(), V(), O(OAP_SurConversionBase, OAP_DebugSeulement), TOUJOURS) \
    REEL(92, VerifierConseilDeCours, (PKV_DIZUDO), V(), V(25, 0, 1, 2), O(), TOUJOURS) \
    REEL(93, VerifierReferenceIndividu, (PKV_DIZUDO, PKV_DORVANE), V(), V(25, 0, 1, 2), O(), TOUJOURS) \
    REEL(94, CorrigerCodeBCNHistoireGeographie, (PKV_DIZUDO, PKV_DORVANE), V(), V(25, 0, 1, 3), O(), TOUJOURS) \
    REEL(95, CorrigerEnseignementsLivretScolaire, (PKV_DIZUDO), V(), V(25, 0, 1, 7), O(), TOUJOURS) \
    REEL(96, CorrigerMetaMatieresLivretScolaire, (PKV_DIZUDO), V(), V(27, 0, 2, 8), O(), TOUJOURS) \
    REEL(97, VerifierDateValidationDesCompetences, (PKV_DIZUDO), V(), V(2017, 0, 2, 5), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(98, RecalculerMoyennesDevoirsEtProfMetaMatieres, (PKV_DIZUDO, PKV_DORVANE), V(), V(26, 0, 0, 0), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(99, CorrigerProtagonistesIncidents, (PKV_DIZUDO, PKV_DORVANE), V(), V(26, 0, 0, 0), O(), TOUJOURS) \
    REEL(100, VerifierConcordanceLibelleAnnee, (PKV_DIZUDO, PKV_DORVANE), V(), V(2017, 0, 2, 4), O(), TOUJOURS) \
    REEL(101, ConvertirDepartementsEnProvinces, (PKV_DIZUDO), V(), V(26), O(), BASE_ITALIE) \
    REEL(102, RenommerMentionsAvertissement, (PKV_DIZUDO), V(), V(26, 0, 1, 1), O(), BASE_HORS_ITALIE) \
    REEL(103, VerifierGenreFichierExterneAssocieAuDocJointEtablissement, (PKV_DIZUDO), V(), V(26, 0, 1, 1), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(104, DesactiverAutorisationsPunitionsProfesseurs, (PKV_DIZUDO), V(), V(26, 0, 1, 4), O(), TOUJOURS) \
    REEL(105, AffecterNaturesPunitionSanctionAuxProfils, (PKV_DIZUDO, PKV_DORVANE), V(), V(27, 0, 0, 0), O(), TOUJOURS) \
    REEL(106, CorrigerNomsFichiersDocJointEtablissement, (PKV_DIZUDO, PKV_DORVANE), V(), V(27, 0, 0, 0), O(), TOUJOURS) \
    REEL(107, CorrigerCyclesOrientations, (PKV_DIZUDO), V(), V(26, 0, 1, 9), O(), TOUJOURS) \
    REEL(108, CorrigerLibellesLongsEnseignementMoralEtCivique, (PKV_DIZUDO), V(), V(26, 0, 1, 9), O(), TOUJOURS) \
    REEL(109, CorrigerCorrespondancesLivretScolaireMetaMatieres, (PKV_DIZUDO), V(), V(26, 0, 1, 10), O(), TOUJOURS) \
    REEL(110, SupprimerEvenementsConseilDeClasse, (PKV_DIZUDO), V(), V(27, 0, 0, 0), O(), TOUJOURS) \
    REEL(111, SupprimerAppreciationsVides, (PKV_DIZUDO), V(), V(27, 0, 0, 0), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(112, SupprimerParcoursEducatifsDeClasse, (PKV_DIZUDO), V(), V(2017, 0, 1, 2), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(113, CorrigerFilieres, (PKV_DIZUDO), V(), V(27, 0, 0, 0), O(), TOUJOURS) \
    REEL(114, CorrigerExamensClassesEtEleves, (PKV_DIZUDO), V(), V(27, 0, 0, 0), O(), TOUJOURS) \
    REEL(115, SynchroniserValiderPalierAutorisationsProfesseurs, (PKV_DIZUDO), V(27, 0, 0, 0), V(27, 0, 1, 1), O(), TOUJOURS) \
    REEL(116, ActiverElementsTravaillesMaquettesBulletins, (PKV_DIZUDO), V(27, 0, 0, 0), V(27, 0, 1, 2), O(), TOUJOURS) \
    REEL(117, CorrigerAutorisationsPersonnels, (PKV_DIZUDO), V(), V(27, 0, 2, 1), O(), TOUJOURS) \
    REEL(118, CorrigerMatieresAPMetaMatiereInvalide, (PKV_DIZUDO), V(), V(27, 0, 2, 3), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(119, MettreAJourCoefficientsNAN, (PKV_DIZUDO), V(27, 0, 0, 0), V(27, 0, 2, 6), O(), TOUJOURS) \
    REEL(120, CorrigerOrdreDesCompetences, (PKV_DIZUDO), V(27, 0, 0, 0), V(27, 0, 2, 4), O(), TOUJOURS) \
    REEL(121, CorrigerLibellesElementsProgramme, (PKV_DIZUDO), V(), V(27, 0, 2, 4), O(), TOUJOURS) \
    REEL(122, TronquerDatesReportsPunition, (PKV_DIZUDO), V(), V(27, 0, 2, 4), O(), TOUJOURS) \
    REEL(123, CorrigerLibellesDesCompetences, (PKV_DIZUDO), V(27, 0, 0, 0), V(27, 0, 2, 5), O(), TOUJOURS) \
    REEL(124, CopierAcademieDansCodeSIDISede, (PKV_DIZUDO, PKV_TAV, PKV_DORVANE), V(27), V(27, 99, 99, 99), O(), BASE_ITALIE) \
    REEL(125, ViderNotesNullesEpreuvesBrevet, (PKV_DIZUDO), V(), V(27, 0, 2, 6), O(), TOUJOURS) \
    REEL(126, VerifierCalendrierPreferentielDeClasse, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(127, AlignerPeriodeQuinzaineDesCoursFils, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(128, VerifierSaisiesSansProfPrimaire, (PKV_DIZUDO, PKV_TAV, PKV_DORVANE), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(129, CorrigerPiliersDesMetaMatieres, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), PROGRAMME_FRANCE) \
    REEL(130, CorrigerPaliersDesNiveaux, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(131, CorrigerDatesAgenda, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(132, CorrigerBaremesNulsDesDevoirs, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(133, CorrigerAvisChefDEtablissement, (PKV_DIZUDO), V(), V(27, 0, 2, 8), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(134, CorrigerCorrespondancesLivretScolaireParService, (PKV_DIZUDO), V(), V(27, 0, 2, 8), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(135, VerifierDossierProgressionRacineOrdreNonAssigne, (PKV_DIZUDO), V(), V(2017, 0, 1, 0), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(136, InitialiserHeuresLimitesAbsencesRepas, (PKV_DIZUDO), V(), V(2017, 0, 1, 1), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(137, CorrigerProfilProfesseurDocumentaliste, (PKV_DIZUDO), V(), V(2017, 0, 1, 1), O(), TOUJOURS) \
    REEL(138, CompleterAutorisationsProfesseurs, (PKV_DIZUDO), V(), V(2017, 0, 1, 1), O(), TOUJOURS) \
    REEL(139, SupprimerRessourcesHistoriquesNonReferencees, (PKV_DIZUDO), V(), V(2017, 0, 1, 2), O(), TOUJOURS) \
    REEL(140, CorrigerHoraireFermetureEtablissement, (PKV_DIZUDO), V(), V(2017, 0, 2, 0), O(), TOUJOURS) \
    REEL(141, CorrigerLiensSoclesGrillesParMatiere, (PKV_DIZUDO), V(), V(2017, 0, 2, 1), O(), TOUJOURS) \
    REEL(142, CorrigerReperesHistoireGeographie, (PKV_DIZUDO), V(), V(2017, 0, 2, 2), O(), TOUJOURS) \
    REEL(143, VerifierDatesEtPlacesAbsencesEtAnnulations, (PKV_DIZUDO), V(2017, 0, 0, 0), V(2017, 0, 2, 2), O(), TOUJOURS) \
    REEL(144, CorrecteurHorairesStageEnDateTime, (PKV_DIZUDO), V(), V(2017, 0, 2, 3), O(OAP_SurConversionBase), TOUJOURS) \
    REEL(145, VerifierValiditeStatutMotifDeMotifAbsence, (PKV_DIZUDO), V(), V(2017, 0, 2, 3), O(), TOUJOURS) \
    REEL(146, VerifierPresenceDetachementsCDTsOrphelins, (PKV_DIZUDO), V(), V(2017, 0, 2, 3), O(), TOUJOURS) \
    REEL(147, ConvertirAvisReligionEnAnnotations, (PKV_DIZUDO), V(), V(2017, 0, 0, 0), O(), TOUJOURS) \
    REEL(148, CorrigerBulletins, (PKV_DIZUDO), V(), V(2017, 0, 2, 5), O(), TOUJOURS) \
    REEL(149, CorrigerInfosBrevetEleves, (PKV_DIZUDO), V(), V(2017, 0, 2, 7), O(), TOUJOURS) \
    REEL(150, RetirerLVEMetaMatiereDNLSections, (PKV_DIZUDO), V(), V(2017, 0, 2, 8), O(), TOUJOURS) \
    REEL(151, MarquerLV3LV4CommeLVE, (PKV_DIZUDO), V(), V(2017, 0, 2, 9), O(), TOUJOURS)

// clang-format on
