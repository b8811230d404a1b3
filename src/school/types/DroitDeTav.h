#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/types/TypesChiffres.h"
#include "school/types/DroitsFonctionnels.h"
#include "school/types/PrecisionDroit.h"
#include "school/types/StatutConnexion.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// The kinds of data the connected user's rights are asked about. Callers pass them as
// bytes: a value outside the enumeration answers false everywhere.
enum TypeDroitQuoi : uint8_t {
    DQ_SansDroit,
    DQ_NonGere,
    DQ_Matiere,
    DQ_MatiereGEP,
    DQ_ContrainteMatiere,
    DQ_PreRentree,
    DQ_UtilisateursServeur,
    DQ_UtilisateursBase,
    DQ_Cours,
    DQ_Cours_Indispo,
    DQ_Cours_Place,
    DQ_Cours_Periode,
    DQ_Cours_Frequence,
    DQ_Cours_Duree,
    DQ_Cours_Precision,
    DQ_Cours_Caracteristique,
    DQ_Cours_Matiere,
    DQ_Cours_Classe,
    DQ_Cours_Prof,
    DQ_Cours_Salle,
    DQ_Cours_Personnel,
    DQ_Cours_Materiel,
    DQ_Conseil,
    DQ_Conseil_Session,
    DQ_Conseil_Place,
    DQ_Conseil_PrioriteCours,
    DQ_Conseil_CaractereObligatoire,
    DQ_Conseil_IndispoProfesseur,
    DQ_Conseil_IndispoParticipant,
    DQ_Rencontre,
    DQ_Rencontre_Session,
    DQ_Rencontre_IndispoProfesseur,
    DQ_Rencontre_IndispoParent,
    DQ_Rencontre_Place,
    DQ_Rencontre_Duree,
    DQ_Rencontre_Salle,
    DQ_Rencontre_AEuLieu,
    DQ_Rencontre_Caracteristique,
    DQ_Rencontre_Desiderata,
    DQ_Rencontre_DesiderataParent,
    DQ_Rencontre_DesiderataProfesseur,
    DQ_Professeur,
    DQ_ProfesseurGEP,
    DQ_Professeurs_InfoProfessionnel,
    DQ_Professeurs_Identite,
    DQ_Professeurs_Contrainte,
    DQ_Professeurs_Indispo,
    DQ_Professeurs_Caracteristique,
    DQ_Professeurs_CaracteristiqueEtConseil,
    DQ_Professeurs_Statistique,
    DQ_Professeurs_Cours,
    DQ_Professeurs_Photo,
    DQ_Professeurs_CorrespondanceImportExport,
    DQ_Parametre,
    DQ_Parametre_Site,
    DQ_Parametre_Identite,
    DQ_Parametre_Horaire,
    DQ_Parametre_MiJournee,
    DQ_Parametre_AnneeScolaire,
    DQ_Parametre_Periode,
    DQ_Parametre_DemiPension,
    DQ_Parametre_Recreation,
    DQ_Parametre_SauvegardeArchivage,
    DQ_Parametre_CourrierArchivage,
    DQ_Parametre_TraitementsAuto,
    DQ_Pole,
    DQ_Salle,
    DQ_Salle_Indispo,
    DQ_Salle_Contrainte,
    DQ_Salle_Caracteristique,
    DQ_GroupeSalle,
    DQ_Eleve,
    DQ_Eleve_Scolarite,
    DQ_Eleve_ScolariteAnneeEnCours,
    DQ_Eleve_Identite,
    DQ_Eleve_Photo,
    DQ_Eleve_MDPLogin,
    DQ_Eleve_Affectation,
    DQ_Eleve_Tav,
    DQ_Eleve_ChangerEleveDePartieNonGAEV,
    DQ_Eleve_ChangerEleveDePartieGAEV,
    DQ_Classe_Tav,
    DQ_Groupe_Tav,
    DQ_Salle_Tav,
    DQ_Personnel_Tav,
    DQ_Materiel_Tav,
    DQ_Responsable,
    DQ_Responsable_Identite,
    DQ_Personnel,
    DQ_Personnel_Identite,
    DQ_Personnel_Indispo,
    DQ_Materiel,
    DQ_Materiel_Indispo,
    DQ_Classe,
    DQ_Classe_Indispo,
    DQ_Classe_Contrainte,
    DQ_Classe_Caracteristique,
    DQ_Classe_CorrespondanceImportExport,
    DQ_Login,
    DQ_MDP,
    DQ_AffectionProfilProfesseur,
    DQ_ReservationSallePar,
    DQ_ReservationMaterielPar,
    DQ_Absence,
    DQ_Absence_Motif,
    DQ_Absence_Classe,
    DQ_Absence_Professeur,
    DQ_Absence_Personnel,
    DQ_Remplacement_Professeur,
    DQ_Remplacement_Personnel,
    DQ_Semaine_Salle_MesCours,
    DQ_Semaine_Salle_Cours,
    DQ_Semaine_Classe_Cours,
    DQ_Semaine_Professeur_Cours,
    DQ_Semaine_Personnel_Cours,
    DQ_Semaine_Materiel_Cours,
    DQ_Semaine_Materiel_MesCours,
    DQ_Semaine_Place_MesCours,
    DQ_Semaine_Professeur_MesCours,
    DQ_Semaine_Matiere_MesCours,
    DQ_CourrierEnvoye,
    DQ_CourrierEnvoyeEleves,
    DQ_CourrierEnvoyeProfesseurs,
    DQ_CourrierEnvoyePersonnels,
    DQ_CourrierEnvoyeResponsables,
    DQ_CourrierType,
    DQ_SMSEnvoye,
    DQ_SMSEnvoyeEleves,
    DQ_SMSEnvoyeProfesseurs,
    DQ_SMSEnvoyePersonnels,
    DQ_SMSEnvoyeResponsables,
    DQ_SMSType,
    DQ_Semaine_Memo_Cours,
    DQ_Semaine_Scission_MesCours,
    DQ_Agenda,
};
constexpr int NombreDroitsQuoi = int(DQ_Agenda) + 1;

