// The patches whose whole body reruns checks of the table verifiers or makes one service
// call, and the one without effect. They leave the counters alone: each check reports its
// own corrections.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "verify/cahierdetextes/VerificateurDetachementCDT.h"
#include "verify/cahierdetextes/VerificateurDossierProgression.h"
#include "verify/cahierdetextes/VerificateurTravailAFaire.h"
#include "verify/cahierdetextes/VerificateursDocumentsJoints.h"
#include "verify/classes/VerificateurCalendrier.h"
#include "verify/classes/VerificateurClasse.h"
#include "verify/classes/VerificateurEleve.h"
#include "verify/classes/VerificateurGroupe.h"
#include "verify/classes/VerificateurPartieDeClasse.h"
#include "verify/conseils/VerificateurIndisponibiliteConseil.h"
#include "verify/conseils/VerificateurIndisponibiliteParticipantConseil.h"
#include "verify/cours/VerificateurMatiere.h"
#include "verify/cours/VerificateurMotifAbsenceRessource.h"
#include "verify/cours/VerificateurSaisiePrecision.h"
#include "verify/eleves/VerificateurAuthentifiant.h"
#include "verify/eleves/VerificateurRelationRessourceEleve.h"
#include "verify/enseignements/VerificateurAbsenceRessource.h"
#include "verify/enseignements/VerificateurAnnulationCours.h"
#include "verify/etablissement/VerificateurDivisionGEP.h"
#include "verify/familles/VerificateurResponsable.h"
#include "verify/notation/VerificateurDevoir.h"
#include "verify/notation/VerificateurRelationDevoirService.h"
#include "verify/notation/VerificateurService.h"
#include "verify/occupation/VerificateurDisponibilite.h"
#include "verify/previsionnel/VerificateurCoursPrevisionnel.h"
#include "verify/professeurs/VerificateurProfesseur.h"
#include "verify/stages/VerificateurAnneePrecedente.h"
#include "verify/stages/VerificateurStage.h"
#include "verify/stages/VerificateurSuiviStage.h"
#include "verify/viescolaire/VerificateurAbsenceEleve.h"

#include "calc/verification/VerificateurCours.h"

#include "data/verification/ErreursVerification.h"

// Runs checks that belong to the table verifiers again, as patches, and gathers what they find
// under the error node of the patch list. Reverifier is the single way in: it gives a check the
// base and a node to write into, and attaches a new node only if it was used. Most patches are
// generated by a macro that ties a method to the check of the same name; two are written out
// because they chain several checks. The last one leaves the checks aside and calls a service
// under a guard.
void TListePatcheursNetBaseDizudo::Reverifier(TypeVerificationBase AVerification) {
    // This is a reference to the pointer Erreurs() gives, not a copy of it. The assignment at the
    // end of the method therefore attaches the new node for whoever calls Erreurs() next; with a
    // plain copy the findings would be lost on return.
    TPtr<IErreur> &noeud = Erreurs();
    // Once a node exists, later checks add to it directly, so several checks, or several patches
    // sharing the node, end up under one title.
    if (noeud) {
        AVerification(*BaseVuz(), noeud);
        return;
    }
    // The node is made here, titled like the one AjouterErreur makes, and kept only when the
    // check wrote into it.
    TPtr<IErreur> nouveau = NouvelleErreur(ClassName());
    // The check writes into a node that is not attached yet, so a check that finds nothing leaves
    // the pointer null, and the next call starts again from here.
    AVerification(*BaseVuz(), nouveau);
    // The children are what tells that something was written: with no child the new node is
    // dropped when its pointer goes out of scope, and no empty title shows among the errors.
    if (!nouveau->GetResultatsFils().isEmpty()) noeud = nouveau;
}

// The body is empty on purpose of the patch itself: running it touches neither the base nor the
// error node.
void TListePatcheursNetBaseDizudo::PatchSansEffet() {}

// NOM serves twice, as the name of the patch and as the name of the check in CLASSE, so both must
// be spelled alike and renaming one means renaming the other. The check must be a static method,
// since it is called without any verifier object. A patch that needs another name or more than one
// check has to be written out by hand.
#define TAV_PATCH_VERIFICATION(NOM, CLASSE)                                                        \
    void TListePatcheursNetBaseDizudo::NOM() { Reverifier(&CLASSE::NOM); }

