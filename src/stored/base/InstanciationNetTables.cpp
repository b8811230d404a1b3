/*
 * Expands the macro TAV_LISTE_NET_TABLES once per need, each time with other macros for its two
 * kinds of entry, to draw a count, the instantiation calls and two lists of names from a single
 * source. The count is fixed at compile time and sizes the result of the instantiation, whose
 * slots are filled by position, whereas the name lists grow by appending. An edit to the list
 * therefore reaches all of them at the next build.
 */
#include "stored/base/InstanciationNetTables.h"

#include "stored/base/ListeNetTables.h"

// The headers of the REEL entries.
#include "stored/agenda/NetRelationClasseSessionRencontre.h"
#include "stored/cahierdetextes/NetDetachementCDT.h"
#include "stored/cahierdetextes/NetRelationCahierDeTexteElement.h"
#include "stored/cahierdetextes/NetRelationDetachementCDTRessource.h"
#include "stored/cahierdetextes/NetRelationDocumentJointTAF.h"
#include "stored/cahierdetextes/NetRelationDossierProgression.h"
#include "stored/cahierdetextes/NetRelationDossierProgressionElement.h"
#include "stored/cahierdetextes/NetRelationExecutionQCMRepondant.h"
#include "stored/calendrier/NetDateDeJourCycle.h"
#include "stored/calendrier/NetRelationAlternancePeriodeCalendrierCalendrier.h"
#include "stored/classes/NetCalendrier.h"
#include "stored/classes/NetClasse.h"
#include "stored/classes/NetContraintesClasse.h"
#include "stored/classes/NetGroupe.h"
#include "stored/classes/NetMateriel.h"
#include "stored/classes/NetNiveau.h"
#include "stored/classes/NetSalle.h"
#include "stored/communication/NetDepotDocumentCasier.h"
#include "stored/communication/NetRelationEtiquettePossessionMessage.h"
#include "stored/communication/NetRelationListeDiffusionEntite.h"
#include "stored/communication/NetRelationListeDiffusionIndividu.h"
#include "stored/communication/NetRelationMessageDocJointEtablissement.h"
#include "stored/conseils/NetConseilDeClasse.h"
#include "stored/conseils/NetConvocationConseil.h"
#include "stored/conseils/NetCoursGenantSession.h"
#include "stored/conseils/NetHoraireSession.h"
#include "stored/conseils/NetRelationClasseResponsable.h"
#include "stored/conseils/NetRelationConseilCoursMaintenu.h"
#include "stored/conseils/NetRelationMatiereFacultativeSessionConseil.h"
#include "stored/cours/NetContrainteMatiereClasse.h"
#include "stored/cours/NetCours.h"
#include "stored/cours/NetCoursPrevisionnel.h"
#include "stored/cours/NetMatiere.h"
#include "stored/cours/NetModalite.h"
#include "stored/cours/NetModaliteGEP.h"
#include "stored/cours/NetPonderation.h"
#include "stored/cours/NetRelationAssouplissementMatiereRessource.h"
#include "stored/cours/NetRelationClasseMatiere.h"
#include "stored/cours/NetRelationCours.h"
#include "stored/cours/NetRelationCoursEtiquette.h"
#include "stored/cours/NetRelationDisciplineStructurePRV.h"
#include "stored/cours/NetRelationGroupeComposante.h"
#include "stored/cours/NetRelationMatiereEleve.h"
#include "stored/eleves/NetRelationDossierInfoMedical.h"
#include "stored/eleves/NetRelationGroupeEleveGEP.h"
#include "stored/eleves/NetRelationJournalisationEchecCASDiscipline.h"
#include "stored/enseignements/NetIManuel.h"
#include "stored/enseignements/NetRelationAbsenceRessourceProf.h"
#include "stored/enseignements/NetRelationClasseMEF.h"
#include "stored/enseignements/NetRelationCoursRessource.h"
#include "stored/enseignements/NetRelationCoursServiceGEP.h"
#include "stored/enseignements/NetRelationCoursSubstitut.h"
#include "stored/enseignements/NetRelationDivisionMEFGEP.h"
#include "stored/enseignements/NetRelationIManuelProprietaire.h"
#include "stored/enseignements/NetRelationIManuelRessource.h"
#include "stored/enseignements/NetRelationMatiereEleveGEP.h"
#include "stored/enseignements/NetRelationMatiereMEFGEP.h"
#include "stored/enseignements/NetRelationMatiereMatiereGEP.h"
#include "stored/enseignements/NetRessourceNumeriqueKiosque.h"
#include "stored/enseignements/NetSaisiePrecision.h"
#include "stored/etablissement/NetEntete.h"
#include "stored/etablissement/NetEtablissement.h"
#include "stored/etablissement/NetGroupeGEP.h"
#include "stored/etablissement/NetRelationGroupeDivisionGEP.h"
#include "stored/familles/NetClasseHistorique.h"
#include "stored/familles/NetCoefficientGeneral.h"
#include "stored/familles/NetHistorique.h"
#include "stored/familles/NetRelationBourseEleve.h"
#include "stored/familles/NetRelationBourseEleveGEP.h"
#include "stored/familles/NetRelationClassePP.h"
#include "stored/familles/NetRelationEleveClasseRattachement.h"
#include "stored/familles/NetRelationEleveCompetence.h"
#include "stored/familles/NetRelationEleveEngagement.h"
#include "stored/familles/NetRelationEleveJeuCoefficient.h"
#include "stored/familles/NetRelationEleveResponsable.h"
#include "stored/familles/NetRelationEleveSousItem.h"
#include "stored/familles/NetRelationEvaluationEleve.h"
#include "stored/familles/NetRelationEvaluationSousItem.h"
#include "stored/familles/NetRelationFamille.h"
#include "stored/familles/NetRelationMatiereMEF.h"
#include "stored/familles/NetRelationNiveauPeriodeNotation.h"
#include "stored/intendance/NetRelationDemandeTravauxDocJointEtablissement.h"
#include "stored/lieux/NetPays.h"
#include "stored/notation/NetRelationClassePilierDeCompetence.h"
#include "stored/notation/NetRelationClasseSimulation.h"
#include "stored/notation/NetRelationDevoirService.h"
#include "stored/notation/NetRelationEleveElementPilier.h"
#include "stored/notation/NetRelationElevePilierDeCompetence.h"
#include "stored/notation/NetRelationEleveService.h"
#include "stored/notation/NetRelationExamenScolaireMetaMatiere.h"
#include "stored/notation/NetRelationNiveauMetaMatiere.h"
#include "stored/notation/NetRelationNiveauPalier.h"
#include "stored/notation/NetRelationPalierPilierDeCompetence.h"
#include "stored/notation/NetRelationParcoursPeriodeNotation.h"
#include "stored/personnels/NetContraintesProfesseur.h"
#include "stored/personnels/NetModaliteAffectation.h"
#include "stored/personnels/NetModaliteService.h"
#include "stored/personnels/NetPoleDisciplinaire.h"
#include "stored/personnels/NetRelationInspecteurDiscipline.h"
#include "stored/previsionnel/NetClassePrev.h"
#include "stored/previsionnel/NetGroupeCompatibiliteEleve.h"
#include "stored/previsionnel/NetRelationClassePrevMef.h"
#include "stored/previsionnel/NetRelationEleveClassePrev.h"
#include "stored/previsionnel/NetRelationEleveGroupeCompatibilite.h"
#include "stored/previsionnel/NetRelationIncompatibiliteEleveClassePrev.h"
#include "stored/professeurs/NetProfesseur.h"
#include "stored/professeurs/NetRelationClassePrevPP.h"
#include "stored/professeurs/NetRelationCoordinateurPoleDisciplinaire.h"
#include "stored/stages/NetDevise.h"
#include "stored/stages/NetRelationDocJointEleveEvenementVS.h"
#include "stored/stages/NetRelationEntrepriseMetier.h"
#include "stored/stages/NetRelationLieuxDeStageSiegeSocial.h"
#include "stored/suivi/NetRelationOptionEtablissement.h"
#include "stored/suivi/NetRelationOrientationEtablissement.h"
#include "stored/suivi/NetRelationOrientationNiveau.h"
#include "stored/synchro/NetIdSourceIdentifiant.h"
#include "stored/synchro/NetRelationEntiteSync.h"
#include "stored/viescolaire/NetRelationIncidentActionEnvisagee.h"
#include "stored/viescolaire/NetRelationIncidentFichierExterne.h"
#include "stored/viescolaire/NetRelationIncidentProtagoniste.h"
#include "stored/viescolaire/NetRelationIncidentSanction.h"
#include "stored/viescolaire/NetRelationMesureDisciplinaireObjetDossier.h"
#include "stored/viescolaire/NetRelationObservationIndividu.h"
#include "stored/viescolaire/NetRetard.h"