// The resources that "belong" to a teacher user, which lists and grids show him.
enum TypeGenreFiltrageAffichage : uint8_t {
    eGFA_MonEquipePedagogiquePP,
    eGFA_MesClasses,
    eGFA_MesGroupes,
    eGFA_MesEleves,
    eGFA_MesCollegues,
    eGFA_MesElevesPP,
    eGFA_MesElevesResponsables
};
constexpr int NombreGenresFiltrageAffichage = int(eGFA_MesElevesResponsables) + 1;

// Where a filter is asked for: a filter the general consultation right makes useless does
// not apply to the annual or weekly timetables.
enum TypeExtensionFiltrageAffichage : uint8_t {
    eEFA_Aucune,
    eEFA_PourTavsAnnuel,
    eEFA_PourTavsSemaine
};

// Action codes of the combined questions; any other code answers true.
enum TypeActionDroit : uint8_t {
    ADr_Consultation = 0,
    ADr_Modification = 1,
    ADr_Creation = 2,
    ADr_Suppression = 3,
    ADr_Edition = 4
};

// Stands for every resource in the per-resource questions.
constexpr uint32_t NumeroToutesRessources = 4294967295u;

// The connected user's rights: one process-wide object, found in the extension registry
// (GetDroitDeTav). No question raises; nothing but Initialiser changes the answers.
struct IDroitDeTav : IInterface {
    TAV_GUID("{1CC804B5-C73E-42FC-9ED1-6AAFC6B5AAE8}")
    // After every login and every change of connection status or of open school base.
    // ADroits is copied. ABase may be nil.
    virtual void Initialiser(TypeStatutConnexion AConnexion, const TypeDroitsFonctionnels &ADroits,
                             const TypeLoginChiffre &ALogin, TBaseViVur *ABase,
                             bool AEstUtilisateurAdministration, uint32_t ANumeroPourPrincipal,
                             uint32_t ANumeroPourSecondaire) = 0;
    virtual bool AutoriseConsultation(uint8_t AQuoi) = 0;
    virtual bool AutoriseConsultationSur(uint8_t AQuoi, uint32_t ANumero) = 0;
    virtual bool AutoriseCreation(uint8_t AQuoi) = 0;
    virtual bool AutoriseCreationSur(uint8_t AQuoi, uint32_t ANumero) = 0;
    virtual bool AutoriseModification(uint8_t AQuoi) = 0;
    virtual bool AutoriseModificationSur(uint8_t AQuoi, uint32_t ANumero) = 0;
    virtual bool AutoriseSuppression(uint8_t AQuoi) = 0;
    virtual bool AutoriseSuppressionSur(uint8_t AQuoi, uint32_t ANumero) = 0;
    virtual bool AutoriseEdition(uint8_t AQuoi) = 0;
    virtual bool AutoriseEditionSur(uint8_t AQuoi, uint32_t ANumero) = 0;
    // Features 0 to 138.
    virtual bool AutoriseFonctionnalite(uint8_t AFonctionnalite) = 0;
    virtual bool AutoriseActionSur(uint8_t AAction, uint8_t AQuoi, uint32_t ANumero) = 0;
    // The action in general or on one of the teacher's own resources.
    virtual bool AutoriseActionPourSoi(uint8_t AAction, uint8_t AQuoi) = 0;
    // The cycles in which courses may be changed; AMode 1 for the cycle grids.
    virtual bool GetBornesCyclesModifiables(uint8_t AMode, uint32_t &APremier,
                                            uint32_t &ADernier) = 0;
    // The filter's numbers in increasing order when it applies; empty otherwise.
    virtual bool GetListeFiltrage(uint8_t AGenre, TCardinalDynArray &AListe,
                                  TypeExtensionFiltrageAffichage AExtension) = 0;
    virtual bool AvecFiltrage(uint8_t AGenre, TypeExtensionFiltrageAffichage AExtension) = 0;
    virtual bool EstDansFiltrage(uint8_t AGenre, uint32_t ANumero) = 0;
    virtual bool InterditModification(uint8_t AQuoi) = 0;
    virtual bool InterditModificationSur(uint8_t AQuoi, uint32_t ANumero) = 0;
    virtual bool EstEnConsultation() = 0;
    virtual bool EstSuperviseur() = 0;
    // 0 when the connected user is no teacher.
    virtual uint32_t GetNumeroProfesseur() = 0;
    // The numbers consultable for at least one of the kinds, increasing, each once.
    virtual void NumerosAutorisesEnConsultation(TCardinalDynArray &AResultat,
                                                std::span<const uint32_t> ANumeros,
                                                std::span<const uint8_t> AQuoi) = 0;
    virtual bool AutoriseMemoCours(bool AModification, uint32_t ANumeroCours) = 0;
    // False when the holder has no number, or with AHorsSuperviseur for the supervisor.
    virtual bool GetPourPrincipal(TypePrecisionDroitPour &APour, bool AHorsSuperviseur) = 0;
    virtual bool AutorisePrecisionDroit(uint8_t AGenre, uint32_t ANumero) = 0;

