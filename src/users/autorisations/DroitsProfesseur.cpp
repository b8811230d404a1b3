/*
 * Ties each right in a table of teacher permissions to the bytes or bits that store it, then reads
 * and writes it there. Building TArbreDroitsProfesseur turns each row's text into one
 * TAccesValeurDroit per genre: field offsets for D, V and I, set elements or a count number for T.
 * Lire and Ecrire work from these resolved accesses and parse no text. A row that cannot be
 * resolved throws during construction, so the later raw reads and writes need not check offsets or
 * types. Instance builds the shared tree on its first call, so a bad row surfaces there.
 */
#include "users/autorisations/DroitsProfesseur.h"

#include <QStringList>

#include <cstddef>

namespace {

// One bit per genre, joined with "|" in the Genres column of the table. A bit is a promise that
// the constructor checks: gD and gI need a path in ChampDI, gV one in ChampV, gT a rule in Tav,
// and a row that sets the bit without the text is refused. The reverse is not checked: a text
// whose genre bit is missing is simply not read.
constexpr TypeGenresProfDroitAutorisation gD = GenreEnBit(GPDA_Dorvane);
constexpr TypeGenresProfDroitAutorisation gV = GenreEnBit(GPDA_Velmar);
constexpr TypeGenresProfDroitAutorisation gI = GenreEnBit(GPDA_Internet);
constexpr TypeGenresProfDroitAutorisation gT = GenreEnBit(GPDA_Tav);

// Field paths are those of the D block (the I block has the same record) or of the V block;
// "!" negates, "&" joins fields that must all be set, "|" fields one of which must be.
// Tav rules: A n / B n, A{..} every element, A?{..} one of them, !B n absent,
// B={203}/{202,203} the second element without the first, N1 / N2 a count.
// clang-format off
const TDefinitionDroitProf DefinitionsArbre[] = {
    // GPDC_Generalites: "Généralités"
    {PDA_ImportFichierNote, GPDC_Generalites, PDA_Nul, 1, u"Importer son fichier de notes", nullptr, false, gD, "ImportVelmar", "", ""},
    {PDA_ModifierFicheProf, GPDC_Generalites, PDA_Nul, 1, u"Modifier ses informations personnelles (identité)", nullptr, false, gD|gI|gT, "ModifierFicheProf", "", "A44"},
    {PDA_AutoriserAccesIdentConnexion, GPDC_Generalites, PDA_Nul, 1, u"Modifier son identifiant de connexion et son mot de passe", nullptr, false, gD|gI|gT, "AccesIdentifiantConnexion", "", "B{134,137}"},
    {PDA_AccesModeConseilDeClasse, GPDC_Generalites, PDA_Nul, 1, u"Accéder au mode conseil de classe", nullptr, true, gD|gV, "AutProfPrincipal.AccesModeConseilDeClasse", "AutProfPrincipal.AccesModeConseilDeClasse", ""},
    {PDA_AutoriserEnvoieMailEtablissement, GPDC_Generalites, PDA_Nul, 1, u"Envoyer des e-mails à l'établissement (Définis dans Communication > DORVANE.net > Paramètres communs)", nullptr, false, gI, "AutoriserEnvoieMailEtablissement", "", ""},
    {PDA_AutoriserTelechargementClientDv, GPDC_Generalites, PDA_Nul, 1, u"Télécharger le client DORVANE", nullptr, false, gI, "AutoriserTelechargementClient", "", ""},
    {PDA_ActiverIManuelDivera, GPDC_Generalites, PDA_Nul, 1, u"Activer les i-Manuels Divera", nullptr, false, gI, "ActivationIManuelDivera", "", ""},
    // GPDC_Eleves: "Élèves"
    {PDA_AccesTousEleves, GPDC_Eleves, PDA_Nul, 1, u"Voir tous les élèves de l'établissement", nullptr, false, gD|gI, "AccesATousLesEleves", "", ""},
    {PDA_AccesFichesEleves, GPDC_Eleves, PDA_Nul, 1, u"Voir l'identité élève", nullptr, false, gD|gI|gT, "AccesFicheEleve", "", "A156"},
    {PDA_AccesLoginEleve, GPDC_Eleves, PDA_AccesFichesEleves, 2, u"Afficher les identifiants et mots de passe des élèves", nullptr, false, gD|gT, "AutNet.AccesLoginEleve", "", "A173"},
    {PDA_AccesFicheResponsables, GPDC_Eleves, PDA_Nul, 1, u"Voir les fiches des responsables", nullptr, false, gD|gI|gT, "AccesFicheResponsables", "", "A157"},
    {PDA_SaisirParcours, GPDC_Eleves, PDA_Nul, 1, u"Saisir les parcours éducatifs", nullptr, false, gD|gI, "ModifierParcours", "", ""},
    {PDA_AccesStages, GPDC_Eleves, PDA_Nul, 1, u"Fiche de stage", nullptr, false, gD, "AccesStage", "", ""},
    {PDA_AccesDossierDirIzirorar, GPDC_Eleves, PDA_Nul, 1, u"Dossiers de la vie scolaire", nullptr, false, gD|gI, "AutDossierDirIzirorar.AccesDossierDirIzirorar", "", ""},
    {PDA_CreerDossierDirIzirorar, GPDC_Eleves, PDA_AccesDossierDirIzirorar, 2, u"Créer des dossiers", nullptr, false, gD|gI, "AutDossierDirIzirorar.CreerDossierDirIzirorar", "", ""},
    {PDA_PublierDossierDirIzirorar, GPDC_Eleves, PDA_AccesDossierDirIzirorar, 2, u"Publier sur l'Espace parents", nullptr, false, gD|gI, "AutDossierDirIzirorar.SaisiePublicationDossierDirIzirorar", "", ""},
    {PDA_ModifierDossierDirIzirorar, GPDC_Eleves, PDA_AccesDossierDirIzirorar, 2, u"Modifier les dossiers créés par la vie scolaire ou d'autres enseignants", nullptr, false, gD|gI, "AutDossierDirIzirorar.ModifierDossierDirIzirorar", "", ""},
    {PDA_CreerMotifDossierDirIzirorar, GPDC_Eleves, PDA_AccesDossierDirIzirorar, 2, u"Créer de nouveaux motifs", nullptr, false, gD|gI, "AutDossierDirIzirorar.CreerMotifDossierDirIzirorar", "", ""},
    {PDA_SaisirMemosEleves, GPDC_Eleves, PDA_AccesDossierDirIzirorar, 2, u"Saisir les mémos de vie scolaire ou de valorisation de l'élève", nullptr, false, gD|gI, "SaisieDesMemosEleves", "", ""},
    {PDA_AccesFichesInfirmerie, GPDC_Eleves, PDA_Nul, 1, u"Fiche santé", nullptr, false, gD, "AccesFicheInfirmerie", "", ""},
    {PDA_AffecterAuxParties, GPDC_Eleves, PDA_Nul, 1, u"Affecter aux groupes / parties", nullptr, false, gD|gI|gT, "GestionGAEVAutorisee|GestionNonGAEVAutorisee", "", "B?{202,203}"},
    {PDA_GestionGAEVAutoriseUniquement, GPDC_Eleves, PDA_AffecterAuxParties, 2, u"Accompagnement personnalisé uniquement", nullptr, false, gD|gI|gT, "GestionGAEVAutorisee&!GestionNonGAEVAutorisee", "", "B={203}/{202,203}"},
    // GPDC_ServicesEtNotation: "Services et Notations"
    {PDA_CreerSsServices, GPDC_ServicesEtNotation, PDA_Nul, 1, u"Créer des sous-services", nullptr, false, gD|gV|gI, "CreationSousService", "CreationSousService", ""},
    {PDA_AccesServicesAutreProf, GPDC_ServicesEtNotation, PDA_Nul, 1, u"Voir les services des autres professeurs", nullptr, false, gD|gI, "AccesServiceAutreProfs", "", ""},
    {PDA_MasquerAppreciations, GPDC_ServicesEtNotation, PDA_AccesServicesAutreProf, 2, u"Afficher leurs appréciations", nullptr, false, gD, "!MasquerAppreciation", "", ""},
    {PDA_ModifierCoefGeneral, GPDC_ServicesEtNotation, PDA_Nul, 1, u"Modifier le coefficient général de ses services", nullptr, false, gD|gI, "ModifCoefGeneral", "", ""},
    {PDA_SaisieNotesEtDevoirs, GPDC_ServicesEtNotation, PDA_Nul, 1, u"Saisir les devoirs et les notes dans ses services", nullptr, false, gD|gI, "AccesNotesEtDevoirs", "", ""},
    {PDA_ModifParametreService, GPDC_ServicesEtNotation, PDA_Nul, 1, u"Modifier les arrondis, pondérations et bonus de ses services", nullptr, false, gD|gI, "ModifierFicheService", "", ""},
    {PDA_ModifDevoirsAutresProfs, GPDC_ServicesEtNotation, PDA_Nul, 1, u"Modifier les devoirs des autres professeurs", nullptr, true, gD|gI, "AutProfPrincipal.ModifDevoirsAutresProfs", "", ""},
    // GPDC_Competences: "Compétences"
    {PDA_CreerModifierGrillesDomaine, GPDC_Competences, PDA_Nul, 1, u"Créer ou modifier les grilles par domaine", nullptr, false, gD|gI, "AutCompetence.CreerModifierGrillesDomaine", "", ""},
    {PDA_ModifierGrillesDomaineSocleCommun, GPDC_Competences, PDA_CreerModifierGrillesDomaine, 2, u"Personnaliser les grilles du socle commun", nullptr, false, gD|gI, "AutCompetence.ModifierGrillesDomaineSocleCommun", "", ""},
    {PDA_CreerModifierGrillesMatiere, GPDC_Competences, PDA_Nul, 1, u"Créer ou modifier les grilles par matière", nullptr, false, gD|gI, "AutCompetence.CreerModifierGrillesMatiere", "", ""},
    {PDA_SaisirEvaluationGRillesDomaine, GPDC_Competences, PDA_Nul, 1, u"Saisir des évaluations à partir des grilles par domaine", nullptr, false, gD|gI, "AutCompetence.SaisirEvaluationsGrillesDomaine", "", ""},
    {PDA_SaisirEvaluationGRillesMatiere, GPDC_Competences, PDA_Nul, 1, u"Saisir des évaluations à partir des grilles par matière", nullptr, false, gD|gI, "AutCompetence.SaisirEvaluationsGrillesMatiere", "", ""},
    {PDA_ValiderCompetence, GPDC_Competences, PDA_Nul, 1, u"Saisir les niveaux de maîtrise des domaines", nullptr, false, gD|gI, "AutCompetence.ValiderCompetences", "", ""},
    {PDA_AccesBulletinCompetence, GPDC_Competences, PDA_Nul, 1, u"Accéder aux bilans périodiques", nullptr, false, gD|gI, "AutCompetence.AccesBulletinCompetence", "", ""},
    {PDA_AccesRecapitulatif, GPDC_Competences, PDA_Nul, 1, u"Accéder aux bilans de cycle", nullptr, false, gD|gI, "AutCompetence.AccesRecapitulatif", "", ""},
    {PDA_ValiderPalier, GPDC_Competences, PDA_AccesRecapitulatif, 2, u"Saisir la synthèse des acquis scolaires", nullptr, false, gD|gI, "AutCompetence.ValiderPalier", "", ""},
    {PDA_AccesReleves, GPDC_Competences, PDA_Nul, 1, u"Accéder aux bilans par domaine", nullptr, false, gD|gI, "AutCompetence.AccesReleves", "", ""},
    {PDA_ValiderItems, GPDC_Competences, PDA_AccesReleves, 2, u"Saisir les niveaux de maîtrise des compétences", nullptr, false, gD|gI, "AutCompetence.ValiderItems", "", ""},
    // GPDC_ReleveDeNotes_Bulletins: "Relevés de notes / bulletins / fiches brevet / livrets scolaires"
    {PDA_AccesRelevesNoteBulletin, GPDC_ReleveDeNotes_Bulletins, PDA_Nul, 1, u"Voir", nullptr, false, gD|gI, "AccesToutBulletin", "", ""},
    {PDA_ModifMaquetteReleve, GPDC_ReleveDeNotes_Bulletins, PDA_Nul, 1, u"Modifier la maquette du relevé", nullptr, true, gD, "AutProfPrincipal.ModifierMaquetteReleve", "", ""},
    {PDA_ImprimBulletin, GPDC_ReleveDeNotes_Bulletins, PDA_Nul, 1, u"Imprimer", nullptr, true, gD|gV, "AutProfPrincipal.ImpressionBulletin", "AutProfPrincipal.ImpressionBulletin", ""},
    // GPDC_Appreciations: "Appréciations"
    {PDA_SaisiApprGene, GPDC_Appreciations, PDA_Nul, 1, u"Saisir les appréciations générales", nullptr, true, gD|gV|gI, "AutProfPrincipal.SaisieAppGenerale", "AutProfPrincipal.SaisieAppGenerale", ""},
    {PDA_ModifApprAutreProf, GPDC_Appreciations, PDA_Nul, 1, u"Modifier les appréciations des autres professeurs", nullptr, true, gD|gV|gI, "AutProfPrincipal.ModifAppAutresProfs", "AutProfPrincipal.ModifAppAutresProfs", ""},
    {PDA_AccesAssistantSaisie, GPDC_Appreciations, PDA_Nul, 1, u"Utiliser l'assistant de saisie", nullptr, false, gD|gV|gI, "AccesAssistantSaisie", "AccesAssistantSaisie", ""},
    {PDA_AccesCorrecteurOrtho, GPDC_Appreciations, PDA_Nul, 1, u"Utiliser le correcteur orthographique", nullptr, false, gD|gV, "AccesCorrecteurOrthographique", "AccesCorrecteurOrthographique", ""},
    // GPDC_ResultatsOrientations: "Résultats / Orientations"
    {PDA_AccesSuiviPluri, GPDC_ResultatsOrientations, PDA_Nul, 1, u"Voir le suivi pluriannuel", nullptr, false, gD|gV|gI, "AccesHistorique", "AccesHistorique", ""},
    {PDA_AccesSimulation, GPDC_ResultatsOrientations, PDA_Nul, 1, u"Voir les simulations", nullptr, false, gD, "AccesSimulation", "", ""},
    {PDA_AccesOrientations, GPDC_ResultatsOrientations, PDA_Nul, 1, u"Voir les orientations", nullptr, false, gD|gV|gI, "AccesOrientation", "AccesOrientation", ""},
    {PDA_SaisiOrientation, GPDC_ResultatsOrientations, PDA_AccesOrientations, 2, u"Saisir les orientations", nullptr, true, gD|gV|gI, "AutProfPrincipal.SaisieOrientation", "AutProfPrincipal.SaisieOrientation", ""},
    // GPDC_AbsencesEtRetards: "Absentéisme"
    {PDA_AccesAbsencesRetards, GPDC_AbsencesEtRetards, PDA_Nul, 1, u"Voir les absences et retards sur l'année complète", nullptr, false, gD|gI, "AutAbsence.AccederToutesAbsences", "", ""},
    {PDA_AccesAbsRetCycleEnCours, GPDC_AbsencesEtRetards, PDA_Nul, 1, u"Voir les absences et retards de la semaine en cours", u"Voir les absences et retards du cycle en cours", false, gD|gI, "AutAbsence.AccederAbsencesCycleEnCours", "", ""},
    {PDA_NbCycleAvt, GPDC_AbsencesEtRetards, PDA_AccesAbsRetCycleEnCours, 2, u"Nombre de semaines avant :", u"Nombre de cycles avant :", false, gD|gI, "AutAbsence.NbCyclesAvant", "", ""},
    {PDA_NbCycleApres, GPDC_AbsencesEtRetards, PDA_AccesAbsRetCycleEnCours, 2, u"Nombre de semaines après :", u"Nombre de cycles après :", false, gD|gI, "AutAbsence.NbCyclesApres", "", ""},
    {PDA_SaisieDemiPension, GPDC_AbsencesEtRetards, PDA_Nul, 1, u"Saisir les absences à la demi-pension", nullptr, false, gD, "AutAbsence.SaisieAbsenceDemiPension", "", ""},
    {PDA_AccesStat, GPDC_AbsencesEtRetards, PDA_Nul, 1, u"Voir les statistiques par classe", nullptr, false, gD, "AutAbsence.AccederStatistiqueParClasse", "", ""},
    {PDA_AccesDispense, GPDC_AbsencesEtRetards, PDA_Nul, 1, u"Voir les dispenses", nullptr, false, gD, "AutAbsence.AccederDispense", "", ""},
    {PDA_SaisirDispense, GPDC_AbsencesEtRetards, PDA_AccesDispense, 2, u"Autoriser la saisie", nullptr, false, gD, "AutAbsence.SaisieDispense", "", ""},
    {PDA_ReglerAdministrativementAbs, GPDC_AbsencesEtRetards, PDA_Nul, 1, u"Régler administrativement les absences", nullptr, false, gD, "AutFeuilleAppel.ReglerAbsenceAdministrativement", "", ""},
    // GPDC_FeuillesDAppel: "Feuille d'appel"
    {PDA_AfficherAppelPlusVS, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Appel et suivi", nullptr, false, gD|gI, "AutFeuilleAppel.AfficherSaisieAppelEtVS", "", ""},
    {PDA_SaisirAppelAbsence, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Saisir des absences", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieAppelAbsence", "", ""},
    {PDA_SaisirAppelRepasAPreparer, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Inscrire/Désinscrire un élève aux repas", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieAppelRepasAPreparer", "", ""},
    {PDA_SaisirAppelDispense, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Saisir des dispenses", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieAppelDispense", "", ""},
    {PDA_AccederAuxEvenementsDesAutresCours, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Accéder aux suivis des autres cours", nullptr, false, gD|gI, "AutFeuilleAppel.AccederAuxEvenementsAutresCours", "", ""},
    {PDA_SaisirObservations, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Choisir ses rubriques", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieObservation", "", ""},
    {PDA_SaisirObservationsAuxParents, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Saisir des observations aux parents", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieObservationAuxParents", "", ""},
    {PDA_SaisirEncouragements, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Saisir des encouragements", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieEncouragement", "", ""},
    {PDA_AccesDefautCDC, GPDC_FeuillesDAppel, PDA_AfficherAppelPlusVS, 2, u"Consulter les défauts de carnet", nullptr, false, gD|gI, "AutFeuilleAppel.AccesDefautCDC", "", ""},
    {PDA_SaisirDefautCDC, GPDC_FeuillesDAppel, PDA_AccesDefautCDC, 3, u"Saisir des défauts de carnet", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieDefautCDC", "", ""},
    {PDA_AfficherAncienAppel, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Appel", nullptr, false, gD|gI, "AutFeuilleAppel.AfficherSaisieAncienAppel", "", ""},
    {PDA_LimiterSaisieAbsSurSesCours, GPDC_FeuillesDAppel, PDA_AfficherAncienAppel, 2, u"Limiter la saisie à ses cours", nullptr, false, gD|gI, "AutFeuilleAppel.LimiterSaisieSurSesCours", "", ""},
    {PDA_SaisieSimplifieeAncienAppel, GPDC_FeuillesDAppel, PDA_LimiterSaisieAbsSurSesCours, 3, u"Saisir à partir des boîtes à cocher uniquement", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieSimplifieeAncienAppel", "", ""},
    {PDA_SaisieAbsOuverte, GPDC_FeuillesDAppel, PDA_AfficherAncienAppel, 2, u"Autoriser la saisie des absences ouvertes", nullptr, false, gD|gI, "AutAbsence.SaisieAbsenceOuverte", "", ""},
    {PDA_SaisirAppelRetard, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Saisir des retards", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieAppelRetard", "", ""},
    {PDA_SaisieExclusions, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Saisir des exclusions de cours", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieExclusion", "", ""},
    {PDA_SaisiePunitionsAutre, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Saisir des punitions", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieAutrePunition", "", ""},
    {PDA_SaisieProgrammationPunition, GPDC_FeuillesDAppel, PDA_SaisiePunitionsAutre, 2, u"Programmer les punitions", nullptr, false, gD, "AutFeuilleAppel.SaisieProgrammationPunition", "", ""},
    {PDA_SaisirPassagesInfirmerie, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Saisir des passages à l'infirmerie", nullptr, false, gD|gI, "AutFeuilleAppel.SaisiePassageInfirmerie", "", ""},
    {PDA_SaisieModifDeRetard, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Autoriser la saisie du motif de retard", nullptr, false, gD|gI, "AutFeuilleAppel.AutoriserSaisieDuMotifDeRetard", "", ""},
    {PDA_NbJoursAvant, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Accéder aux feuilles d'appel des jours précédents", nullptr, false, gD|gI, "AutFeuilleAppel.SaisieNbJoursAvant", "", ""},
    {PDA_VerrouillageAppel, GPDC_FeuillesDAppel, PDA_Nul, 1, u"Interdire la saisie des absences et retards après la fin du cours (délai de 15 min accepté)", nullptr, false, gD|gI, "AutFeuilleAppel.VerrouillageAppel", "", ""},
    // GPDC_PunitionsSanctions: "Punitions et sanctions"
    {PDA_AccesPunitions, GPDC_PunitionsSanctions, PDA_Nul, 1, u"Accéder aux punitions", nullptr, false, gD|gI, "AutPunition.AccesPunitions", "", ""},
    {PDA_SaisiPunitions, GPDC_PunitionsSanctions, PDA_AccesPunitions, 3, u"Saisir", nullptr, false, gD|gI, "AutPunition.SaisiePunitions", "", ""},
    {PDA_AccesPublipostage, GPDC_PunitionsSanctions, PDA_SaisiPunitions, 4, u"Publiposter les courriers de punition", nullptr, false, gD, "AutPunition.AccesPublipostage", "", ""},
    {PDA_PublierPunitions, GPDC_PunitionsSanctions, PDA_AccesPunitions, 3, u"Publier les punitions et les exclusions de cours sur l'Espace Parents", nullptr, false, gD|gI, "AutPunition.PublierPunitions", "", ""},
    {PDA_StatPunitions, GPDC_PunitionsSanctions, PDA_AccesPunitions, 3, u"Voir les récapitulatifs et statistiques par classe", nullptr, false, gD|gI, "AutPunition.AccesStatsPunitions", "", ""},
    {PDA_AccesSanctions, GPDC_PunitionsSanctions, PDA_Nul, 1, u"Accéder aux sanctions", nullptr, false, gD, "AutSanction.AccesSanctions", "", ""},
    {PDA_SaisiSanctions, GPDC_PunitionsSanctions, PDA_AccesSanctions, 3, u"Saisir", nullptr, false, gD, "AutSanction.SaisieSanctions", "", ""},
    {PDA_AccesPublipostageSanction, GPDC_PunitionsSanctions, PDA_SaisiSanctions, 4, u"Publiposter les courriers de sanction", nullptr, false, gD, "AutSanction.AccesPublipostage", "", ""},
    {PDA_PublierSanctions, GPDC_PunitionsSanctions, PDA_AccesSanctions, 3, u"Publier les sanctions sur l'Espace Parents", nullptr, false, gD, "AutSanction.PublierSanctions", "", ""},
    {PDA_StatSanctions, GPDC_PunitionsSanctions, PDA_AccesSanctions, 3, u"Voir les récapitulatifs et statistiques par classe", nullptr, false, gD|gI, "AutSanction.AccesStatsSanctions", "", ""},
    {PDA_CreerMotifPunitionSanctionIncident, GPDC_PunitionsSanctions, PDA_Nul, 1, u"Créer des motifs de punition, sanction et incident", nullptr, false, gD|gI, "AutPunition.CreerMotif", "", ""},
    {PDA_AccesIncidents, GPDC_PunitionsSanctions, PDA_Nul, 1, u"Accéder aux incidents", nullptr, false, gD|gI, "AutIncident.AccesIncidents", "", ""},
    {PDA_SaisieIncidents, GPDC_PunitionsSanctions, PDA_AccesIncidents, 3, u"Saisir", nullptr, false, gD|gI, "AutIncident.SaisieIncidents", "", ""},
    {PDA_PublierIncidents, GPDC_PunitionsSanctions, PDA_AccesIncidents, 3, u"Publier les incidents sur l'Espace Parents", nullptr, false, gD|gI, "AutIncident.PublierIncidents", "", ""},
    // GPDC_Communication: "Communication"
    {PDA_AccesInfos, GPDC_Communication, PDA_Nul, 1, u"Voir les informations et les sondages", nullptr, false, gD|gI|gT, "AutNet.AccesActualites", "", "B214"},
    {PDA_SaisirInfos, GPDC_Communication, PDA_AccesInfos, 3, u"Diffuser des informations / Effectuer des sondages", nullptr, false, gD|gI|gT, "AutNet.SaisirActualites", "", "B215"},
    {PDA_AccesAgenda, GPDC_Communication, PDA_Nul, 1, u"Voir l'agenda de l'établissement", nullptr, false, gD|gI|gT, "AccesAgenda", "", "B232"},
    {PDA_SaisieAgenda, GPDC_Communication, PDA_AccesAgenda, 3, u"Saisir des évènements dans l'agenda", nullptr, false, gD|gI|gT, "SaisieAgenda", "", "B233"},
    {PDA_TelechargerAgendaIcal, GPDC_Communication, PDA_AccesAgenda, 3, u"Télécharger l'agenda au format iCal", nullptr, false, gI, "AccesExportICAL", "", ""},
    {PDA_AccesMenu, GPDC_Communication, PDA_Nul, 1, u"Voir les menus de la cantine", nullptr, false, gD|gI, "AccesMenu", "", ""},
    {PDA_AccesVacances, GPDC_Communication, PDA_Nul, 1, u"Voir les vacances", nullptr, false, gI, "AccesVacances", "", ""},
    {PDA_DeposerDocumentCasier, GPDC_Communication, PDA_Nul, 1, u"Déposer des documents dans les casiers numériques", nullptr, false, gD|gI, "DeposerDocumentCasierNumerique", "", ""},
    {PDA_ContacterVS, GPDC_Communication, PDA_Nul, 1, u"Contacter la vie scolaire", nullptr, false, gD|gI, "AutContactVS", "", ""},
    {PDA_Alerte, GPDC_Communication, PDA_Nul, 1, u"Lancer des alertes", nullptr, false, gD|gI, "AutAlerte", "", ""},
    {PDA_PublierListeDiffusion, GPDC_Communication, PDA_Nul, 1, u"Partager ses listes de diffusion", nullptr, false, gD|gI|gT, "PublierListeDiffusion", "", "B227"},
    {PDA_SaisieCommunicationToutesClasses, GPDC_Communication, PDA_Nul, 1, u"Autoriser les communications sur toutes les classes", nullptr, false, gD|gI|gT, "SaisieCommunicationToutesClasses", "", "B216"},
    // GPDC_CahierDeTextes: "Cahier de textes"
    {PDA_SaisieCahierDeTexte, GPDC_CahierDeTextes, PDA_Nul, 1, u"Saisir le cahier de textes", nullptr, false, gD|gI, "AutCahierDeTexte.SaisieCahierDeTexte", "", ""},
    {PDA_CreerCategoriesCDT, GPDC_CahierDeTextes, PDA_SaisieCahierDeTexte, 3, u"Créer des catégories de cahiers de textes", nullptr, false, gD|gI, "AutCahierDeTexte.CreerCategoriesCDT", "", ""},
    {PDA_JoindreDocuments, GPDC_CahierDeTextes, PDA_SaisieCahierDeTexte, 3, u"Ajouter des pièces jointes", nullptr, false, gD|gI, "AutCahierDeTexte.JoindreDocument", "", ""},
    {PDA_PreciserTailleMaxDocJoint, GPDC_CahierDeTextes, PDA_JoindreDocuments, 4, u"Taille maximum autorisée de chaque pièce jointe (en Mo)", nullptr, false, gD|gI, "AutCahierDeTexte.TailleMaxDocJoint", "", ""},
    {PDA_ConsulterCahierDeTexte, GPDC_CahierDeTextes, PDA_Nul, 1, u"Voir le cahier de textes et la charge de travail de ses classes", nullptr, false, gD|gI, "AutCahierDeTexte.ToutConsulter", "", ""},
    // GPDC_Stages: "Stages"
    {PDA_ConsulterSession, GPDC_Stages, PDA_Nul, 1, u"Voir les sessions", nullptr, false, gD, "AutStage.AccesSession", "", ""},
    {PDA_SaisieSession, GPDC_Stages, PDA_ConsulterSession, 3, u"Saisir des sessions", nullptr, false, gD, "AutStage.SaisieSession", "", ""},
    {PDA_ConsulterStages, GPDC_Stages, PDA_Nul, 1, u"Voir les stages", nullptr, false, gD|gI, "AutStage.ConsulterStage", "", ""},
    {PDA_LimiterConsultStageEleves, GPDC_Stages, PDA_ConsulterStages, 3, u"Voir uniquement les stages de ses élèves", nullptr, false, gD|gI, "AutStage.LimiterConsultEleves", "", ""},
    {PDA_SaisieSuiviStage, GPDC_Stages, PDA_ConsulterStages, 3, u"Saisir les suivis de stage", nullptr, false, gD|gI, "AutStage.SaisieSuivi", "", ""},
    {PDA_SaisieAppreciations, GPDC_Stages, PDA_ConsulterStages, 3, u"Saisir les appréciations de tous les professeurs référents et maitres de stage", nullptr, false, gD|gI, "AutStage.SaisieAppreciations", "", ""},
    {PDA_PublipostageConvention, GPDC_Stages, PDA_ConsulterStages, 3, u"Publiposter les conventions de stage", nullptr, false, gD, "AutStage.PublipostageConvention", "", ""},
    {PDA_PublipostageOrdreDeMission, GPDC_Stages, PDA_ConsulterStages, 3, u"Publiposter les ordres de mission aux professeurs référents", nullptr, false, gD, "AutStage.PubliposterOrdreDeMission", "", ""},
    {PDA_ModifierConvention, GPDC_Stages, PDA_ConsulterStages, 3, u"Modifier les lettres types concernant les stages (conventions, ...)", nullptr, false, gD, "AutStage.ModifierConvention", "", ""},
    {PDA_SaisieStages, GPDC_Stages, PDA_ConsulterStages, 3, u"Créer les stages", nullptr, false, gD, "AutStage.SaisieStage", "", ""},
    {PDA_LimiterSaisieStageEleves, GPDC_Stages, PDA_SaisieStages, 4, u"Limiter à ses élèves uniquement", nullptr, false, gD, "AutStage.LimiterSaisieEleves", "", ""},
    {PDA_LimiterSaisieStageClasse, GPDC_Stages, PDA_SaisieStages, 4, u"Limiter à la classe dont il est principal", nullptr, false, gD, "AutStage.LimiterSaisieClasse", "", ""},
    {PDA_ConsulterEntreprise, GPDC_Stages, PDA_Nul, 1, u"Voir les entreprises", nullptr, false, gD, "AutStage.AccesEntreprise", "", ""},
    {PDA_SaisieEntreprise, GPDC_Stages, PDA_ConsulterEntreprise, 3, u"Saisir les entreprises", nullptr, false, gD, "AutStage.SaisieEntreprise", "", ""},
    {PDA_SaisieOffreDeStage, GPDC_Stages, PDA_ConsulterEntreprise, 3, u"Gérer les offres", nullptr, false, gD, "AutStage.SaisieOffreDeStage", "", ""},
    {PDA_ConsulterMaitreDeStage, GPDC_Stages, PDA_Nul, 1, u"Voir les maîtres de stage", nullptr, false, gD, "AutStage.AccesMaitreDeStage", "", ""},
    {PDA_SaisieMaitreDeStage, GPDC_Stages, PDA_ConsulterMaitreDeStage, 3, u"Saisir", nullptr, false, gD, "AutStage.SaisieMaitreDeStage", "", ""},
    {PDA_PublipostageAbsence, GPDC_Stages, PDA_Nul, 1, u"Publiposter les absences aux maîtres de stage", nullptr, false, gD, "AutStage.PublipostageAbsence", "", ""},
    // GPDC_TAV: "Données TAV liées à l'emploi du temps annuel"
    {PDA_VoirMesIndispos, GPDC_TAV, PDA_Nul, 1, u"Voir ses indisponibilités", nullptr, false, gT, "", "", "A11"},
    {PDA_SaisirMesIndispos, GPDC_TAV, PDA_VoirMesIndispos, 3, u"Saisir", nullptr, false, gT, "", "", "A{33,43}"},
    {PDA_VoirMesContraintes, GPDC_TAV, PDA_Nul, 1, u"Voir ses contraintes", nullptr, false, gT, "", "", "A14"},
    {PDA_SaisirMesContraintes, GPDC_TAV, PDA_VoirMesContraintes, 3, u"Saisir", nullptr, false, gT, "", "", "A{31,42}"},
    {PDA_VoirProfEquipe, GPDC_TAV, PDA_Nul, 1, u"Voir les données des professeurs de son équipe", nullptr, true, gT, "", "", "A?{9,12,15,18,21,25,28}"},
    {PDA_VoirStatProfEquipe, GPDC_TAV, PDA_VoirProfEquipe, 3, u"Statistiques", nullptr, false, gT, "", "", "A25"},
    {PDA_VoirCoursProfEquipe, GPDC_TAV, PDA_VoirProfEquipe, 3, u"Cours", nullptr, false, gT, "", "", "A28"},
    {PDA_VoirIndisposProfEquipe, GPDC_TAV, PDA_VoirProfEquipe, 3, u"Indisponibilités", nullptr, false, gT, "", "", "A12"},
    {PDA_VoirContraintesProfEquipe, GPDC_TAV, PDA_VoirProfEquipe, 3, u"Contraintes", nullptr, false, gT, "", "", "A15"},
    {PDA_VoirVSProfEquipe, GPDC_TAV, PDA_VoirProfEquipe, 3, u"VS", nullptr, false, gT, "", "", "A21"},
    {PDA_VoirProfAutres, GPDC_TAV, PDA_Nul, 1, u"Voir les données des autres professeurs", nullptr, false, gT, "", "", "A?{7,10,13,16,19,23,26}"},
    {PDA_VoirStatProfAutres, GPDC_TAV, PDA_VoirProfAutres, 3, u"Statistiques", nullptr, false, gT, "", "", "A23"},
    {PDA_VoirCoursProfAutres, GPDC_TAV, PDA_VoirProfAutres, 3, u"Cours", nullptr, false, gT, "", "", "A26"},
    {PDA_VoirIndisposProfAutres, GPDC_TAV, PDA_VoirProfAutres, 3, u"Indisponibilités", nullptr, false, gT, "", "", "A10"},
    {PDA_VoirContraintesProfAutres, GPDC_TAV, PDA_VoirProfAutres, 3, u"Contraintes", nullptr, false, gT, "", "", "A13"},
    {PDA_VoirVSProfAutres, GPDC_TAV, PDA_VoirProfAutres, 3, u"VS", nullptr, false, gT, "", "", "A19"},
    {PDA_VoirServiceProfs, GPDC_TAV, PDA_Nul, 1, u"Voir le récapitulatif des services des professeurs", nullptr, false, gT, "", "", "A22"},
    {PDA_VoirServiceClasses, GPDC_TAV, PDA_Nul, 1, u"Voir le récapitulatif des services des classes", nullptr, false, gT, "", "", "A52"},
    {PDA_AccesOngletPersonnelAnnuel, GPDC_TAV, PDA_Nul, 1, u"Voir l'onglet personnels", nullptr, false, gT, "", "", "B204"},
    // GPDC_EmploiDuTemps: "Consultation des emplois du temps"
    {PDA_AccesTAVMesEleves, GPDC_EmploiDuTemps, PDA_Nul, 1, u"De ses classes et élèves", nullptr, false, gD|gI|gT, "AccesTAVMesEleves", "", "B218"},
    {PDA_AccesTAVClasses, GPDC_EmploiDuTemps, PDA_Nul, 1, u"De toutes les classes", nullptr, false, gD|gI|gT, "AccesTAVClasses", "", "B219"},
    {PDA_AccesTAVMonEquipe, GPDC_EmploiDuTemps, PDA_Nul, 1, u"Des professeurs de son équipe pédagogique", nullptr, false, gD|gI|gT, "AccesTAVMonEquipe", "", "B220"},
    {PDA_AccesTAVProfs, GPDC_EmploiDuTemps, PDA_Nul, 1, u"De tous les professeurs", nullptr, false, gD|gI|gT, "AccesTAVProfs", "", "B96"},
    {PDA_AccesTAVPersonnels, GPDC_EmploiDuTemps, PDA_Nul, 1, u"Des personnels", nullptr, false, gD|gI|gT, "AccesTAVPersonnels", "", "B221"},
    {PDA_AccesTAVSalle, GPDC_EmploiDuTemps, PDA_Nul, 1, u"Des salles", nullptr, false, gD|gI|gT, "AccesTAVSalle", "", "B222"},
    {PDA_AccesTAVMateriel, GPDC_EmploiDuTemps, PDA_Nul, 1, u"Des matériels", nullptr, false, gD|gI|gT, "AccesTAVMateriel", "", "B223"},
    {PDA_LimiterCycleVoir, GPDC_EmploiDuTemps, PDA_Nul, 1, u"Limiter le nombre de semaines consultables", u"Limiter le nombre de cycles consultables", false, gD|gI|gT, "!AutGestionSemaine.ConsultationNonLimiteeAuxCycles", "", "!B94"},
    {PDA_NbCycleApresVoir, GPDC_EmploiDuTemps, PDA_LimiterCycleVoir, 2, u"Semaines consultables après la semaine en cours", u"Cycles consultables après le cycle en cours", false, gD|gI|gT, "AutGestionSemaine.NbCyclesApresConsult", "", "N1"},
    {PDA_TelechargerTAVIcal, GPDC_EmploiDuTemps, PDA_Nul, 1, u"Télécharger l'TAV au format iCal", nullptr, false, gD|gI|gT, "AutGestionSemaine.TelechargerTAVIcal", "", "B126"},
    // GPDC_ModifEmploiDuTemps: "Modification des emplois du temps"
    {PDA_ModifierSonTav, GPDC_ModifEmploiDuTemps, PDA_Nul, 1, u"Modifier son emploi du temps", nullptr, false, gD|gI|gT, "AutGestionSemaine.ModifierMesCours&AutGestionSemaine.DeplacerMesCours&AutGestionSemaine.AjouterProfMesCours&AutGestionSemaine.ModifierMemoMesCours", "", "B{186,224,225,229,230}"},
    {PDA_ModifierMemosProfEquipeCoursM, GPDC_ModifEmploiDuTemps, PDA_Nul, 1, u"Modifier les mémos des cours de son équipe", nullptr, true, gT, "", "", "B187"},
    {PDA_LimiterCycleSaisieM, GPDC_ModifEmploiDuTemps, PDA_Nul, 1, u"Limiter le nombre de semaines modifiables", u"Limiter le nombre de cycles modifiables", false, gD|gI|gT, "!AutGestionSemaine.ModificationNonLimiteeAuxCycles", "", "!B180"},
    {PDA_NbCycleApresSaisieM, GPDC_ModifEmploiDuTemps, PDA_LimiterCycleSaisieM, 2, u"Semaines modifiables après la semaine en cours", u"Cycles modifiables après le cycle en cours", false, gD|gI|gT, "AutGestionSemaine.NbCyclesApresModif", "", "N2"},
    // GPDC_Reservations: "Réservation de salle et matériel"
    {PDA_ReserverSalle, GPDC_Reservations, PDA_Nul, 1, u"Réserver des salles et des matériels pour ses cours", nullptr, false, gD|gI|gT, "AutGestionSemaine.ModifierSalleMesCours&AutGestionSemaine.ModifierMaterielMesCours", "", "B{170,213}"},
    {PDA_ReserverCreneau, GPDC_Reservations, PDA_Nul, 1, u"Réserver des salles et des matériels pour de nouveaux cours", nullptr, false, gD|gI|gT, "AutGestionSemaine.ReserverCreneau", "", "B{167,179,209}"},
    {PDA_LimiterCycleSaisieM, GPDC_Reservations, PDA_Nul, 1, u"Limiter le nombre de semaines modifiables", u"Limiter le nombre de cycles modifiables", false, gD|gI|gT, "!AutGestionSemaine.ModificationNonLimiteeAuxCycles", "", "!B180"},
    {PDA_NbCycleApresSaisieM, GPDC_Reservations, PDA_LimiterCycleSaisieM, 3, u"Semaines modifiables après la semaine en cours", u"Cycles modifiables après le cycle en cours", false, gD|gI|gT, "AutGestionSemaine.NbCyclesApresModif", "", "N2"},
    // GPDC_Absences: "Absences des professeurs et personnels"
    {PDA_AccesAbsencesRemplacements, GPDC_Absences, PDA_Nul, 1, u"Voir les absences et remplacements des professeurs et personnels", nullptr, false, gD|gI|gT, "AutGestionSemaine.AccesAbsenceProfs", "", "B90"},
    {PDA_MentionnerMotifsAbsence, GPDC_Absences, PDA_Nul, 1, u"Voir les motifs d'absences de son équipe", nullptr, true, gT, "", "", "A119"},
    // GPDC_Rencontres: "Rencontres"
    {PDA_VoirMesRencontres, GPDC_Rencontres, PDA_Nul, 1, u"Accéder aux rencontres", nullptr, false, gD|gI|gT, "AutRencontres.AccesMesRencontres", "", "B7"},
    {PDA_SaisirDesiderataProfMesRencontres, GPDC_Rencontres, PDA_VoirMesRencontres, 2, u"Saisir ses desiderata", nullptr, false, gD|gI|gT, "AutRencontres.SaisieDesiderataProfMesRencontres", "", "B23"},
    {PDA_SaisirDureeProfMesRencontres, GPDC_Rencontres, PDA_SaisirDesiderataProfMesRencontres, 3, u"Préciser la durée", nullptr, false, gD|gI|gT, "AutRencontres.SaisieDureeProfMesRencontres", "", "B27"},
    {PDA_SaisirIProfMesRencontres, GPDC_Rencontres, PDA_VoirMesRencontres, 2, u"Saisir ses indisponibilités", nullptr, false, gD|gI|gT, "AutRencontres.SaisieIProfMesRencontres", "", "B22"},
    {PDA_ConsulterMonPlanningRencontres, GPDC_Rencontres, PDA_VoirMesRencontres, 2, u"Consulter son planning de rencontres", nullptr, false, gD|gI, "AutRencontres.ConsulterMonPlanningRencontres", "", ""},
    {PDA_VoirAutresRencontres, GPDC_Rencontres, PDA_VoirMesRencontres, 2, u"Voir les rencontres des autres professeurs", nullptr, false, gT, "", "", "B1"},
    // GPDC_Conseil: "Conseil de classe"
    {PDA_VoirConseilsDeClasse, GPDC_Conseil, PDA_Nul, 1, u"Accéder aux conseils de classe", nullptr, false, gT, "", "", "B31"},
    // GPDC_Trombinoscope: "Trombinoscope"
    {PDA_AccesPhotosEleves, GPDC_Trombinoscope, PDA_Nul, 1, u"de ses classes et élèves", nullptr, false, gD|gI|gT, "AutTrombinoscope.AccesPhotoEleve", "", "A159"},
    {PDA_ModifPhotosEleves, GPDC_Trombinoscope, PDA_AccesPhotosEleves, 2, u"modifier les photos", nullptr, true, gD|gT, "AutTrombinoscope.ModifPhotoEleve", "", "A160"},
    {PDA_TrombiClasse, GPDC_Trombinoscope, PDA_Nul, 1, u"de toutes les classes", nullptr, false, gD|gI, "AutTrombinoscope.AccesTrombinoscopeClasse", "", ""},
    {PDA_TrombiProfesseur, GPDC_Trombinoscope, PDA_Nul, 1, u"des professeurs", nullptr, false, gD|gI|gT, "AutTrombinoscope.AccesTrombinoscopeProfesseur", "", "A154"},
    {PDA_TrombiPersonnel, GPDC_Trombinoscope, PDA_Nul, 1, u"des personnels", nullptr, false, gD|gI, "AutTrombinoscope.AccesTrombinoscopePersonnel", "", ""},
    // GPDC_Intendance: "Intendance"
    {PDA_IntendanceVoirTravauxARealiser, GPDC_Intendance, PDA_Nul, 1, u"Voir les travaux à réaliser", nullptr, false, gD|gI, "AutIntendance.AutoriserAVoirLesTravauxAFaire", "", ""},
    {PDA_IntendanceDemandeTravaux, GPDC_Intendance, PDA_IntendanceVoirTravauxARealiser, 2, u"Effectuer des demandes de travaux", nullptr, false, gD|gI, "AutIntendance.AutoriserADemanderDesTravaux", "", ""},
};
// clang-format on

const char16_t *const LibellesCategories[NombreCategoriesGuiProfDroit] = {
    u"Généralités",
    u"Élèves",
    u"Services et Notations",
    u"Compétences",
    u"Relevés de notes / bulletins / fiches brevet / livrets scolaires",
    u"Appréciations",
    u"Résultats / Orientations",
    u"Absentéisme",
    u"Feuille d'appel",
    u"Punitions et sanctions",
    u"Communication",
    u"Cahier de textes",
    u"Stages",
    u"Données TAV liées à l'emploi du temps annuel",
    u"Consultation des emplois du temps",
    u"Modification des emplois du temps",
    u"Réservation de salle et matériel",
    u"Absences des professeurs et personnels",
    u"Rencontres",
    u"Conseil de classe",
    u"Trombinoscope",
    u"Intendance",
};

const TInfoType *InfoBloc(TypeGenreProfDroitAutorisation AGenre) {
    return AGenre == GPDA_Velmar ? InfoType<TypeAutorisationVelmar>()
                                 : InfoType<TypeAutorisationModeEnseignant>();
}

// Ends the resolution of a row by throwing, so callers go on without a return value or an else
// branch. The label and the cause go through a single two-argument arg call, which fills %2 and %3
// in one pass; a percent sequence inside the label is therefore not taken for a placeholder.
[[noreturn]] void Refuser(const TDefinitionDroitProf &ADef, const QString &ACause) {
    throw EDefinitionDroitProfInvalide(QStringLiteral("Droit %1 (%2) : %3")
                                           .arg(int(ADef.Droit))
                                           .arg(QString::fromUtf16(ADef.Libelle), ACause));
}

// Turns the false result of ResoudreCheminChamp into an exception that names the path and the
// record, so a mistyped path in the table stops the construction of the tree instead of leaving an
// offset unset.
void ResoudreChemin(const TDefinitionDroitProf &ADef, const TInfoType *ABloc,
                    const QString &AChemin, int32_t &AOffset, const TInfoType *&AType) {
    if (!ResoudreCheminChamp(ABloc, AChemin, AOffset, AType))
        Refuser(ADef, QStringLiteral("champ \"%1\" absent de %2").arg(AChemin, ABloc->Nom));
}

// Accepts only a one-byte enumeration named Boolean. LireBooleen and EcrireBooleen handle exactly
// one byte at the offset, so a wider field let through here would be half read and half written.
// The name test keeps out other one-byte enumerations, whose values would not mean yes or no.
bool EstBooleen(const TInfoType *AType) {
    return AType->Kind == TypeKind::tkEnumeration && AType->Taille == 1 &&
           AType->Nom == QStringLiteral("Boolean");
}
// Count rights are carried as int32_t in both directions, hence the demand for exactly four bytes:
// a field of another width would not fit what Lire returns and Ecrire stores.
bool EstEntier(const TInfoType *AType) {
    return AType->Kind == TypeKind::tkInteger && AType->Taille == 4;
}

// Parses a ChampDI or ChampV text into a form and a list of offsets. The operator found first
// decides the form for the whole text; there is no nesting or precedence. For
// "GestionGAEVAutorisee|GestionNonGAEVAutorisee" the result is fUn with two offsets, and for a
// text without any operator fChamp with one. Operators are not mixed: in "a|b&c" the split on "|"
// leaves "b&c", which is then looked up as a field name and refused.
TAccesValeurDroit ResoudreChamps(const TDefinitionDroitProf &ADef,
                                 TypeGenreProfDroitAutorisation AGenre, const char *ATexte) {
    TAccesValeurDroit r;
    QString texte = QString::fromLatin1(ATexte);
    // Reached only for a genre whose bit is set in the row, so a missing text contradicts the row
    // and is reported instead of being read as "no access".
    if (texte.isEmpty())
        Refuser(ADef, QStringLiteral("aucun champ pour le genre %1").arg(int(AGenre)));
    QStringList champs;
    // Has to be tested before the plain "&", which is also contained in "&!". Otherwise
    // "GestionGAEVAutorisee&!GestionNonGAEVAutorisee" would become fTous with a second path
    // starting with "!", and no field would match it. Splitting on the two characters together
    // removes the negation from the path, and the form carries it instead.
    if (texte.contains(u"&!")) {
        r.Forme = TAccesValeurDroit::fPremierSansSecond;
        champs = texte.split(QStringLiteral("&!"));
    } else if (texte.contains(u'|')) {
        r.Forme = TAccesValeurDroit::fUn;
        champs = texte.split(u'|');
    } else if (texte.contains(u'&')) {
        r.Forme = TAccesValeurDroit::fTous;
        champs = texte.split(u'&');
    } else if (texte.startsWith(u'!')) {
        // A leading "!" negates a single field. The mark is cut off before the lookup, so
        // "!MasquerAppreciation" resolves the field MasquerAppreciation, and the right reads true
        // when that field is zero.
        r.Forme = TAccesValeurDroit::fNonChamp;
        champs = {texte.mid(1)};
    } else {
        r.Forme = TAccesValeurDroit::fChamp;
        champs = {texte};
    }
    // Offsets and Types have a fixed size and the loop below writes to them by index, so the
    // number of parts must be checked before the first write. The longest list in the table, that
    // of PDA_ModifierSonTav, has four fields.
    if (champs.size() > int(r.Offsets.size())) Refuser(ADef, QStringLiteral("trop de champs"));
    // Whether a right is a number comes from its identifier, not from the row, and it decides
    // which field type is acceptable below.
    const bool nombre = EstDroitNombre(ADef.Droit);
    for (const QString &champ : champs) {
        const int i = r.NombreChamps++;
        // Offset and type land at the same index i, in the order of the text. That order matters
        // for fPremierSansSecond, where index 0 is the field that must be set and index 1 the one
        // that must not be.
        ResoudreChemin(ADef, InfoBloc(AGenre), champ, r.Offsets[size_t(i)], r.Types[size_t(i)]);
        const TInfoType *type = r.Types[size_t(i)];
        // A count right must be one plain four-byte integer, because Lire and Ecrire use only
        // index 0 for it and do not look at the form; with "!a" or "a&b" the operator would be
        // lost without notice. For the other rights each field has to be a Boolean, whatever the
        // form.
        if (nombre ? !(EstEntier(type) && r.Forme == TAccesValeurDroit::fChamp) : !EstBooleen(type))
            Refuser(ADef, QStringLiteral("champ \"%1\" de type %2").arg(champ, type->Nom));
    }
    return r;
}

// Parses the Tav text of a row into a form, a set and its elements. The two special shapes, counts
// and the 202/203 pair, are handled first and return early; what remains is an optional "!", the
// letter of the set, an optional "?", then one number or a list in braces. For "B{134,137}" the
// result is fTavTous, set 1, elements 134 and 137.
TAccesValeurDroit ResoudreTav(const TDefinitionDroitProf &ADef) {
    TAccesValeurDroit r;
    QString texte = QString::fromLatin1(ADef.Tav);
    if (texte.isEmpty()) Refuser(ADef, QStringLiteral("aucune règle pour le genre T"));
    const bool nombre = EstDroitNombre(ADef.Droit);
    // For a count, Ensemble holds the number of the count, 1 or 2, and not the index of a set;
    // Lire and Ecrire hand it to Nombre and SetNombre. Text that is not a number makes toInt
    // return 0, which the range test below refuses, so no separate success flag is needed. The
    // same test refuses a count rule on a yes/no right.
    if (texte.startsWith(u'N')) {
        r.Forme = TAccesValeurDroit::fTavNombre;
        r.Ensemble = texte.mid(1).toInt();
        if (!nombre || (r.Ensemble != 1 && r.Ensemble != 2))
            Refuser(ADef, QStringLiteral("nombre TAV"));
        return r;
    }
    // The opposite mismatch: a count right whose rule names set elements would be read as a
    // Boolean and lose its number.
    if (nombre) Refuser(ADef, QStringLiteral("droit nombre sans nombre TAV"));
    // Only the prefix is compared, and the elements are constants rather than parsed values. Lire
    // and Ecrire also name 202 and 203 directly for this form, so a change of these elements has
    // to be made in all three places. The general parser below could not take this text: after the
    // "B" it would split "={203}/{202,203}" at the comma and fail on "={203}/{202".
    if (texte.startsWith(QStringLiteral("B={203}/"))) {
        r.Forme = TAccesValeurDroit::fTavSeulSecond;
        r.Ensemble = 1;
        r.Elements[0] = 202;
        r.Elements[1] = 203;
        r.NombreElements = 2;
        return r;
    }
    // The default form also covers a single element: "A44" is a list of one, and "all of them
    // present" then means that 44 is present.
    r.Forme = TAccesValeurDroit::fTavTous;
    // The mark is removed so that the letter of the set comes first again. "!B94" becomes "B94"
    // with the form fTavAbsent, that is set 1, element 94, and a right that is true while the
    // element is missing.
    if (texte.startsWith(u'!')) {
        r.Forme = TAccesValeurDroit::fTavAbsent;
        texte = texte.mid(1);
    }
    if (texte.isEmpty() || (texte[0] != u'A' && texte[0] != u'B'))
        Refuser(ADef, QStringLiteral("ensemble TAV"));
    // The letter becomes the index used to address the bit sets: A is 0 and B is 1. Changer
    // multiplies this index by 32 to find the first byte of the set.
    r.Ensemble = texte[0] == u'A' ? 0 : 1;
    texte = texte.mid(1);
    // The "?" stands between the letter and the brace, so it can only be seen once the letter is
    // gone. It replaces the default form with fTavUn, where a single element is enough to read
    // true.
    if (texte.startsWith(u'?')) {
        r.Forme = TAccesValeurDroit::fTavUn;
        texte = texte.mid(1);
    }
    // Drops the first and the last character, so the closing brace has to be the end of the text.
    // "{186,224,225,229,230}" leaves five numbers for the split, while a rule without braces goes
    // through it as one item.
    if (texte.startsWith(u'{')) texte = texte.mid(1, texte.size() - 2);
    // Splitting an empty text still yields one empty item, which fails the conversion. A rule such
    // as "A" or "A{}" is thus refused, and a parsed set rule has at least one element. Lire relies
    // on this: with no elements, "all present" would be true for every teacher.
    for (const QString &n : texte.split(u',')) {
        bool ok = false;
        const int element = n.toInt(&ok);
        // Each set has 32 bytes, hence 256 bits, so 0 to 255 is the full range and also what
        // uint8_t can hold without wrapping. The capacity test is made before the write below, as
        // Elements has a fixed size.
        if (!ok || element < 0 || element > 255 || r.NombreElements >= int(r.Elements.size()))
            Refuser(ADef, QStringLiteral("élément TAV \"%1\"").arg(n));
        r.Elements[size_t(r.NombreElements++)] = uint8_t(element);
    }
    return r;
}

// Gives the start of the memory to which the resolved offsets are added. T has no block in the
// profile, its bits and counts being in TBlocDroitsTav, so it gets a null pointer here. Callers
// must have dealt with the Tav forms before they use the result.
const uint8_t *Bloc(TypeGenreProfDroitAutorisation AGenre,
                    const TypeAutorisationProfesseur &AProfil) {
    switch (AGenre) {
    case GPDA_Dorvane: return reinterpret_cast<const uint8_t *>(&AProfil.AutModeEnseignant);
    case GPDA_Velmar: return reinterpret_cast<const uint8_t *>(&AProfil.AutVelmar);
    case GPDA_Internet: return reinterpret_cast<const uint8_t *>(&AProfil.AutInternet);
    default: return nullptr;
    }
}

// Takes any non-zero byte as true, whereas EcrireBooleen stores exactly 1 or 0. A byte holding
// another non-zero value therefore reads the same after a write of true, but its content becomes
// 1.
bool LireBooleen(const uint8_t *ABloc, const TAccesValeurDroit &A, int I) {
    return ABloc[A.Offsets[size_t(I)]] != 0;
}
void EcrireBooleen(uint8_t *ABloc, const TAccesValeurDroit &A, int I, bool AValeur) {
    ABloc[A.Offsets[size_t(I)]] = AValeur ? 1 : 0;
}

} // namespace

// Walks a dotted path through nested records and adds up the offsets, so that the result counts
// from the start of ARecord. If AutAbsence began at byte 40 and NbCyclesAvant at byte 12 inside
// it, "AutAbsence.NbCyclesAvant" would give 52. AOffset and AType are written only on success;
// after a false result they still hold what the caller put there.
bool ResoudreCheminChamp(const TInfoType *ARecord, const QString &AChemin, int32_t &AOffset,
                         const TInfoType *&AType) {
    const TInfoType *courant = ARecord;
    int32_t offset = 0;
    for (const QString &partie : AChemin.split(u'.')) {
        // Reset for each part of the path, so a match from the level above cannot pass for one at
        // this level.
        const TypeInfoChampEnregistement *trouve = nullptr;
        // Only a record has fields to search. A path that goes on past a simple field, as
        // "ImportVelmar.x" would, finds nothing at that level and fails. The comparison is exact,
        // including upper and lower case.
        if (courant->Kind == TypeKind::tkRecord)
            for (const auto &champ : courant->Champs)
                if (champ.Nom == partie) trouve = &champ;
        if (!trouve) return false;
        // The offset of a field is relative to the record that holds it, hence the sum; the type
        // of the field then becomes the place where the next part is searched.
        offset += trouve->Offset;
        courant = trouve->PtrInfoChamp;
    }
    // Checks the whole extent of the field against the outermost record, not just its start. Lire
    // and Ecrire later add this offset to a raw pointer without another test, so this is what
    // keeps them inside the block.
    if (offset < 0 || offset + courant->Taille > ARecord->Taille) return false;
    AOffset = offset;
    AType = courant;
    return true;
}

// Lists the rights whose value is a number and not a yes or no. The answer steers four places:
// ResoudreChamps asks for an integer field, ResoudreTav for N1 or N2, and Lire and Ecrire move
// four bytes instead of one. Adding a right here without changing the field or the rule of its row
// makes the constructor throw.
bool EstDroitNombre(TypeIdGuiProfDroitAutorisation ADroit) {
    switch (ADroit) {
    case PDA_NbCycleAvt:
    case PDA_NbCycleApres:
    case PDA_NbJoursAvant:
    case PDA_PreciserTailleMaxDocJoint:
    case PDA_NbCycleAvantVoir:
    case PDA_NbCycleApresVoir:
    case PDA_NbCycleApresSaisie:
    case PDA_NbCycleApresSaisieM: return true;
    default: return false;
    }
}

// Names the rights that narrow what a teacher may do when they are ticked, such as a limit to
// one's own courses or to a number of weeks. It only classifies: Lire and Ecrire do not consult it
// and invert nothing because of it. Where the storage itself is inverted, the "!" in the row says
// so, as for PDA_LimiterCycleVoir.
bool EstDroitRestrictif(TypeIdGuiProfDroitAutorisation ADroit) {
    switch (ADroit) {
    case PDA_GestionGAEVAutoriseUniquement:
    case PDA_AccesAbsRetCycleEnCours:
    case PDA_LimiterSaisieAbsSurSesCours:
    case PDA_SaisieSimplifieeAncienAppel:
    case PDA_VerrouillageAppel:
    case PDA_LimiterConsultStageEleves:
    case PDA_LimiterSaisieStageEleves:
    case PDA_LimiterSaisieStageClasse:
    case PDA_LimiterCycleVoir:
    case PDA_LimiterCycleSaisieM: return true;
    default: return false;
    }
}

bool TypeAffichageProfDroitsAutorisation::EstUnNombre() const {
    return EstDroitNombre(FIdGuiDroit);
}

// Global is not one of the genres in the set, so testing it like the others would say nothing
// useful. It is greyed only when no genre at all is possible for this right; a single possible
// genre keeps it active.
bool TypeAffichageProfDroitsAutorisation::EstGrise(TypeGenreProfDroitAutorisation AGenre) const {
    if (AGenre == GPDA_Global) return FGPDAs_Possible == 0;
    return !ContientGenre(FGPDAs_Possible, AGenre);
}

QString
TypeAffichageProfDroitsAutorisation::StrDeNombre(TypeGenreProfDroitAutorisation AGenre) const {
    const TypeValeurDroitProf &v = FTabValeur[AGenre];
    if (AGenre == GPDA_Global && v.EstNull()) return QStringLiteral("??");
    // The size limit of attachments is stored in units a thousand times smaller than the one
    // shown. The division is on integers and drops the rest: 4000 gives "4" and 2500 gives "2".
    // Other counts are shown as stored.
    const int32_t n = FIdGuiDroit == PDA_PreciserTailleMaxDocJoint ? v.Valeur / 1000 : v.Valeur;
    return QString::number(n);
}

// Sets or clears one bit of one set and leaves the seven others in its byte as they were. The sets
// follow each other, 32 bytes each, so A fills bytes 0 to 31 and B bytes 32 to 63. For B 203 the
// byte is 32 + 203 / 8 = 57 and the bit 203 % 8 = 3, that is the mask 8. AEnsemble must be 0 or 1:
// a larger value would reach the bytes of the counts.
void TBlocDroitsTav::Changer(int AEnsemble, uint8_t AElement, bool AValeur) {
    uint8_t &octet = Octets[size_t(AEnsemble * 32 + AElement / 8)];
    const uint8_t bit = uint8_t(1u << (AElement % 8));
    octet = AValeur ? uint8_t(octet | bit) : uint8_t(octet & ~bit);
}

// Assembles a 32-bit count from four bytes, lowest first, so neither the byte order of the machine
// nor the alignment of the address plays a part. Count 1 occupies bytes 68 to 71 and count 2 bytes
// 76 to 79, after the two sets. The bytes 2C 01 00 00 give 0x2C + 0x01 * 256 = 300. Any number
// other than 1 selects the second count, and ResoudreTav lets only 1 and 2 through.
uint32_t TBlocDroitsTav::Nombre(int ANumero) const {
    const size_t o = ANumero == 1 ? 68 : 76;
    return uint32_t(Octets[o]) | uint32_t(Octets[o + 1]) << 8 | uint32_t(Octets[o + 2]) << 16 |
           uint32_t(Octets[o + 3]) << 24;
}

// Mirror of Nombre, with the same offsets and the same byte order; changing one without the other
// would scramble stored counts. For 300 the bytes written are 2C 01 00 00. A negative int32_t
// converted by the caller comes back unchanged, since Lire converts the same 32 bits back.
void TBlocDroitsTav::SetNombre(int ANumero, uint32_t AValeur) {
    const size_t o = ANumero == 1 ? 68 : 76;
    for (size_t i = 0; i < 4; ++i) Octets[o + i] = uint8_t(AValeur >> (8 * i));
}

// No element of the two sets is withheld from the school product, so its mask keeps them
// all; the copy still never reads past a short or damaged array.
TBlocDroitsTav TBlocDroitsTav::DepuisOctets(const QByteArray &AOctets) {
    TBlocDroitsTav r;
    // The smaller of the two sizes bounds the copy on both sides: bytes beyond the block are
    // dropped, and those missing from a short array keep the value they have in a newly made
    // block.
    const qsizetype n = std::min<qsizetype>(AOctets.size(), qsizetype(r.Octets.size()));
    for (qsizetype i = 0; i < n; ++i) r.Octets[size_t(i)] = uint8_t(AOctets[i]);
    return r;
}

// Returns the whole block, including the bytes that neither the sets nor the two counts use, so
// what DepuisOctets took in for them goes out again unchanged. The QByteArray constructor copies
// the data, hence the result does not depend on the life of this object. Its length is that of
// Octets, even if the block was read from a shorter array.
QByteArray TBlocDroitsTav::EnOctets() const {
    return QByteArray(reinterpret_cast<const char *>(Octets.data()), qsizetype(Octets.size()));
}

// Resolves the whole table in one pass and throws at the first bad row, so a tree that exists is
// fully resolved. Each entry keeps a pointer to its definition and not a copy: the array behind
// ADefinitions has to outlive the tree, as the static DefinitionsArbre does.
TArbreDroitsProfesseur::TArbreDroitsProfesseur(std::span<const TDefinitionDroitProf> ADefinitions) {
    // -1 marks a right without a row. Zero could not serve, being the valid rank of the first row.
    FPremierRang.fill(-1);
    FDroits.reserve(ADefinitions.size());
    for (const TDefinitionDroitProf &def : ADefinitions) {
        TDroit droit{&def, {}};
        // Refuses bits that the loop below does not visit. Without this test such a bit would be
        // ignored, and the row would claim a genre that has no access behind it.
        if (def.Genres & ~GenresDVIT) Refuser(def, QStringLiteral("genres"));
        for (TypeGenreProfDroitAutorisation g :
             {GPDA_Dorvane, GPDA_Velmar, GPDA_Internet, GPDA_Tav}) {
            // A genre missing from the row keeps the access set up by the empty braces above. No
            // text is parsed for it, so the unused columns of a row may stay blank.
            if (!ContientGenre(def.Genres, g)) continue;
            if (g == GPDA_Tav)
                droit.Acces[g] = ResoudreTav(def);
            else
                droit.Acces[g] =
                    ResoudreChamps(def, g, g == GPDA_Velmar ? def.ChampV : def.ChampDI);
        }
        // The rank is taken before push_back, so it is the index the entry is about to get. Only
        // the first row of a right is recorded. PDA_LimiterCycleSaisieM and
        // PDA_NbCycleApresSaisieM each have two rows, one under GPDC_ModifEmploiDuTemps and one
        // under GPDC_Reservations; both rows stay in FDroits and lead to the same storage, but a
        // lookup by right finds the first. The narrowing to int16_t limits the table to 32768
        // rows.
        if (FPremierRang[def.Droit] < 0) FPremierRang[def.Droit] = int16_t(FDroits.size());
        FDroits.push_back(droit);
    }
}

// The local static is built on the first call, and the language guarantees a single construction
// even when several threads arrive together. If a row is refused, the exception leaves this
// function and the next call tries the construction again.
const TArbreDroitsProfesseur &TArbreDroitsProfesseur::Instance() {
    static const TArbreDroitsProfesseur arbre(Definitions());
    return arbre;
}

// Gives the rows in table order, the order in which the constructor fills FDroits. In this table
// each right named in the third column has its own row further up, so a single forward pass meets
// a parent before its children. The constructor does not check this, so new rows have to respect
// it.
std::span<const TDefinitionDroitProf> TArbreDroitsProfesseur::Definitions() {
    return DefinitionsArbre;
}

// Finds a right in constant time through its rank. The result is null for a right without a row,
// so callers have to test it. The pointer refers to an element of FDroits and stays valid as long
// as that vector is neither changed nor destroyed.
const TArbreDroitsProfesseur::TDroit *
TArbreDroitsProfesseur::Droit(TypeIdGuiProfDroitAutorisation ADroit) const {
    const int16_t rang = FPremierRang[ADroit];
    return rang < 0 ? nullptr : &FDroits[size_t(rang)];
}

QString TArbreDroitsProfesseur::LibelleCategorie(TypeGuiProfDroitCategorie ACategorie) {
    // The category is used directly as an index, so the labels in LibellesCategories must stand in
    // the order of the enumerators: a category inserted in one place only would shift the titles
    // that follow. A value past the end gives an empty string instead of a read beyond the array.
    return ACategorie < NombreCategoriesGuiProfDroit
               ? QString::fromUtf16(LibellesCategories[ACategorie])
               : QString();
}

// Computes the value of a right for one genre from the profile or from the Tav block, following
// the form found at construction. The Tav forms are settled in the first switch, and what is left
// concerns fields in a block of the profile. Nothing is modified, and a genre without access gives
// the default value rather than false, so "does not apply" is not confused with "refused".
TypeValeurDroitProf TArbreDroitsProfesseur::Lire(const TDroit &ADroit,
                                                 TypeGenreProfDroitAutorisation AGenre,
                                                 const TypeAutorisationProfesseur &AProfil,
                                                 const TBlocDroitsTav &ATav) {
    // Must come before the indexing below: Global and whatever follows it have no stored value of
    // their own and no access to look up.
    if (AGenre >= GPDA_Global) return {};
    const TAccesValeurDroit &a = ADroit.Acces[AGenre];
    switch (a.Forme) {
    case TAccesValeurDroit::fAucune: return {};
    case TAccesValeurDroit::fTavNombre:
        return TypeValeurDroitProf::Entier(int32_t(ATav.Nombre(a.Ensemble)));
    case TAccesValeurDroit::fTavTous:
    case TAccesValeurDroit::fTavUn:
    case TAccesValeurDroit::fTavAbsent: {
        // One count serves three forms. With 134 present and 137 missing, "B{134,137}" gives 1 out
        // of 2, so false; a "?" rule with the same count gives true, since one is enough; and
        // "!B94" is true only at 0. Elements holds no marker for its end, hence the loop up to
        // NombreElements.
        int presents = 0;
        for (int i = 0; i < a.NombreElements; ++i)
            presents += ATav.Contient(a.Ensemble, a.Elements[size_t(i)]);
        if (a.Forme == TAccesValeurDroit::fTavUn) return TypeValeurDroitProf::Booleen(presents > 0);
        if (a.Forme == TAccesValeurDroit::fTavAbsent)
            return TypeValeurDroitProf::Booleen(presents == 0);
        return TypeValeurDroitProf::Booleen(presents == a.NombreElements);
    }
    // True only when 203 is present and 202 is not. With both present the parent right,
    // "B?{202,203}", is true and this one false; with 203 alone both are true; with neither both
    // are false.
    case TAccesValeurDroit::fTavSeulSecond:
        return TypeValeurDroitProf::Booleen(!ATav.Contient(1, 202) && ATav.Contient(1, 203));
    default: break;
    }
    const uint8_t *bloc = Bloc(AGenre, AProfil);
    // Has to precede the switch on the form: a count is resolved as fChamp, like a simple Boolean,
    // and would otherwise be reduced to the value of its first byte.
    if (EstDroitNombre(ADroit.Definition->Droit))
        return TypeValeurDroitProf::Entier(int32_t(a.Types[0]->LireOrdinal(bloc + a.Offsets[0])));
    switch (a.Forme) {
    case TAccesValeurDroit::fChamp: return TypeValeurDroitProf::Booleen(LireBooleen(bloc, a, 0));
    case TAccesValeurDroit::fNonChamp:
        return TypeValeurDroitProf::Booleen(!LireBooleen(bloc, a, 0));
    case TAccesValeurDroit::fPremierSansSecond:
        return TypeValeurDroitProf::Booleen(LireBooleen(bloc, a, 0) && !LireBooleen(bloc, a, 1));
    // One set field is enough. PDA_AffecterAuxParties is true when either GestionGAEVAutorisee or
    // GestionNonGAEVAutorisee is set.
    case TAccesValeurDroit::fUn: {
        bool un = false;
        for (int i = 0; i < a.NombreChamps; ++i) un = un || LireBooleen(bloc, a, i);
        return TypeValeurDroitProf::Booleen(un);
    }
    // Stands for fTous: a single zero field makes the right false. PDA_ModifierSonTav thus reads
    // false if three of its four fields are set.
    default: {
        bool tous = true;
        for (int i = 0; i < a.NombreChamps; ++i) tous = tous && LireBooleen(bloc, a, i);
        return TypeValeurDroitProf::Booleen(tous);
    }
    }
}

// Stores a value so that Lire finds it again, using the same resolved access in the other
// direction. ADirect matters only for the two "one without the other" forms, where an untick by
// the user and one that comes from the parent must change different parts. A null value or a genre
// without access leaves the storage as it was.
void TArbreDroitsProfesseur::Ecrire(const TDroit &ADroit, TypeGenreProfDroitAutorisation AGenre,
                                    const TypeValeurDroitProf &AValeur,
                                    TypeAutorisationProfesseur &AProfil, TBlocDroitsTav &ATav,
                                    bool ADirect) {
    // A null value carries no decision, so it must not be written as false, which would withdraw a
    // right. The test on the genre also protects the indexing of Acces on the next line.
    if (AGenre >= GPDA_Global || AValeur.EstNull()) return;
    const TAccesValeurDroit &a = ADroit.Acces[AGenre];
    const bool v = AValeur.Valeur != 0;
    switch (a.Forme) {
    case TAccesValeurDroit::fAucune: return;
    case TAccesValeurDroit::fTavNombre:
        ATav.SetNombre(a.Ensemble, uint32_t(AValeur.Valeur));
        return;
    // Both forms write all their elements, even though fTavUn needs just one to read true. Ticking
    // PDA_VoirProfEquipe sets the seven elements 9, 12, 15, 18, 21, 25 and 28, among them those of
    // its children, such as 25 for the statistics; unticking it clears all seven. Writing true
    // over a partly granted right therefore extends it.
    case TAccesValeurDroit::fTavTous:
    case TAccesValeurDroit::fTavUn:
        for (int i = 0; i < a.NombreElements; ++i)
            ATav.Changer(a.Ensemble, a.Elements[size_t(i)], v);
        return;
    // The right is the absence of the elements, hence the inverted value: ticking "!B94" removes
    // 94, and unticking it puts 94 back.
    case TAccesValeurDroit::fTavAbsent:
        for (int i = 0; i < a.NombreElements; ++i)
            ATav.Changer(a.Ensemble, a.Elements[size_t(i)], !v);
        return;
    // Starting from 202 and 203 both present, a tick removes 202, and Lire gives true because 203
    // remains. A direct untick puts 202 back: this right becomes false while its parent stays
    // true. A tick never adds 203, so it reads back as true only if 203 is already there, that is,
    // once the parent right has been granted.
    case TAccesValeurDroit::fTavSeulSecond:
        // The user's write moves the other groups' element (202); unticked by propagation,
        // the parent has cleared both and the child clears its own.
        if (v || ADirect)
            ATav.Changer(1, 202, !v);
        else
            ATav.Changer(1, 203, false);
        return;
    default: break;
    }
    // Bloc is written for reading and returns a const pointer. Removing the const is legal here
    // because AProfil is a non-const reference, and it spares a second copy of the choice of
    // block. As in Lire, the Tav forms have already returned, so the pointer is not null.
    uint8_t *bloc = const_cast<uint8_t *>(Bloc(AGenre, AProfil));
    // Writes the number in its stored unit, without the division by 1000 that StrDeNombre applies
    // for display: a limit shown as 4 has to arrive here as 4000. The test comes before the forms
    // for the same reason as in Lire, a count being resolved as fChamp.
    if (EstDroitNombre(ADroit.Definition->Droit)) {
        a.Types[0]->EcrireOrdinal(bloc + a.Offsets[0], AValeur.Valeur);
        return;
    }
    switch (a.Forme) {
    // The stored field says the opposite of the right, so ticking a row such as
    // "!MasquerAppreciation" writes 0.
    case TAccesValeurDroit::fNonChamp: EcrireBooleen(bloc, a, 0, !v); return;
    // The same rule as for the pair 202/203, applied to fields: index 0 is GestionGAEVAutorisee
    // and index 1 GestionNonGAEVAutorisee. A tick clears the second, a direct untick sets it again
    // and so gives back the wider right, and an untick passed down from the parent clears the
    // first. The order of the two names in the table therefore matters.
    case TAccesValeurDroit::fPremierSansSecond:
        if (v || ADirect)
            EcrireBooleen(bloc, a, 1, !v);
        else
            EcrireBooleen(bloc, a, 0, false);
        return;
    // Covers fChamp, fTous and fUn: each field takes the value, so reading back gives v in all
    // three cases. As with the elements of T, ticking a right of form fUn sets all its fields and
    // not just one.
    default:
        for (int i = 0; i < a.NombreChamps; ++i) EcrireBooleen(bloc, a, i, v);
        return;
    }
}
