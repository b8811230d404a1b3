/*
 * Sets the first values of a school base's general switches and manages the links to the year and
 * grid blocks. InitialiserNouvelleBase keeps the country's record and takes five settings from it,
 * among them the attachment size limit and the intendance switch; the other values it writes are
 * fixed here.
 */
#include "school/parametres/ParametresConfiguration.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ParametresConfiguration, RS_CommentaireBase,
              "Ici, vous pouvez saisir un commentaire lié  à votre fichier.")

TAV_BLOC_DEFINITIONS(Configuration)

TParametresConfiguration::TParametresConfiguration(const TPtr<TParametresAnnee> &AAnnee,
                                                   const TPtr<TParametresGrille> &AGrille)
    : FAnnee(AAnnee), FGrille(AGrille) {}

void TParametresConfiguration::Destroy() {
    // Both links are dropped before the inherited Destroy, so Annee() and Grille() return null
    // pointers afterwards.
    FAnnee = nullptr;
    FGrille = nullptr;
    _TParametresConfiguration::Destroy();
}

void TParametresConfiguration::InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    FAfficherSequences = false;
    FDisciplineProfesseurAffichee = false;
    // The text is translated once and stored as an ordinary string; a later change of language
    // does not alter it in the base.
    FCommentaireBase = ChargerChaineRessourceTraduite(ParametresConfiguration_RS_CommentaireBase);
    FFichierRacineHTML.clear();
    FDomaineVerrouCycles = TypeDomaine();
    FClotureAutomatiqueVerrouCycles = false;
    FNomFichierDOS = false;
    FCompresserFichierDeNotes = true;
    FGestionFilieres = true;
    FTailleMaxDocJointEtablissement = AParametres.TailleMaxDocJointEtablissement;
    FNumeroCourrier = 0;
    FGestionEntrepriseActive = AParametres.GestionEntrepriseParDefaut;
    FGestionAppelsNonFaits = true;
    // Meal arrays are indexed by the meal itself. A new base has midday on and evening off, here
    // and in FGestionMenu below; the two pairs should stay in step.
    FActivationGestionDemiPension[RepasMidi] = true;
    FActivationGestionDemiPension[RepasSoir] = false;
    // Turns the eleven layout switches on, then the next three lines take out the exceptions. The
    // loop must come first or it would turn those back on.
    for (bool &service : FParametresServiceParDefaut) service = true;
    FParametresServiceParDefaut[gsdAppreciationParSousService] = false;
    FParametresServiceParDefaut[gsdToutProfSurLigneResponsable] = false;
    FParametresServiceParDefaut[gsdMatiereProfSurMemeLigne] = false;
    FVerrouillerCDTVises = AParametres.VerrouillerCDTVises;
    FSemainesCalendaires = false;
    FGestionB2I = false;
    FGestionECTS = false;
    FCourrierToutArchiver = false;
    FObsoleteTailleMinMotDePasse = 8;
    FGestionGAEVDansDorvane = AParametres.GestionGAEVDansDorvane;
    FDateEffetMinimum = -1.0;
    FDateEffetFixe = false;
    FModeCalculECTS = ECTSSeuil;
    FObsoleteOptionsGenerationMotDePasse = {};
    FOptionsMaquetteLivretScolaireStandard = TypeOptionsMaquetteLivretScolaireStandard::Plein();
    FOptionsMaquetteLivretScolaireOfficiel = {};
    FActivationMessagerie = true;
    FDelaiPurge = 45;
    FGestionRovirozActive = false;
    FVerrouillerCDTNonRempliVises = true;
    FUniteCalculDureeStage = 0;
    FGestionMenu[RepasMidi] = true;
    FGestionMenu[RepasSoir] = false;
    FGestionParcoursExcellence = true;
    FGestionIntendance = AParametres.GestionIntendanceParDefaut;
    FNePasPoserSubstitutSurCoursNormal = false;
    FDeplacerSubstitutsVerrouilles = true;
}