    // What the school layer's tasks ask: the user is of the administration group (never
    // the guest); feature ANumero is granted; the connection allows changes.
    virtual bool EstAdministrateur() = 0;
    virtual bool DroitAccorde(uint32_t ANumero) = 0;
    virtual bool ConnexionAutoriseModification() = 0;

protected:
    ~IDroitDeTav() = default;
};

// The kinds of data the shared school layer asks about.
enum TypeDroitQuoiVUZ : uint8_t {
    DQs_SansDroit,
    DQs_NonGere,
    DQs_Parametre,
    DQs_Parametre_Identite,
    DQs_Parametre_AnneeScolaire,
    DQs_Parametre_Horaire,
    DQs_Parametre_MiJournee,
    DQs_Parametre_SauvegardeArchivage,
    DQs_CommentaireBase,
    DQs_Matiere,
    DQs_Classe_EquipePedagogique,
    DQs_Professeurs_Identite,
    DQs_Professeurs_Photo,
    DQs_Professeurs_Caracteristique,
    DQs_Professeurs_InfoProfessionnel,
    DQs_Login,
    DQs_MDP,
    DQs_AffectionProfilProfesseur,
    DQs_Personnel_Identite,
    DQs_Personnel_Photo,
    DQs_Responsable,
    DQs_Responsable_Identite,
    DQs_Responsable_MDPLogin,
    DQs_Eleves,
    DQs_Eleves_Identite,
    DQs_Eleves_Photo,
    DQs_Eleves_Affectation,
    DQs_Eleves_Scolarite,
    DQs_Eleves_ScolariteAnneeEnCours,
    DQs_Eleves_MDPLogin,
    DQs_Eleves_Attestations,
    DQs_Eleves_ChangerEleveDePartieNonGAEV,
    DQs_Eleves_ChangerEleveDePartieGAEV,
    DQs_Eleves_ProjetAccompagement,
    DQs_Eleves_ProjetAccompagementExt,
    DQs_Eleves_PA_InfosConfidentiels,
    DQs_Eleves_AllergiesConfidentielles,
    DQs_Cours_Precision,
    DQs_UtilisateursServeur,
    DQs_Indispos,
    DQs_Desideratas,
    DQs_DureeDesiderata,
    DQs_SuiviPluriAnnuel,
};
constexpr int NombreDroitsQuoiVUZ = int(DQs_SuiviPluriAnnuel) + 1;

// The shared school layer's questions, answered by the same rights object.
struct IDroitDeVUZ : IInterface {
    TAV_GUID("{7B2E4C19-5A8D-4F36-B0E1-9C3D72A6F158}")
    virtual bool AutoriseConsultationVUZ(uint8_t AQuoi) = 0;
    virtual bool AutoriseConsultationSurVUZ(uint8_t AQuoi, uint32_t ANumero) = 0;
    virtual bool AutoriseCreationVUZ(uint8_t AQuoi) = 0;
    virtual bool AutoriseModificationVUZ(uint8_t AQuoi) = 0;
    virtual bool AutoriseModificationSurVUZ(uint8_t AQuoi, uint32_t ANumero) = 0;
    virtual bool AutoriseSuppressionVUZ(uint8_t AQuoi) = 0;
    virtual bool AutoriseFonctionnaliteVUZ(uint8_t AQuoi) = 0;
    // AGenre 0: oneself as a teacher; 2: administrator on the current data server; 3: 2 and
    // not consultation-only.
    virtual bool AutoriseSurIndividuVUZ(uint8_t AGenre, uint32_t ANumero) = 0;
    virtual bool AutoriseActionPourSoiVUZ(uint8_t AAction, uint8_t AQuoi) = 0;
    virtual uint32_t GetNumeroProfesseur() = 0;
    // ANonLu is not read.
    virtual bool GetPourPrincipal(uint32_t ANonLu, TypePrecisionDroitPour &APour,
                                  bool AHorsSuperviseur) = 0;

protected:
    ~IDroitDeVUZ() = default;
};

// The rights object registered under IDroitDeTav; nil before it is registered.
TPtr<IDroitDeTav> GetDroitDeTav();