#include "data/net/NetBase.h"

// The ellipsis lets one macro take both the five arguments of a REEL entry and the two of an
// ATTENTE entry.
#define TAV_COMPTER(...) +1
// Each entry adds one, pending or not, so the first three entries alone would give 0 +1 +1 +1 = 3
// and the whole list gives 478. Pending entries must count too, because they keep their position
// and their slot in the result.
constexpr int KNombreNetTables = 0 TAV_LISTE_NET_TABLES(TAV_COMPTER, TAV_COMPTER);
#undef TAV_COMPTER

// Slot i holds the entry of position i + 1, and matches name i of NomsNetTablesEcole as long as
// the list is written in position order. A caller must expect null slots.
QList<TNetXi *> InstancierNetTablesEcole(TNetBase &ABase) {
    // Every slot starts null, so an entry that expands to nothing leaves a valid null behind. The
    // size is the count of entries, not the highest position: positions must run from 1 without a
    // gap, or the last ones would index past the end. A position used twice would overwrite the
    // first result and leave another slot null.
    QList<TNetXi *> r(KNombreNetTables, nullptr);
// REEL(25, ContenuDeCours, ..., 534, 1) becomes r[24] =
// TInstanciateurContenuDeCours::Instancier(ABase, 534, 1). The header argument is dropped, because
// a macro expansion cannot produce an include directive; the instantiator must already be declared
// by the includes above, otherwise the build stops here.
#define TAV_INSTANCIER_REEL(P, NOM, ENTETE, TAILLE, DRAPEAU)                                       \
    r[(P)-1] = TInstanciateur##NOM::Instancier(ABase, TAILLE, DRAPEAU);
// Expands to nothing, so a pending entry needs no instantiator class: ATTENTE(3, SequenceHoraire)
// makes no call and r[2] stays null.
#define TAV_INSTANCIER_ATTENTE(P, NOM)
    // The calls become successive statements and run in the order the entries are written,
    // whatever their position numbers say; the number only picks the slot. Moving an entry without
    // renumbering it thus changes when its instantiator runs but not where its result is found.
    TAV_LISTE_NET_TABLES(TAV_INSTANCIER_REEL, TAV_INSTANCIER_ATTENTE)
#undef TAV_INSTANCIER_REEL
#undef TAV_INSTANCIER_ATTENTE
    return r;
}

