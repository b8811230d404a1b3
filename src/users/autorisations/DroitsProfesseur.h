#pragma once

// The vocabulary of a teachers' rights profile as the profile window shows it: 22
// categories, 182 right rows, the product genres each right exists in and the profile
// field (or timetable-client right elements) that holds its value in each genre.

#include "core/socle/Exceptions.h"
#include "school/personnels/AutorisationProfesseur.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The product genres of a value; GPDA_Global is no block, only a summary of the others.
enum TypeGenreProfDroitAutorisation : uint8_t {
    GPDA_Dorvane = 0,
    GPDA_Velmar = 1,
    GPDA_Internet = 2,
    GPDA_Tav = 3,
    GPDA_Global = 4
};
// Bit n = genre n.
using TypeGenresProfDroitAutorisation = uint8_t;
constexpr TypeGenresProfDroitAutorisation GenreEnBit(TypeGenreProfDroitAutorisation AGenre) {
    return TypeGenresProfDroitAutorisation(1u << AGenre);
}
constexpr bool ContientGenre(TypeGenresProfDroitAutorisation AGenres,
                             TypeGenreProfDroitAutorisation AGenre) {
    return (AGenres >> AGenre) & 1;
}
constexpr TypeGenresProfDroitAutorisation GenresDVIT = 0x0F;

enum TypeGuiProfDroitCategorie : uint8_t {
    GPDC_Generalites,
    GPDC_Eleves,
    GPDC_ServicesEtNotation,
    GPDC_Competences,
    GPDC_ReleveDeNotes_Bulletins,
    GPDC_Appreciations,
    GPDC_ResultatsOrientations,
    GPDC_AbsencesEtRetards,
    GPDC_FeuillesDAppel,
    GPDC_PunitionsSanctions,
    GPDC_Communication,
    GPDC_CahierDeTextes,
    GPDC_Stages,
    GPDC_TAV,
    GPDC_EmploiDuTemps,
    GPDC_ModifEmploiDuTemps,
    GPDC_Reservations,
    GPDC_Absences,
    GPDC_Rencontres,
    GPDC_Conseil,
    GPDC_Trombinoscope,
    GPDC_Intendance
};
TAV_INFO_TYPE_ENUMERATION(TypeGuiProfDroitCategorie, u"GPDC_Generalites", u"GPDC_Eleves",
                          u"GPDC_ServicesEtNotation", u"GPDC_Competences",
                          u"GPDC_ReleveDeNotes_Bulletins", u"GPDC_Appreciations",
                          u"GPDC_ResultatsOrientations", u"GPDC_AbsencesEtRetards",
                          u"GPDC_FeuillesDAppel", u"GPDC_PunitionsSanctions", u"GPDC_Communication",
                          u"GPDC_CahierDeTextes", u"GPDC_Stages", u"GPDC_TAV",
                          u"GPDC_EmploiDuTemps", u"GPDC_ModifEmploiDuTemps", u"GPDC_Reservations",
                          u"GPDC_Absences", u"GPDC_Rencontres", u"GPDC_Conseil",
                          u"GPDC_Trombinoscope", u"GPDC_Intendance")
constexpr int NombreCategoriesGuiProfDroit = 22;
// Bit n = category n.
using TypeCategoriesGuiProfDroit = uint32_t;
constexpr TypeCategoriesGuiProfDroit ToutesCategoriesGuiProfDroit = 4194303;
constexpr TypeCategoriesGuiProfDroit CategorieEnBit(TypeGuiProfDroitCategorie ACategorie) {
    return TypeCategoriesGuiProfDroit(1u << ACategorie);
}

