#include "stored/base/InstanciationNetTables.h"

#include "stored/base/ListeNetTables.h"

// The headers of the REEL entries.
#include "stored/agenda/NetDisponibiliteRencontre.h"
#include "stored/agenda/NetRelationClasseSessionRencontre.h"
#include "stored/cahierdetextes/NetDetachementCDT.h"
#include "stored/cahierdetextes/NetLienDS.h"
#include "stored/cahierdetextes/NetRelationCahierDeTexteElement.h"
#include "stored/calendrier/NetDateDeJourCycle.h"
#include "stored/calendrier/NetJourFerie.h"
#include "stored/calendrier/NetLibelleHoraire.h"
#include "stored/calendrier/NetRelationAlternancePeriodeCalendrierCalendrier.h"
#include "stored/classes/NetCalendrier.h"
#include "stored/classes/NetClasse.h"
#include "stored/classes/NetContraintesClasse.h"
#include "stored/classes/NetGroupe.h"
#include "stored/classes/NetMEF.h"
#include "stored/classes/NetMateriel.h"
#include "stored/classes/NetNiveau.h"
#include "stored/classes/NetPartieDeClasse.h"
#include "stored/classes/NetPartition.h"
#include "stored/classes/NetSalle.h"
#include "stored/communication/NetDepotDocumentCasier.h"
#include "stored/conseils/NetConseilDeClasse.h"
#include "stored/conseils/NetConvocationConseil.h"
#include "stored/conseils/NetCoursGenantSession.h"
#include "stored/conseils/NetHoraireSession.h"
#include "stored/conseils/NetRelationClasseResponsable.h"
#include "stored/conseils/NetRelationConseilCoursMaintenu.h"
#include "stored/cours/NetContrainteMatiereClasse.h"
#include "stored/cours/NetCours.h"
#include "stored/cours/NetCoursPrevisionnel.h"
#include "stored/cours/NetJourDeCycle.h"
#include "stored/cours/NetLibelleCours.h"
#include "stored/cours/NetMatiere.h"
#include "stored/cours/NetModalite.h"
#include "stored/cours/NetModaliteGEP.h"
#include "stored/cours/NetPonderation.h"
#include "stored/cours/NetPrefsOptim.h"
#include "stored/cours/NetRelationAssouplissementMatiereRessource.h"
#include "stored/cours/NetRelationClasseMatiere.h"
#include "stored/enseignements/NetIManuel.h"
#include "stored/enseignements/NetItemLivretScolaire.h"
#include "stored/enseignements/NetMatiereGEP.h"
#include "stored/enseignements/NetPanierRessourceKiosque.h"
#include "stored/enseignements/NetPresenceEleve.h"
#include "stored/enseignements/NetRelationAbsenceRessourceProf.h"
#include "stored/enseignements/NetRelationClasseMEF.h"
#include "stored/enseignements/NetRessourceNumeriqueKiosque.h"
#include "stored/enseignements/NetSaisiePrecision.h"
#include "stored/etablissement/NetDivisionGEP.h"
#include "stored/etablissement/NetEntete.h"
#include "stored/etablissement/NetEtablissement.h"
#include "stored/etablissement/NetFonctionProf.h"
#include "stored/etablissement/NetGenreEtablissement.h"
#include "stored/etablissement/NetGrade.h"
#include "stored/etablissement/NetGroupeGEP.h"
#include "stored/familles/NetClasseHistorique.h"
#include "stored/familles/NetCoefficientGeneral.h"
#include "stored/familles/NetFonctionEntreprise.h"
#include "stored/familles/NetHistorique.h"
#include "stored/familles/NetJeuCoefficient.h"
#include "stored/familles/NetLienParente.h"
#include "stored/familles/NetRelationBourseEleve.h"
#include "stored/familles/NetRelationBourseEleveGEP.h"
#include "stored/familles/NetRelationClassePP.h"
#include "stored/horaires/NetPreselectionSemaine.h"
#include "stored/lieux/NetPays.h"
#include "stored/notation/NetPalier.h"
#include "stored/notation/NetRelationClassePilierDeCompetence.h"
#include "stored/notation/NetRelationClasseSimulation.h"
#include "stored/occupation/NetDisponibilite.h"
#include "stored/personnels/NetContraintesProfesseur.h"
#include "stored/personnels/NetFonctionPersonnel.h"
#include "stored/personnels/NetModaliteAffectation.h"
#include "stored/personnels/NetModaliteService.h"
#include "stored/personnels/NetPoleDisciplinaire.h"
#include "stored/previsionnel/NetClassePrev.h"
#include "stored/previsionnel/NetGroupeCompatibiliteEleve.h"
#include "stored/previsionnel/NetRelationClassePrevMef.h"
#include "stored/professeurs/NetParcoursEducatif.h"
#include "stored/professeurs/NetProfesseur.h"
#include "stored/professeurs/NetRelationClassePrevPP.h"
#include "stored/professeurs/NetRelationCoordinateurPoleDisciplinaire.h"
#include "stored/stages/NetDevise.h"
#include "stored/stages/NetFraisStage.h"
#include "stored/suivi/NetOption.h"
#include "stored/suivi/NetOrientation.h"
#include "stored/suivi/NetOrientationEleve.h"
#include "stored/synchro/NetIdSourceIdentifiant.h"
#include "stored/viescolaire/NetIssueInterventionInfirmerie.h"
#include "stored/viescolaire/NetMedia.h"
#include "stored/viescolaire/NetPassageInfirmerie.h"
#include "stored/viescolaire/NetPresenceEleveRepas.h"
#include "stored/viescolaire/NetRetard.h"

#include "data/net/NetBase.h"

#define TAV_COMPTER(...) +1
constexpr int KNombreNetTables = 0 TAV_LISTE_NET_TABLES(TAV_COMPTER, TAV_COMPTER);
#undef TAV_COMPTER

QList<TNetXi *> InstancierNetTablesEcole(TNetBase &ABase) {
    QList<TNetXi *> r(KNombreNetTables, nullptr);
#define TAV_INSTANCIER_REEL(P, NOM, ENTETE, TAILLE, DRAPEAU)                                       \
    r[(P)-1] = TInstanciateur##NOM::Instancier(ABase, TAILLE, DRAPEAU);
#define TAV_INSTANCIER_ATTENTE(P, NOM)
    TAV_LISTE_NET_TABLES(TAV_INSTANCIER_REEL, TAV_INSTANCIER_ATTENTE)
#undef TAV_INSTANCIER_REEL
#undef TAV_INSTANCIER_ATTENTE
    return r;
}

QStringList NomsNetTablesEcole() {
    QStringList r;
#define TAV_NOM(P, NOM, ...) r.append(QStringLiteral(#NOM));
    TAV_LISTE_NET_TABLES(TAV_NOM, TAV_NOM)
#undef TAV_NOM
    return r;
}

QStringList NomsNetTablesEcoleReelles() {
    QStringList r;
#define TAV_NOM_REEL(P, NOM, ...) r.append(QStringLiteral(#NOM));
#define TAV_RIEN(P, NOM)
    TAV_LISTE_NET_TABLES(TAV_NOM_REEL, TAV_RIEN)
#undef TAV_NOM_REEL
#undef TAV_RIEN
    return r;
}