// Pending entries are named as well, so the list has as many names as InstancierNetTablesEcole has
// slots. The position number is not used: the order is that of the entries as written.
QStringList NomsNetTablesEcole() {
    QStringList r;
// The # operator turns the entry's bare name into text, without the TInstanciateur prefix: entry 2
// gives "LibelleHoraire".
#define TAV_NOM(P, NOM, ...) r.append(QStringLiteral(#NOM));
    TAV_LISTE_NET_TABLES(TAV_NOM, TAV_NOM)
#undef TAV_NOM
    return r;
}

// The pending entries leave no hole here, so an index in this list is not a position.
// LibelleHoraire, at position 2, comes first at index 0, and ActeMedical, at position 4, follows
// at index 1. Do not use these indexes on the result of InstancierNetTablesEcole.
QStringList NomsNetTablesEcoleReelles() {
    QStringList r;
#define TAV_NOM_REEL(P, NOM, ...) r.append(QStringLiteral(#NOM));
// Swallows the pending entries; turning one into a REEL entry in the list is enough to make its
// name appear here.
#define TAV_RIEN(P, NOM)
    TAV_LISTE_NET_TABLES(TAV_NOM_REEL, TAV_RIEN)
#undef TAV_NOM_REEL
#undef TAV_RIEN
    return r;
}