// The rights; the numbering is fixed, values without a row included.
enum TypeIdGuiProfDroitAutorisation : uint8_t {
    PDA_Nul = 0,
    PDA_ImportFichierNote = 1,
    PDA_ModifierFicheProf = 2,
    PDA_AutoriserAccesIdentConnexion = 3,
    PDA_AccesModeConseilDeClasse = 4,
    PDA_AutoriserEnvoieMailEtablissement = 5,
    PDA_AutoriserTelechargementClientDv = 6,
    PDA_ActiverIManuelDivera = 7,
    PDA_AccesTousEleves = 8,
    PDA_AccesFichesEleves = 9,
    PDA_AccesLoginEleve = 10,
    PDA_AccesFicheResponsables = 11,
    PDA_SaisirParcours = 12,
    PDA_AccesStages = 13,
    PDA_AccesDossierDirIzirorar = 14,
    PDA_CreerDossierDirIzirorar = 15,
    PDA_PublierDossierDirIzirorar = 16,
    PDA_ModifierDossierDirIzirorar = 17,
    PDA_CreerMotifDossierDirIzirorar = 18,
    PDA_SaisirMemosEleves = 19,
    PDA_AccesFichesInfirmerie = 20,
    PDA_AffecterAuxParties = 21,
    PDA_GestionGAEVAutoriseUniquement = 22,
    PDA_CreerSsServices = 23,
    PDA_AccesServicesAutreProf = 24,
    PDA_MasquerAppreciations = 25,
    PDA_ModifierCoefGeneral = 26,
    PDA_SaisieNotesEtDevoirs = 27,
    PDA_ModifParametreService = 28,
    PDA_ModifDevoirsAutresProfs = 29,
    PDA_CreerModifierGrillesDomaine = 30,
    PDA_ModifierGrillesDomaineSocleCommun = 31,
    PDA_CreerModifierGrillesMatiere = 32,
    PDA_SaisirEvaluationGRillesDomaine = 33,
    PDA_SaisirEvaluationGRillesMatiere = 34,
    PDA_ValiderCompetence = 35,
    PDA_AccesBulletinCompetence = 36,
    PDA_AccesReleves = 37,
    PDA_ValiderItems = 38,
    PDA_AccesRecapitulatif = 39,
    PDA_ValiderPalier = 40,
    PDA_AccesRelevesNoteBulletin = 41,
    PDA_ModifMaquetteReleve = 42,
    PDA_ImprimBulletin = 43,
    PDA_SaisiApprGene = 44,
    PDA_ModifApprAutreProf = 45,
    PDA_AccesAssistantSaisie = 46,
    PDA_AccesCorrecteurOrtho = 47,
    PDA_AccesSuiviPluri = 48,
    PDA_AccesSimulation = 49,
    PDA_AccesOrientations = 50,
    PDA_SaisiOrientation = 51,
    PDA_AccesAbsencesRetards = 52,
    PDA_AccesAbsRetCycleEnCours = 53,
    PDA_NbCycleAvt = 54,
    PDA_NbCycleApres = 55,
    PDA_SaisieDemiPension = 56,
    PDA_AccesStat = 57,
    PDA_AccesDispense = 58,
    PDA_SaisirDispense = 59,
    PDA_ReglerAdministrativementAbs = 60,
    PDA_AfficherAppelPlusVS = 61,
    PDA_SaisirAppelAbsence = 62,
    PDA_SaisirAppelRepasAPreparer = 63,
    PDA_SaisirAppelDispense = 64,
    PDA_AccederAuxEvenementsDesAutresCours = 65,
    PDA_SaisirObservations = 66,
    PDA_SaisirObservationsAuxParents = 67,
    PDA_SaisirEncouragements = 68,
    PDA_AccesDefautCDC = 69,
    PDA_SaisirDefautCDC = 70,
    PDA_AfficherAncienAppel = 71,
    PDA_LimiterSaisieAbsSurSesCours = 72,
    PDA_SaisieSimplifieeAncienAppel = 73,
    PDA_SaisieAbsOuverte = 74,
    PDA_SaisirAppelRetard = 75,
    PDA_SaisieExclusions = 76,
    PDA_SaisiePunitionsAutre = 77,
    PDA_SaisieProgrammationPunition = 78,
    PDA_SaisirPassagesInfirmerie = 79,
    PDA_SaisieModifDeRetard = 80,
    PDA_NbJoursAvant = 81,
    PDA_VerrouillageAppel = 82,
    PDA_AccesPunitions = 83,
    PDA_SaisiPunitions = 84,
    PDA_AccesPublipostage = 85,
    PDA_PublierPunitions = 86,
    PDA_StatPunitions = 87,
    PDA_AccesSanctions = 88,
    PDA_SaisiSanctions = 89,
    PDA_AccesPublipostageSanction = 90,
    PDA_PublierSanctions = 91,
    PDA_StatSanctions = 92,
    PDA_AccesIncidents = 93,
    PDA_SaisieIncidents = 94,
    PDA_PublierIncidents = 95,
    PDA_CreerMotifPunitionSanctionIncident = 96,
    PDA_AccesInfos = 97,
    PDA_SaisirInfos = 98,
    PDA_AccesAgenda = 99,
    PDA_SaisieAgenda = 100,
    PDA_TelechargerAgendaIcal = 101,
    PDA_AccesMenu = 102,
    PDA_AccesVacances = 103,
    PDA_DeposerDocumentCasier = 104,
    PDA_ContacterVS = 105,
    PDA_Alerte = 106,
    PDA_PublierListeDiffusion = 107,
    PDA_SaisieCommunicationToutesClasses = 108,
    PDA_SaisieCahierDeTexte = 109,
    PDA_CreerCategoriesCDT = 110,
    PDA_JoindreDocuments = 111,
    PDA_PreciserTailleMaxDocJoint = 112,
    PDA_ConsulterCahierDeTexte = 113,
    PDA_ConsulterSession = 114,
    PDA_SaisieSession = 115,
    PDA_ConsulterStages = 116,
    PDA_LimiterConsultStageEleves = 117,
    PDA_SaisieSuiviStage = 118,
    PDA_SaisieAppreciations = 119,
    PDA_PublipostageConvention = 120,
    PDA_PublipostageOrdreDeMission = 121,
    PDA_ModifierConvention = 122,
    PDA_SaisieStages = 123,
    PDA_LimiterSaisieStageEleves = 124,
    PDA_LimiterSaisieStageClasse = 125,
    PDA_ConsulterEntreprise = 126,
    PDA_SaisieEntreprise = 127,
    PDA_SaisieOffreDeStage = 128,
    PDA_ConsulterMaitreDeStage = 129,
    PDA_SaisieMaitreDeStage = 130,
    PDA_PublipostageAbsence = 131,
    PDA_VoirMesIndispos = 132,
    PDA_SaisirMesIndispos = 133,
    PDA_VoirMesContraintes = 134,
    PDA_SaisirMesContraintes = 135,
    PDA_VoirProfEquipe = 136,
    PDA_VoirIdentiteProfEquipe = 137,
    PDA_VoirStatProfEquipe = 138,
    PDA_VoirCoursProfEquipe = 139,
    PDA_VoirIndisposProfEquipe = 140,
    PDA_VoirContraintesProfEquipe = 141,
    PDA_VoirVSProfEquipe = 142,
    PDA_VoirProfAutres = 143,
    PDA_VoirIdentiteProfAutres = 144,
    PDA_VoirStatProfAutres = 145,
    PDA_VoirCoursProfAutres = 146,
    PDA_VoirIndisposProfAutres = 147,
    PDA_VoirContraintesProfAutres = 148,
    PDA_VoirVSProfAutres = 149,
    PDA_VoirServiceProfs = 150,
    PDA_VoirServiceClasses = 151,
    PDA_AccesOngletSalleAnnuel = 152,
    PDA_AccesOngletMaterielAnnuel = 153,
    PDA_AccesOngletPersonnelAnnuel = 154,
    PDA_AccesTAVMesEleves = 155,
    PDA_AccesTAVClasses = 156,
    PDA_AccesTAVMonEquipe = 157,
    PDA_AccesTAVProfs = 158,
    PDA_AccesTAVPersonnels = 159,
    PDA_AccesTAVSalle = 160,
    PDA_AccesTAVMateriel = 161,
    PDA_VoirGestionSemaine = 162,
    PDA_LimiterCycleVoir = 163,
    PDA_NbCycleAvantVoir = 164,
    PDA_NbCycleApresVoir = 165,
    PDA_LimiterCycleSaisie = 166,
    PDA_NbCycleApresSaisie = 167,
    PDA_VoirTavProfEquipe = 168,
    PDA_VoirAbsenceProfEquipe = 169,
    PDA_VoirTavProfAutres = 170,
    PDA_VoirAbsenceProfAutres = 171,
    PDA_RechercherSalle = 172,
    PDA_ReserverSalle = 173,
    PDA_RechercherMateriel = 174,
    PDA_ReserverMateriel = 175,
    PDA_RechercherCreneau = 176,
    PDA_ReserverCreneau = 177,
    PDA_ModifierMesCours = 178,
    PDA_AjouterProfMesCours = 179,
    PDA_ModifierSallesMesCours = 180,
    PDA_ModifierMaterielsMesCours = 181,
    PDA_ModifierMemoMesCours = 182,
    PDA_ModifierMemosProfEquipeCours = 183,
    PDA_DeplacerMesCours = 184,
    PDA_TelechargerTAVIcal = 185,
    PDA_VoirAbsenceProfDv = 186,
    PDA_ModifierSonTav = 187,
    PDA_ModifierMemosProfEquipeCoursM = 188,
    PDA_LimiterCycleSaisieM = 189,
    PDA_NbCycleApresSaisieM = 190,
    PDA_AccesAbsencesRemplacements = 191,
    PDA_MentionnerMotifsAbsence = 192,
    PDA_VoirMesRencontres = 193,
    PDA_SaisirDesiderataProfMesRencontres = 194,
    PDA_SaisirDureeProfMesRencontres = 195,
    PDA_SaisirIProfMesRencontres = 196,
    PDA_ConsulterMonPlanningRencontres = 197,
    PDA_VoirAutresRencontres = 198,
    PDA_VoirConseilsDeClasse = 199,
    PDA_AccesPhotosEleves = 200,
    PDA_ModifPhotosEleves = 201,
    PDA_TrombiClasse = 202,
    PDA_TrombiProfesseur = 203,
    PDA_TrombiPersonnel = 204,
    PDA_IntendanceVoirTravauxARealiser = 205,
    PDA_IntendanceDemandeTravaux = 206,
};
TAV_INFO_TYPE_ENUMERATION(
    TypeIdGuiProfDroitAutorisation, u"PDA_Nul", u"PDA_ImportFichierNote", u"PDA_ModifierFicheProf",
    u"PDA_AutoriserAccesIdentConnexion", u"PDA_AccesModeConseilDeClasse",
    u"PDA_AutoriserEnvoieMailEtablissement", u"PDA_AutoriserTelechargementClientDv",
    u"PDA_ActiverIManuelDivera", u"PDA_AccesTousEleves", u"PDA_AccesFichesEleves",
    u"PDA_AccesLoginEleve", u"PDA_AccesFicheResponsables", u"PDA_SaisirParcours",
    u"PDA_AccesStages", u"PDA_AccesDossierDirIzirorar", u"PDA_CreerDossierDirIzirorar",
    u"PDA_PublierDossierDirIzirorar", u"PDA_ModifierDossierDirIzirorar",
    u"PDA_CreerMotifDossierDirIzirorar", u"PDA_SaisirMemosEleves", u"PDA_AccesFichesInfirmerie",
    u"PDA_AffecterAuxParties", u"PDA_GestionGAEVAutoriseUniquement", u"PDA_CreerSsServices",
    u"PDA_AccesServicesAutreProf", u"PDA_MasquerAppreciations", u"PDA_ModifierCoefGeneral",
    u"PDA_SaisieNotesEtDevoirs", u"PDA_ModifParametreService", u"PDA_ModifDevoirsAutresProfs",
    u"PDA_CreerModifierGrillesDomaine", u"PDA_ModifierGrillesDomaineSocleCommun",
    u"PDA_CreerModifierGrillesMatiere", u"PDA_SaisirEvaluationGRillesDomaine",
    u"PDA_SaisirEvaluationGRillesMatiere", u"PDA_ValiderCompetence", u"PDA_AccesBulletinCompetence",
    u"PDA_AccesReleves", u"PDA_ValiderItems", u"PDA_AccesRecapitulatif", u"PDA_ValiderPalier",
    u"PDA_AccesRelevesNoteBulletin", u"PDA_ModifMaquetteReleve", u"PDA_ImprimBulletin",
    u"PDA_SaisiApprGene", u"PDA_ModifApprAutreProf", u"PDA_AccesAssistantSaisie",
    u"PDA_AccesCorrecteurOrtho", u"PDA_AccesSuiviPluri", u"PDA_AccesSimulation",
    u"PDA_AccesOrientations", u"PDA_SaisiOrientation", u"PDA_AccesAbsencesRetards",
    u"PDA_AccesAbsRetCycleEnCours", u"PDA_NbCycleAvt", u"PDA_NbCycleApres",
    u"PDA_SaisieDemiPension", u"PDA_AccesStat", u"PDA_AccesDispense", u"PDA_SaisirDispense",
    u"PDA_ReglerAdministrativementAbs", u"PDA_AfficherAppelPlusVS", u"PDA_SaisirAppelAbsence",
    u"PDA_SaisirAppelRepasAPreparer", u"PDA_SaisirAppelDispense",
    u"PDA_AccederAuxEvenementsDesAutresCours", u"PDA_SaisirObservations",
    u"PDA_SaisirObservationsAuxParents", u"PDA_SaisirEncouragements", u"PDA_AccesDefautCDC",
    u"PDA_SaisirDefautCDC", u"PDA_AfficherAncienAppel", u"PDA_LimiterSaisieAbsSurSesCours",
    u"PDA_SaisieSimplifieeAncienAppel", u"PDA_SaisieAbsOuverte", u"PDA_SaisirAppelRetard",
    u"PDA_SaisieExclusions", u"PDA_SaisiePunitionsAutre", u"PDA_SaisieProgrammationPunition",
    u"PDA_SaisirPassagesInfirmerie", u"PDA_SaisieModifDeRetard", u"PDA_NbJoursAvant",
    u"PDA_VerrouillageAppel", u"PDA_AccesPunitions", u"PDA_SaisiPunitions",
    u"PDA_AccesPublipostage", u"PDA_PublierPunitions", u"PDA_StatPunitions", u"PDA_AccesSanctions",
    u"PDA_SaisiSanctions", u"PDA_AccesPublipostageSanction", u"PDA_PublierSanctions",
    u"PDA_StatSanctions", u"PDA_AccesIncidents", u"PDA_SaisieIncidents", u"PDA_PublierIncidents",
    u"PDA_CreerMotifPunitionSanctionIncident", u"PDA_AccesInfos", u"PDA_SaisirInfos",
    u"PDA_AccesAgenda", u"PDA_SaisieAgenda", u"PDA_TelechargerAgendaIcal", u"PDA_AccesMenu",
    u"PDA_AccesVacances", u"PDA_DeposerDocumentCasier", u"PDA_ContacterVS", u"PDA_Alerte",
    u"PDA_PublierListeDiffusion", u"PDA_SaisieCommunicationToutesClasses",
    u"PDA_SaisieCahierDeTexte", u"PDA_CreerCategoriesCDT", u"PDA_JoindreDocuments",
    u"PDA_PreciserTailleMaxDocJoint", u"PDA_ConsulterCahierDeTexte", u"PDA_ConsulterSession",
    u"PDA_SaisieSession", u"PDA_ConsulterStages", u"PDA_LimiterConsultStageEleves",
    u"PDA_SaisieSuiviStage", u"PDA_SaisieAppreciations", u"PDA_PublipostageConvention",
    u"PDA_PublipostageOrdreDeMission", u"PDA_ModifierConvention", u"PDA_SaisieStages",
    u"PDA_LimiterSaisieStageEleves", u"PDA_LimiterSaisieStageClasse", u"PDA_ConsulterEntreprise",
    u"PDA_SaisieEntreprise", u"PDA_SaisieOffreDeStage", u"PDA_ConsulterMaitreDeStage",
    u"PDA_SaisieMaitreDeStage", u"PDA_PublipostageAbsence", u"PDA_VoirMesIndispos",
    u"PDA_SaisirMesIndispos", u"PDA_VoirMesContraintes", u"PDA_SaisirMesContraintes",
    u"PDA_VoirProfEquipe", u"PDA_VoirIdentiteProfEquipe", u"PDA_VoirStatProfEquipe",
    u"PDA_VoirCoursProfEquipe", u"PDA_VoirIndisposProfEquipe", u"PDA_VoirContraintesProfEquipe",
    u"PDA_VoirVSProfEquipe", u"PDA_VoirProfAutres", u"PDA_VoirIdentiteProfAutres",
    u"PDA_VoirStatProfAutres", u"PDA_VoirCoursProfAutres", u"PDA_VoirIndisposProfAutres",
    u"PDA_VoirContraintesProfAutres", u"PDA_VoirVSProfAutres", u"PDA_VoirServiceProfs",
    u"PDA_VoirServiceClasses", u"PDA_AccesOngletSalleAnnuel", u"PDA_AccesOngletMaterielAnnuel",
    u"PDA_AccesOngletPersonnelAnnuel", u"PDA_AccesTAVMesEleves", u"PDA_AccesTAVClasses",
    u"PDA_AccesTAVMonEquipe", u"PDA_AccesTAVProfs", u"PDA_AccesTAVPersonnels", u"PDA_AccesTAVSalle",
    u"PDA_AccesTAVMateriel", u"PDA_VoirGestionSemaine", u"PDA_LimiterCycleVoir",
    u"PDA_NbCycleAvantVoir", u"PDA_NbCycleApresVoir", u"PDA_LimiterCycleSaisie",
    u"PDA_NbCycleApresSaisie", u"PDA_VoirTavProfEquipe", u"PDA_VoirAbsenceProfEquipe",
    u"PDA_VoirTavProfAutres", u"PDA_VoirAbsenceProfAutres", u"PDA_RechercherSalle",
    u"PDA_ReserverSalle", u"PDA_RechercherMateriel", u"PDA_ReserverMateriel",
    u"PDA_RechercherCreneau", u"PDA_ReserverCreneau", u"PDA_ModifierMesCours",
    u"PDA_AjouterProfMesCours", u"PDA_ModifierSallesMesCours", u"PDA_ModifierMaterielsMesCours",
    u"PDA_ModifierMemoMesCours", u"PDA_ModifierMemosProfEquipeCours", u"PDA_DeplacerMesCours",
    u"PDA_TelechargerTAVIcal", u"PDA_VoirAbsenceProfDv", u"PDA_ModifierSonTav",
    u"PDA_ModifierMemosProfEquipeCoursM", u"PDA_LimiterCycleSaisieM", u"PDA_NbCycleApresSaisieM",
    u"PDA_AccesAbsencesRemplacements", u"PDA_MentionnerMotifsAbsence", u"PDA_VoirMesRencontres",
    u"PDA_SaisirDesiderataProfMesRencontres", u"PDA_SaisirDureeProfMesRencontres",
    u"PDA_SaisirIProfMesRencontres", u"PDA_ConsulterMonPlanningRencontres",
    u"PDA_VoirAutresRencontres", u"PDA_VoirConseilsDeClasse", u"PDA_AccesPhotosEleves",
    u"PDA_ModifPhotosEleves", u"PDA_TrombiClasse", u"PDA_TrombiProfesseur", u"PDA_TrombiPersonnel",
    u"PDA_IntendanceVoirTravauxARealiser", u"PDA_IntendanceDemandeTravaux")