// Each line expands to a complete method definition, which is why none ends with a semicolon. This
// one defines CorrigerVerrouJauneSurCoursPlace, whose body passes
// &TVerificateurCours::CorrigerVerrouJauneSurCoursPlace to Reverifier. One verifier may serve
// several patches, as TVerificateurService does.
TAV_PATCH_VERIFICATION(CorrigerVerrouJauneSurCoursPlace, TVerificateurCours)
TAV_PATCH_VERIFICATION(VerifierDomaineDisponibiliteCours, TVerificateurDisponibilite)
TAV_PATCH_VERIFICATION(VerifierCorrespondanceUniqueDivisionGEP, TVerificateurDivisionGEP)
TAV_PATCH_VERIFICATION(VerifierContinuiter, TVerificateurCalendrier)
TAV_PATCH_VERIFICATION(VerifierCodeEtLibelleMatiereSansTrim, TVerificateurMatiere)
TAV_PATCH_VERIFICATION(VerifierDomaineDAnnulation, TVerificateurAnnulationCours)
TAV_PATCH_VERIFICATION(VerifierDoublonsCorrespondanceProfesseurs, TVerificateurProfesseur)
TAV_PATCH_VERIFICATION(VerifierPeriodeNotationActive, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierLesReferencementsDesAuthentifiants, TVerificateurAuthentifiant)
TAV_PATCH_VERIFICATION(VerifierRelationDevoirServiceDeDevoir, TVerificateurDevoir)
TAV_PATCH_VERIFICATION(VerifierPartiesGenereesPourDv, TVerificateurPartieDeClasse)
TAV_PATCH_VERIFICATION(VerifierGenreNotationCalculee, TVerificateurGroupe)
TAV_PATCH_VERIFICATION(VerifierPresenceJournaliereEleveDansPlusieursClasses, TVerificateurEleve)
TAV_PATCH_VERIFICATION(VerifierRelationPeriodeNotationService, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierServicesPartiesDeServiceEnGroupe, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierServicePereDeService, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierSousMatiereDeSousService, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierClasseDeServicePartie, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierProfesseurDeService, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierRelationProfMetaMatiere, TVerificateurService)
TAV_PATCH_VERIFICATION(VerifierServiceDeDevoir, TVerificateurDevoir)
TAV_PATCH_VERIFICATION(VerifierCoeherenceServiceDeRelation, TVerificateurRelationDevoirService)
TAV_PATCH_VERIFICATION(VerifierRelationRessourceEleveDansAnneeScolaire,
                       TVerificateurRelationRessourceEleve)
TAV_PATCH_VERIFICATION(VerifierBornesDeRelationRessourceEleve, TVerificateurRelationRessourceEleve)
TAV_PATCH_VERIFICATION(VerifierAucuneRelationRessourceAvecRessourceBidon,
                       TVerificateurRelationRessourceEleve)
TAV_PATCH_VERIFICATION(VerifierAuthentifiantsDesResponsables, TVerificateurResponsable)
TAV_PATCH_VERIFICATION(VerifierTravauxAFaireHorsAnnee, TVerificateurTravailAFaire)
TAV_PATCH_VERIFICATION(VerifierChevauchementAbsence, TVerificateurAbsenceEleve)
TAV_PATCH_VERIFICATION(VerifierSuperpositionsAbsencesRessource, TVerificateurAbsenceRessource)
TAV_PATCH_VERIFICATION(VerifierGenreFichierExterneAssocieAuDocumentJoint,
                       TVerificateurDocumentJoint)
TAV_PATCH_VERIFICATION(VerifierConseilDeCours, TVerificateurCours)
TAV_PATCH_VERIFICATION(VerifierReferenceIndividu, TVerificateurSuiviStage)
TAV_PATCH_VERIFICATION(VerifierConcordanceLibelleAnnee, TVerificateurAnneePrecedente)
TAV_PATCH_VERIFICATION(VerifierGenreFichierExterneAssocieAuDocJointEtablissement,
                       TVerificateurDocJointEtablissement)
TAV_PATCH_VERIFICATION(VerifierCalendrierPreferentielDeClasse, TVerificateurClasse)
TAV_PATCH_VERIFICATION(VerifierSaisiesSansProfPrimaire, TVerificateurSaisiePrecision)
TAV_PATCH_VERIFICATION(VerifierDossierProgressionRacineOrdreNonAssigne,
                       TVerificateurDossierProgression)
TAV_PATCH_VERIFICATION(CorrecteurHorairesStageEnDateTime, TVerificateurStage)
TAV_PATCH_VERIFICATION(VerifierValiditeStatutMotifDeMotifAbsence,
                       TVerificateurMotifAbsenceRessource)
TAV_PATCH_VERIFICATION(VerifierPresenceDetachementsCDTsOrphelins, TVerificateurDetachementCDT)
TAV_PATCH_VERIFICATION(VerifierDureesNonNulleCoursPrevisionnel, TVerificateurCoursPrevisionnel)

#undef TAV_PATCH_VERIFICATION

// The council unavailabilities' places, then their participants', whatever the first found.
void TListePatcheursNetBaseDizudo::VerifierPlacesIndisponibilitesConseil() {
    // If this check writes something, the node it leaves attached receives the second check's
    // findings too. If it writes nothing, the second call makes a node of its own.
    Reverifier(&TVerificateurIndisponibiliteConseil::VerifierPlacesIndisponibiliteConseil);
    Reverifier(&TVerificateurIndisponibiliteParticipantConseil::VerifierPlace);
}

// The resource absences' dates, then their places, then the cancellations' weeks: each check
// runs whatever the one before found.
void TListePatcheursNetBaseDizudo::VerifierDatesEtPlacesAbsencesEtAnnulations() {
    // Reverifier returns nothing, so no result can stop the sequence; only an exception leaving a
    // check would, as there is no guard here.
    Reverifier(&TVerificateurAbsenceRessource::VerifierDatesDAbsenceRessource);
    Reverifier(&TVerificateurAbsenceRessource::VerifierPlacesDAbsenceRessource);
    // The same check also has a patch of its own, generated above, so it may run more than once
    // over the same base.
    Reverifier(&TVerificateurAnnulationCours::VerifierDomaineDAnnulation);
}

// A purge of what no record needs: a failure is dropped, and nothing is summed up.
void TListePatcheursNetBaseDizudo::SupprimerRessourcesHistoriquesNonReferencees() {
    // Without a service the purge is skipped and the method simply ends.
    const TPtr<IServiceHistoriquePatch> service =
        ServiceOuAbsent<IServiceHistoriquePatch>(QStringLiteral("IServiceHistorique"));
    if (service) SansEchec([&] { service->SupprimerRessourcesHistoriquesNonReferencees(); });
}