// A cell's value: undetermined or mixed (Null), a check box, or a number.
struct TypeValeurDroitProf {
    enum TypeGenreValeur : uint8_t { vNull, vBooleen, vEntier };
    TypeGenreValeur Genre = vNull;
    int32_t Valeur = 0;

    static TypeValeurDroitProf Null() { return {}; }
    static TypeValeurDroitProf Booleen(bool AValeur) { return {vBooleen, AValeur ? 1 : 0}; }
    static TypeValeurDroitProf Entier(int32_t AValeur) { return {vEntier, AValeur}; }
    bool EstNull() const { return Genre == vNull; }
    // A Boolean true; a category's partly ticked cell holds the integer 2.
    bool EstCoche() const { return Genre == vBooleen && Valeur != 0; }
    bool operator==(const TypeValeurDroitProf &) const = default;
};
TAV_INFO_TYPE_ENUMERATION(TypeValeurDroitProf::TypeGenreValeur, u"vNull", u"vBooleen", u"vEntier")
TAV_INFO_TYPE_ENREGISTREMENT(TypeValeurDroitProf, TAV_CHAMP(Genre), TAV_CHAMP(Valeur))

using TypeTabValeurDroitProf = std::array<TypeValeurDroitProf, 5>;

// One display row of the tree.
struct TypeAffichageProfDroitsAutorisation {
    bool FEstCalcule;
    int32_t FValeurTri;
    bool FVisible;
    TypeGuiProfDroitCategorie FIdGuiCategorie;
    TypeIdGuiProfDroitAutorisation FIdGuiDroit;
    uint32_t FNumeroArticlePere;
    int32_t FNiveau;
    QString FLibelle;
    bool FForceInvisible;
    TypeGenresProfDroitAutorisation FGPDAs_Possible;
    TypeTabValeurDroitProf FTabValeur;

    bool EstUneCategorie() const { return FIdGuiDroit == PDA_Nul; }
    bool EstUnNombre() const;
    bool EstUneCoche() const { return !EstUneCategorie() && !EstUnNombre(); }
    bool EstGrise(TypeGenreProfDroitAutorisation AGenre) const;
    TypeValeurDroitProf Valeur(TypeGenreProfDroitAutorisation AGenre) const {
        return FTabValeur[AGenre];
    }
    // "??" for an undetermined Global number; right 112 shows megabytes.
    QString StrDeNombre(TypeGenreProfDroitAutorisation AGenre) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffichageProfDroitsAutorisation, TAV_CHAMP(FEstCalcule),
                             TAV_CHAMP(FValeurTri), TAV_CHAMP(FVisible), TAV_CHAMP(FIdGuiCategorie),
                             TAV_CHAMP(FIdGuiDroit), TAV_CHAMP(FNumeroArticlePere),
                             TAV_CHAMP(FNiveau), TAV_CHAMP(FLibelle), TAV_CHAMP(FForceInvisible),
                             TAV_CHAMP(FGPDAs_Possible), TAV_CHAMP(FTabValeur))

bool EstDroitNombre(TypeIdGuiProfDroitAutorisation ADroit);

// The offset and type of a dotted field path ("AutStage.SaisieStage") inside a described record;
// false when a name is not one of its fields or the field ends past the record.
bool ResoudreCheminChamp(const TInfoType *ARecord, const QString &AChemin, int32_t &AOffset,
                         const TInfoType *&AType);
// The rights a Global tick on their category leaves unticked.
bool EstDroitRestrictif(TypeIdGuiProfDroitAutorisation ADroit);

// The 80-byte block of the timetable client's rights as the tree reads it: two 256-element
// sets and the two counts it shows.
struct TBlocDroitsTav {
    std::array<uint8_t, 80> Octets{};

    bool Contient(int AEnsemble, uint8_t AElement) const {
        return (Octets[size_t(AEnsemble * 32 + AElement / 8)] >> (AElement % 8)) & 1;
    }
    void Changer(int AEnsemble, uint8_t AElement, bool AValeur);
    // Tav number 1 (byte 68) and 2 (byte 76).
    uint32_t Nombre(int ANumero) const;
    void SetNombre(int ANumero, uint32_t AValeur);

    // The first 80 bytes of the profile's array (missing ones zero), the sets masked for
    // the school product; and back.
    static TBlocDroitsTav DepuisOctets(const QByteArray &AOctets);
    QByteArray EnOctets() const;
};

// How one genre's value of a right is held.
struct TAccesValeurDroit {
    enum TypeForme : uint8_t {
        fAucune,
        fChamp,             // the field itself
        fNonChamp,          // its negation
        fTous,              // every field set; writing sets or clears them all
        fUn,                // at least one set (right 21); writing sets both
        fPremierSansSecond, // the first set, the second clear (right 22)
        fTavTous,           // every element present (A n, A ⊇ {...})
        fTavUn,             // at least one present
        fTavAbsent,         // the element absent
        fTavSeulSecond,     // 203 present and 202 absent
        fTavNombre          // a count of the block
    };
    TypeForme Forme = fAucune;
    // Field forms: offsets in the genre's block and their widths; numbers are integers.
    std::array<int32_t, 4> Offsets{};
    std::array<const TInfoType *, 4> Types{};
    int NombreChamps = 0;
    // Tav forms: the set (0 = A, 1 = B), the elements, or the count's number.
    int Ensemble = 0;
    std::array<uint8_t, 8> Elements{};
    int NombreElements = 0;
};

// A definition of the tree that names a field or an element outside the profile.
TAV_EXCEPTION(EDefinitionDroitProfInvalide, Exception)

// One right row of the tree as it is defined.
struct TDefinitionDroitProf {
    TypeIdGuiProfDroitAutorisation Droit;
    TypeGuiProfDroitCategorie Categorie;
    // PDA_Nul: a child of the category row.
    TypeIdGuiProfDroitAutorisation Parent;
    int32_t Niveau;
    const char16_t *Libelle;
    // The text when the grids are in cycles; null when the label is the same.
    const char16_t *LibelleCycles;
    bool ProfPrincipal;
    TypeGenresProfDroitAutorisation Genres;
    // The fields of D and I (the same path in both blocks), of V, and the Tav rule.
    const char *ChampDI;
    const char *ChampV;
    const char *Tav;
};

// The tree in its insertion order; its accesses resolved against the profile's record
// descriptions once, and refused then when a name or an element falls outside them.
class TArbreDroitsProfesseur {
public:
    struct TDroit {
        const TDefinitionDroitProf *Definition;
        // Per genre D, V, I, T.
        std::array<TAccesValeurDroit, 4> Acces;
    };

    // The shared tree, built on first use.
    static const TArbreDroitsProfesseur &Instance();
    // Builds and checks a tree from the given definitions (for the checks' tests).
    explicit TArbreDroitsProfesseur(std::span<const TDefinitionDroitProf> ADefinitions);

    std::span<const TDroit> Droits() const { return FDroits; }
    // The first row of a right; nullptr for PDA_Nul or a value without a row.
    const TDroit *Droit(TypeIdGuiProfDroitAutorisation ADroit) const;
    static QString LibelleCategorie(TypeGuiProfDroitCategorie ACategorie);
    static std::span<const TDefinitionDroitProf> Definitions();

    // The value of a genre D, V, I or T read from the profile copy and the Tav block.
    static TypeValeurDroitProf Lire(const TDroit &ADroit, TypeGenreProfDroitAutorisation AGenre,
                                    const TypeAutorisationProfesseur &AProfil,
                                    const TBlocDroitsTav &ATav);
    // The inverse rule; the extra elements some rights tick are not written here.
    static void Ecrire(const TDroit &ADroit, TypeGenreProfDroitAutorisation AGenre,
                       const TypeValeurDroitProf &AValeur, TypeAutorisationProfesseur &AProfil,
                       TBlocDroitsTav &ATav, bool ADirect = true);

private:
    std::vector<TDroit> FDroits;
    std::array<int16_t, 256> FPremierRang;
};
