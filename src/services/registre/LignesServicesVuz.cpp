/*
 * Holds the ordered table of the school base's services: each row gives a number and a service
 * name and, where the service can be created, a factory with the interface IIDs declared for it.
 * The factories share one signature, a proxy list and the base, so a single template covers the
 * ordinary services and small functions cover those that need another argument or bring a
 * companion service. LignesServicesVuz hands the table out read-only. Row order is part of its
 * meaning, so a service is turned on by completing its row in place, not by adding one at the end.
 */
#include "services/registre/RegistreServicesVuz.h"

#include "services/absences/ServiceInfosDemandeRemplacement.h"
#include "services/absences/ServiceMotifAbsenceRessource.h"
#include "services/absences/ServiceRelationAbsenceRessourceProf.h"
#include "services/absences/ServiceRelationRemplacantMatiere.h"
#include "services/annee/ChangementDatesAnnee.h"
#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/calendrier/ServiceCalendrier.h"
#include "services/calendrier/ServiceGestionDEP.h"
#include "services/calendrier/ServiceGestionFrequences.h"
#include "services/calendrier/ServiceJourDeCycle.h"
#include "services/calendrier/ServiceJourFerie.h"
#include "services/calendrier/ServiceLibelleHoraire.h"
#include "services/calendrier/ServiceLibellesHorairesGrille.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRecreation.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/calendrier/ServiceSequence.h"
#include "services/calendrier/ServiceSequenceHoraire.h"
#include "services/classes/ServiceClasse.h"
#include "services/classes/ServiceClasseHistorique.h"
#include "services/classes/ServiceEquipePedagogiquePersonnalisee.h"
#include "services/classes/ServicePartition.h"
#include "services/classes/ServiceRelationClasseMEF.h"
#include "services/classes/ServiceRelationClassePP.h"
#include "services/classes/ServiceRelationClasseResponsable.h"
#include "services/classes/ServicesSuiteNiveauMinimaux.h"
#include "services/conseils/ServiceCoursConseilDeClasse.h"
#include "services/conseils/ServiceCoursGenantSession.h"
#include "services/conseils/ServiceIndisponibiliteConseil.h"
#include "services/conseils/ServiceIndisponibiliteParticipantConseil.h"
#include "services/conseils/ServiceRelationConseilCoursMaintenu.h"
#include "services/conseils/ServiceRelationPeriodeNotationClasse.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/APICoursNormal.h"
#include "services/cours/APIHabillageCours.h"
#include "services/cours/ServiceCorrectionCoursDirect.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceEtiquetteCours.h"
#include "services/cours/ServiceGestionImportation.h"
#include "services/cours/ServiceLibelleCours.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServiceModificationCours.h"
#include "services/cours/ServiceParenteCoursDirect.h"
#include "services/cours/ServicePrefsOptim.h"
#include "services/cours/ServicePreselectionSemaine.h"
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/disponibilites/ServiceDisponibilite.h"
#include "services/droits/ServicePrecisionDroit.h"
#include "services/eleves/ServiceGestionRessourcesDeleve.h"
#include "services/eleves/ServiceNoteDEleveMinimal.h"
#include "services/eleves/ServiceRelationRessourceEleveVuz.h"
#include "services/eleves/ServiceRelationRessourceJourDemiPension.h"
#include "services/etablissement/ServiceCopieGroupeUtilisateur.h"
#include "services/etablissement/ServiceCopieUtilisateur.h"
#include "services/etablissement/ServiceEtablissement.h"
#include "services/etablissement/ServiceHoraireSession.h"
#include "services/etablissement/ServiceInformationBase.h"
#include "services/etablissement/ServiceInfosConnexion.h"
#include "services/familles/ServiceFamille.h"
#include "services/familles/ServiceFamilleGenerique.h"
#include "services/familles/ServiceRelationFamille.h"
#include "services/familles/ServiceSousFamille.h"
#include "services/groupes/ServiceGestionGAEV.h"
#include "services/groupes/ServiceGestionGroupe.h"
#include "services/groupes/ServiceGroupe.h"
#include "services/groupes/ServiceHabillageCoursDirect.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"
#include "services/historique/ServiceHistorique.h"
#include "services/identifiants/ServiceIdSourceIdentifiant.h"
#include "services/identifiants/ServiceSourceIdentifiant.h"
#include "services/lieux/ServicePays.h"
#include "services/lieux/ServiceProvince.h"
#include "services/matieres/ServiceContrainteMatiereClasse.h"
#include "services/matieres/ServiceDiscipline.h"
#include "services/matieres/ServiceMatiere.h"
#include "services/matieres/ServiceNiveau.h"
#include "services/matieres/ServiceRelationClasseMatiere.h"
#include "services/national/ServiceDivisionGEP.h"
#include "services/national/ServiceGroupeGEP.h"
#include "services/national/ServiceRelationCoursServiceGEP.h"
#include "services/national/ServiceRelationGroupeDivisionGEP.h"
#include "services/national/ServiceRelationGroupeEleveGEP.h"
#include "services/nomenclatures/ServiceLienParente.h"
#include "services/nomenclatures/ServiceMutuelle.h"
#include "services/nomenclatures/ServiceNature.h"
#include "services/nomenclatures/ServiceProfession.h"
#include "services/nomenclatures/ServiceProvenance.h"
#include "services/nomenclatures/ServiceRaisonNonCotisationMutuelle.h"
#include "services/nomenclatures/ServiceRelationProfessionSituation.h"
#include "services/nomenclatures/ServiceSituation.h"
#include "services/nomenclatures/ServiceStatut.h"
#include "services/nomenclatures/ServiceStatutEleve.h"
#include "services/notation/ServiceCoefficientGeneral.h"
#include "services/notation/ServiceRelationClasseSimulation.h"
#include "services/notation/ServiceSimulation.h"
#include "services/parametres/ServiceO365.h"
#include "services/parametres/ServiceParametresAnnee.h"
#include "services/parametres/ServiceParametresBrevet.h"
#include "services/parametres/ServiceParametresCalculateur.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/parametres/ServiceParametresContact.h"
#include "services/parametres/ServiceParametresGEP.h"
#include "services/parametres/ServiceParametresGrille.h"
#include "services/parametres/ServiceParametresIdentite.h"
#include "services/parametres/ServiceParametresImportTav.h"
#include "services/parametres/ServiceParametresImpression.h"
#include "services/parametres/ServiceParametresLibelle.h"
#include "services/parametres/ServiceParametresNotation.h"
#include "services/parametres/ServiceParametresPrevisionnel.h"
#include "services/parametres/ServiceParametresPropriete.h"
#include "services/parametres/ServiceParametresRencontres.h"
#include "services/parametres/ServiceParametresRessources.h"
#include "services/parametres/ServiceParametresStatistiques.h"
#include "services/parametres/ServiceParametresTachesAuto.h"
#include "services/parametres/ServiceSauvegarde.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/parties/ServicePartieDeClasse.h"
#include "services/parties/ServiceRelationPartiesDeClasse.h"
#include "services/placement/ServicePlacementCoursDirect.h"
#include "services/placement/ServicePlacementParBatch.h"
#include "services/placement/SuitesPlacementCours.h"
#include "services/previsionnel/ServiceClassePrev.h"
#include "services/previsionnel/ServiceCoupleCompatibiliteEleve.h"
#include "services/previsionnel/ServiceEchecRepartitionEleve.h"
#include "services/previsionnel/ServiceGrade.h"
#include "services/previsionnel/ServiceGroupeCompatibiliteEleve.h"
#include "services/previsionnel/ServiceRelationClassePrevMEF.h"
#include "services/previsionnel/ServiceRelationEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationEleveGroupeCompatibilite.h"
#include "services/previsionnel/ServiceRelationIncompatibiliteEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationSimulationClassePrev.h"
#include "services/previsionnel/ServiceSimulationRepartitionEleve.h"
#include "services/professeurs/ServiceProfesseur.h"
#include "services/professeurs/ServiceRelationPersonnelRessource.h"
#include "services/professeurs/ServiceViolation.h"
#include "services/rencontres/APIRencontre.h"
#include "services/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/rencontres/ServiceRelationClasseSessionRencontre.h"
#include "services/rencontres/ServiceRelationRencontreMatiere.h"
#include "services/rencontres/ServiceRelationRencontreResponsable.h"
#include "services/rencontres/ServiceRelationSessionRencontreProfSalle.h"
#include "services/rencontres/ServiceRencontreDirect.h"
#include "services/rencontres/ServiceSessionRencontre.h"
#include "services/responsables/ServiceAuthentifiant.h"
#include "services/responsables/ServiceCoordonnees.h"
#include "services/responsables/ServiceRelationBourseEleveGEP.h"
#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/responsables/ServiceRelationEleveResponsable.h"
#include "services/responsables/ServiceResponsable.h"
#include "services/responsables/ServiceResponsableGEP.h"
#include "services/responsables/ServicesEnvoyes.h"
#include "services/salles/ServiceSalle.h"
#include "services/salles/ServiceSite.h"
#include "services/substituts/APISubstitut.h"
#include "services/substituts/ServiceCalculSubstitut.h"
#include "services/substituts/ServiceRelationCoursSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"

#include "calc/contrats/ConstructionRelationsClasseMatiere.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceCoursLocal.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresSauvegarde.h"

#include "core/objets/ObjetInterfacable.h"

namespace {

// The factory for a service whose constructor takes just the proxy list and the base. Each
// instantiation is a plain function of the same type as the hand-written factories below, which is
// what lets its address stand in a row. A service whose constructor needs anything more does not
// compile through this template and needs a function of its own, as TServiceSauvegarde and
// TServiceO365 have. What Creer returns is not kept, so nothing in these factories holds on to the
// service afterwards.
template <class T> void Fabriquer(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    Creer<T>(AListe, ABase);
}

// The two backup blocks, networked then single seat.
void FabriquerSauvegarde(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    // Both blocks are passed as the same interface, IParametresSauvegardeRW, so swapping the two
    // arguments would compile without a word and make the service treat one set of settings as the
    // other. ParametresSauvegarde has to come first and ParametresSauvegardeDodudadiv second. The
    // base is dereferenced while the arguments are being built, before the service exists, so it
    // must not be null and its settings blocks must already be in place.
    Creer<TServiceSauvegarde>(
        AListe, ABase, Interroger<IParametresSauvegardeRW>(ABase->ParametresSauvegarde),
        Interroger<IParametresSauvegardeRW>(ABase->ParametresSauvegardeDodudadiv));
}

// The substitutes API with the substitute-course service's side of the calculation bracket,
// which has no row of its own.
void FabriquerSubstituts(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    // The two services receive the same list and the same base, and the API is created first. If
    // its constructor throws, the companion is not created either.
    Creer<TAPISubstitut>(AListe, ABase);
    // As this service has no row, it exists only when the TAPISubstitut row is used, and the
    // interfaces to declare for the pair go in that row: its list holds
    // ICalculServiceSubstitut::IID beside the IIDs of the substitute services. Taking this line
    // out would leave that list unchanged, so the two must be kept in step. The row stands among
    // the last ones, after TServiceSubstitutDirect, which sets the place of both services in the
    // set-up order.
    Creer<TServiceCalculSubstitut>(AListe, ABase);
}

// The time-label service with the grids' side of it, which has no row of its own.
void FabriquerLibellesHoraires(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    // Comes first of the pair; the row that uses this factory bears this service's name alone.
    Creer<TServiceLibelleHoraire>(AListe, ABase);
    // Created with the time-label service, so that one row turns both on. That row lists two IIDs,
    // IServiceLibelleHoraireVerifie and IServiceLibellesHorairesGrille, and a change to the pair
    // made here calls for a look at that list, since nothing ties the two together at compile
    // time.
    Creer<TServiceLibellesHorairesGrille>(AListe, ABase);
}

void FabriquerO365(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    // The constructor takes the XiO365 table itself as a third argument, which the template cannot
    // supply. The pointer is dereferenced here, so the base must already have that table when the
    // factory runs.
    Creer<TServiceO365>(AListe, ABase, *ABase->XiO365);
}

// Rows are turned on where they stand: the order is the set-up order and never moves.
const QList<TLigneServiceVuz> &Lignes() {
    // A row reads as number, name, factory, interface IIDs, and what is left out at the end takes
    // its default. {2, "TServiceEleve"} thus only holds a place in the order, the TServiceSalle
    // row can also create its service, and the TServiceViolation row declares
    // IServiceViolation::IID as well. To turn on a bare row, include the service's header above
    // and add the factory where the row stands. The name is plain text that the compiler does not
    // compare with the template argument, so both must be changed together. The leading numbers
    // run 1, 2, then 3 and do not go back.
    static const QList<TLigneServiceVuz> l = {
        {1, "TServiceGestionImportation", &Fabriquer<TServiceGestionImportation>},
        {1, "TServiceParametresGrille", &Fabriquer<TServiceParametresGrille>},
        {1, "TServiceParametresAnnee", &Fabriquer<TServiceParametresAnnee>},
        {1, "TServiceParametresPrevisionnel", &Fabriquer<TServiceParametresPrevisionnel>},
        {1, "TServiceParametresContact", &Fabriquer<TServiceParametresContact>},
        {1, "TServiceParametresRessources", &Fabriquer<TServiceParametresRessources>},
        {1, "TServiceParametresLibelle", &Fabriquer<TServiceParametresLibelle>},
        {1, "TServiceParametresNotation", &Fabriquer<TServiceParametresNotation>},
        {1,
         "TServiceParametresConfiguration",
         &Fabriquer<TServiceParametresConfiguration>,
         {IServiceParametresConfiguration::IID}},
        {1, "TServiceParametresTachesAuto", &Fabriquer<TServiceParametresTachesAuto>},
        {1, "TServiceArchivage"},
        {1, "TServiceSauvegarde", &FabriquerSauvegarde},
        {1, "TServiceParametresBrevet", &Fabriquer<TServiceParametresBrevet>},
        {1, "TServiceParametresPropriete", &Fabriquer<TServiceParametresPropriete>},
        {1, "TServiceParametresAbsenceEleve"},
        {1,
         "TServiceParametresCalculateur",
         &Fabriquer<TServiceParametresCalculateur>,
         {IServiceParametresCalculateur::IID}},
        {1, "TServiceParametresGEP", &Fabriquer<TServiceParametresGEP>},
        {1, "TServiceParametresStatistiques", &Fabriquer<TServiceParametresStatistiques>},
        {1, "TServiceParametresIdentite", &Fabriquer<TServiceParametresIdentite>},
        {1, "TServiceParametresImpression", &Fabriquer<TServiceParametresImpression>},
        {1, "TServiceParametresImportTav", &Fabriquer<TServiceParametresImportTav>},
        {1, "TServiceParametresRencontres", &Fabriquer<TServiceParametresRencontres>},
        {1,
         "TServiceCoursLocal",
         &Fabriquer<TServiceCoursLocal>,
         {IServiceCoursLocal::IID, IServiceCoursBasNiveau::IID}},
        {1, "TServiceMailType"},
        {1, "TServiceLettreEnvoyee", &Fabriquer<TServiceLettreEnvoyee>},
        {1, "TServiceLettreType"},
        {1, "TServiceRapportDImport"},
        {1, "TServiceFormatImportExport"},
        {1, "TServiceSMSEnvoye", &Fabriquer<TServiceSMSEnvoye>},
        {1, "TServiceSMSType"},
        {1, "TServiceEntete"},
        {1, "TServiceSignature"},
        {1, "TServiceO365", &FabriquerO365},
        {1, "TServiceSuiviRoviroz"},
        {1, "TServiceSignatureEMail"},
        {1, "TServiceSourceIdentifiant", &Fabriquer<TServiceSourceIdentifiant>},
        {1, "TServiceChangementDatesAnnee", &Fabriquer<TServiceChangementDatesAnnee>},
        {2, "TServiceAbsenceEleve"},
        {2, "TServiceAbsenceInternat"},
        {2, "TServiceAbsenceRepas"},
        {2, "TServiceAbsenceRessource"},
        {2, "TServiceActeMedical"},
        {2, "TServiceActeurDossier"},
        {2, "TServiceActionEnvisagee"},
        {2, "TServiceAHE"},
        {2, "TServiceAlignementMatierePrevisionnel"},
        {2, "TServiceAlignementPrevisionnel"},
        {2, "TServiceAlternance"},
        {2, "TServiceAnneePrecedente"},
        {2, "TServiceAnnotation"},
        {2, "TServiceAnnulationCours", &Fabriquer<TServiceAnnulationCours>},
        {2, "TServiceAnnulationCoursDirect", &Fabriquer<TServiceAnnulationCoursDirect>},
        {2, "TServiceAppreciation"},
        {2, "TServiceAppreciationAnnuelle"},
        {2, "TServiceAppreciationBulletinCompetence"},
        {2, "TServiceAppreciationGenerique"},
        {2, "TServiceAuthentifiant", &Fabriquer<TServiceAuthentifiant>},
        {2, "TServiceAutorisationPersonnel"},
        {2, "TServiceAutorisationProfesseur"},
        {2, "TServiceAutorisationSortie"},
        {2, "TServiceAvisChefDEtablissement"},
        {2, "TServiceAvisOrientation"},
        {2, "TServiceBasesProfesseurs"},
        {2, "TServiceBourse"},
        {2, "TServiceBulletin"},
        {2, "TServiceCahierDeTexte"},
        {2, "TServiceCahierDeTexteMinimal", &Fabriquer<TServiceCahierDeTexteMinimal>},
        {2, "TServiceCalendrier", &Fabriquer<TServiceCalendrier>},
        {2, "TServiceCategorieCahierDeTexte"},
        {2, "TServiceCDI"},
        {2, "TServiceCivilite"},
        {2,
         "TServiceClasse",
         &Fabriquer<TServiceClasse>,
         {IServiceClasseVerifie::IID, IServiceClasseDivisionGEPVerifiee::IID}},
        {2, "TServiceClasseHistorique", &Fabriquer<TServiceClasseHistorique>},
        {2, "TServiceClassePrev", &Fabriquer<TServiceClassePrev>},
        {2, "TServiceCoefficientGeneral", &Fabriquer<TServiceCoefficientGeneral>},
        {2, "TServiceCollecteurTaxeApprentissage"},
        {2, "TServiceCommentaireOrientation"},
        {2, "TServiceCommunication"},
        {2, "TServiceCompagnieAssurance"},
        {2, "TServiceCompetence"},
        {2, "TServiceConseilDeClasse"},
        {2, "TServiceContenuDeCours"},
        {2,
         "TServiceContrainteMatiereClasse",
         &Fabriquer<TServiceContrainteMatiereClasse>,
         {IServiceContrainteMatiereClasseVerifiee::IID}},
        {2, "TServiceContrat"},
        {2, "TServiceControleDemiPension"},
        {2, "TServiceConvocationConseil"},
        {2, "TServiceConvocationDirIzirorar"},
        {2, "TServiceConvocationDirIzirorarEvenement"},
        {2, "TServiceCoordonnees", &Fabriquer<TServiceCoordonnees>},
        {2, "TServiceCoordonneesMemoire"},
        {2, "TServiceCopieGroupeUtilisateur", &Fabriquer<TServiceCopieGroupeUtilisateur>},
        {2, "TServiceCopieUtilisateur", &Fabriquer<TServiceCopieUtilisateur>},
        {2,
         "TServiceCorrectionCoursDirect",
         &Fabriquer<TServiceCorrectionCoursDirect>,
         {IServiceCorrectionCoursDirect::IID}},
        {2, "TServiceCorrespondance"},
        {2, "TServiceCorrespondanceLivretScolaire"},
        {2, "TServiceCoupleCompatibiliteEleve", &Fabriquer<TServiceCoupleCompatibiliteEleve>},
        {2, "TServiceCoursComplexe"},
        {2,
         "TServiceCoursConseilDeClasse",
         &Fabriquer<TServiceCoursConseilDeClasse>,
         {IServiceCoursConseilDeClasse::IID}},
        {2, "TServiceCoursDirect", &Fabriquer<TServiceCoursDirect>},
        {2, "TServiceCoursGenantSession", &Fabriquer<TServiceCoursGenantSession>},
        {2, "TServiceCoursHistoriqueDirect", &Fabriquer<TServiceCoursHistoriqueDirect>},
        {2, "TServiceCoursPrevisionnel"},
        {2, "TServiceCreditAnnuel"},
        {2, "TServiceDateDeJourCycle"},
        {2, "TServiceDemandeTravaux"},
        {2, "TServiceDepartement"},
        {2, "TServiceDepersonnalisation"},
        {2, "TServiceDevise"},
        {2, "TServiceDevoir"},
        {2, "TServiceDiplome"},
        {2, "TServiceDiscipline", &Fabriquer<TServiceDiscipline>},
        {2, "TServiceDisciplineGEP"},
        {2, "TServiceDiscussionMessage"},
        {2, "TServiceDispense"},
        {2, "TServiceDisponibilite", &Fabriquer<TServiceDisponibilite>},
        {2, "TServiceDisponibiliteRencontre", &Fabriquer<TServiceDisponibiliteRencontre>},
        {2,
         "TServiceDivisionGEP",
         &Fabriquer<TServiceDivisionGEP>,
         {IServiceDivisionGEPVerifiee::IID}},
        {2, "TServiceDocJointEleve"},
        {2, "TServiceDocJointEtablissement"},
        {2, "TServiceDocumentCasier"},
        {2, "TServiceDocumentJoint"},
        {2, "TServiceDomaineProfessionnel"},
        {2, "TServiceDossier"},
        {2, "TServiceDossierMedical"},
        {2, "TServiceDossierProgression"},
        {2, "TServiceEchecRepartitionEleve", &Fabriquer<TServiceEchecRepartitionEleve>},
        {2, "TServiceECTSEleve"},
        {2, "TServiceElementDossier"},
        {2, "TServiceElementPilierDeCompetence"},
        {2, "TServiceElementProgramme"},
        {2, "TServiceEleve"},
        {2, "TServiceEleveGEP"},
        {2, "TServiceEleveGEPDirect"},
        {2, "TServiceEleveHistorique"},
        {2, "TServiceEngagement"},
        {2, "TServiceEnseignementLivretScolaire"},
        {2, "TServiceEntiteSync"},
        {2, "TServiceEntreprise"},
        {2, "TServiceEquipePedagogiquePersonnalisee",
         &Fabriquer<TServiceEquipePedagogiquePersonnalisee>},
        {2,
         "TServiceEtablissement",
         &Fabriquer<TServiceEtablissement>,
         {IServiceEtablissementVerifie::IID, IServiceEtablissementPatch::IID}},
        {2, "TServiceEtablissementBase"},
        {2, "TServiceEtiquetteCours", &Fabriquer<TServiceEtiquetteCours>},
        {2, "TServiceEtiquetteMessage"},
        {2, "TServiceEvaluation"},
        {2, "TServiceEvaluationHistorique"},
        {2, "TServiceEvaluationLivretScolaire"},
        {2, "TServiceExamenScolaire"},
        {2, "TServiceExecutionQCM"},
        {2, "TServiceExportationParEtablissement"},
        {2, "TServiceExportCyclade"},
        {2, "TServiceFamille", &Fabriquer<TServiceFamille>},
        {2, "TServiceFamilleEvenementAgenda"},
        {2, "TServiceFamilleGenerique", &Fabriquer<TServiceFamilleGenerique>},
        {2, "TServiceFiliere"},
        {2, "TServiceFonctionEntreprise"},
        {2, "TServiceFonctionPersonnel"},
        {2, "TServiceFonctionProf"},
        {2, "TServiceGenreEtablissement"},
        {2, "TServiceGestionConversionBase"},
        {2, "TServiceGestionDEP", &Fabriquer<TServiceGestionDEP>, {IServiceGestionDEPVerifie::IID}},
        {2, "TServiceGestionExportDonneesVersENT"},
        {2,
         "TServiceGestionFrequences",
         &Fabriquer<TServiceGestionFrequences>,
         {IServiceGestionFrequences::IID}},
        {2, "TServiceGestionGAEV", &Fabriquer<TServiceGestionGAEV>},
        {2, "TServiceGestionGroupe", &Fabriquer<TServiceGestionGroupe>},
        {2,
         "TServiceGestionParties",
         &Fabriquer<TServiceGestionParties>,
         {IServiceGestionPartiesVerifiee::IID}},
        {2, "TServiceGestionRessourcesDeleve", &Fabriquer<TServiceGestionRessourcesDeleve>},
        {2, "TServiceGrade", &Fabriquer<TServiceGrade>},
        {2, "TServiceGroupe", &Fabriquer<TServiceGroupe>, {IServiceGroupeVerifie::IID}},
        {2, "TServiceGroupeCompatibiliteEleve", &Fabriquer<TServiceGroupeCompatibiliteEleve>},
        {2, "TServiceGroupeGEP", &Fabriquer<TServiceGroupeGEP>},
        {2, "TServiceHabillageCoursDirect", &Fabriquer<TServiceHabillageCoursDirect>},
        {2, "TServiceHistorique", &Fabriquer<TServiceHistorique>, {IServiceHistoriqueVerifie::IID}},
        {2, "TServiceHoraireSession", &Fabriquer<TServiceHoraireSession>},
        {2, "TServiceIdSourceIdentifiant", &Fabriquer<TServiceIdSourceIdentifiant>},
        {2, "TServiceIManuel"},
        {2, "TServiceIManuelSSO"},
        {2, "TServiceImportSIDI"},
        {2, "TServiceIncident"},
        {2, "TServiceIndemnite"},
        {2, "TServiceIndisponibiliteConseil", &Fabriquer<TServiceIndisponibiliteConseil>},
        {2, "TServiceIndisponibiliteParticipantConseil",
         &Fabriquer<TServiceIndisponibiliteParticipantConseil>},
        {2, "TServiceInfoMedicale"},
        {2, "TServiceInformationBase", &Fabriquer<TServiceInformationBase>},
        {2, "TServiceInfosBrevetEleve"},
        {2, "TServiceInfosConnexion", &Fabriquer<TServiceInfosConnexion>},
        {2, "TServiceInfosDemandeRemplacement", &Fabriquer<TServiceInfosDemandeRemplacement>},
        {2, "TServiceInfosLivretScolaireEleve"},
        {2, "TServiceInspecteurPedagogique"},
        {2, "TServiceInternetActualite"},
        {2, "TServiceInternetActualiteChoix"},
        {2, "TServiceInternetActualiteContenu"},
        {2, "TServiceInternetActualiteReponse"},
        {2, "TServiceInternetAliment"},
        {2, "TServiceInternetCategorie"},
        {2, "TServiceInternetEvenement"},
        {2, "TServiceInternetEvenementDestinataireEntite"},
        {2, "TServiceInternetEvenementDestinataireIndividu"},
        {2, "TServiceInternetRelationActualiteDocJointEtablissement"},
        {2, "TServiceInternetRelationActualitePublicEntite"},
        {2, "TServiceInternetRelationActualitePublicIndividu"},
        {2, "TServiceInternetRelationEvenementDocJointEtablissement"},
        {2, "TServiceInternetRelationRepasAliment"},
        {2, "TServiceInternetRepas"},
        {2, "TServiceIssueInterventionInfirmerie"},
        {2, "TServiceItemLivretScolaire"},
        {2, "TServiceJeuCoefficient"},
        {2, "TServiceJourDeCycle", &Fabriquer<TServiceJourDeCycle>},
        {2, "TServiceJourFerie", &Fabriquer<TServiceJourFerie>, {IServiceJourFerieVerifie::IID}},
        {2, "TServiceKiosqueRessourceAttribution"},
        {2, "TServiceKiosqueRessourcePanier"},
        {2, "TServiceKiosqueRessourcePreference"},
        {2, "TServiceLibelleCours", &Fabriquer<TServiceLibelleCours>},
        {2,
         "TServiceLibelleHoraire",
         &FabriquerLibellesHoraires,
         {IServiceLibelleHoraireVerifie::IID, IServiceLibellesHorairesGrille::IID}},
        {2, "TServiceLienParente", &Fabriquer<TServiceLienParente>},
        {2, "TServiceLienSocle"},
        {2, "TServiceLienUtile"},
        {2, "TServiceLieuDossier"},
        {2, "TServiceListeDiffusion"},
        {2, "TServiceLivretScolaire"},
        {2, "TServiceLV1"},
        {2, "TServiceMaitreDeStage"},
        {2, "TServiceMaquetteReleve"},
        {2, "TServiceMateriel"},
        {2, "TServiceMatiere", &Fabriquer<TServiceMatiere>, {IServiceMatiereVerifiee::IID}},
        {2, "TServiceMatiereGEP"},
        {2, "TServiceMedia"},
        {2, "TServiceMEF"},
        {2, "TServiceMEFGEP"},
        {2, "TServiceMEFStat4GEP"},
        {2, "TServiceMemoCours", &Fabriquer<TServiceMemoCours>},
        {2, "TServiceMemoEleve"},
        {2, "TServiceMention"},
        {2, "TServiceMentionParNiveauItalie"},
        {2, "TServiceMessage"},
        {2, "TServiceMetaMatiere"},
        {2, "TServiceMetaMatiereItalie"},
        {2, "TServiceMetier"},
        {2, "TServiceModalite"},
        {2, "TServiceModaliteAffectation"},
        {2, "TServiceModaliteGEP"},
        {2, "TServiceModaliteService"},
        {2, "TServiceModeleAlerte"},
        {2, "TServiceModeleOrientation"},
        {2, "TServiceModeleTravailAFaire"},
        {2, "TServiceModificationCours", &Fabriquer<TServiceModificationCours>},
        {2, "TServiceMotifAbsenceEleve"},
        {2, "TServiceMotifAbsenceRessource", &Fabriquer<TServiceMotifAbsenceRessource>},
        {2, "TServiceMotifDeSortie"},
        {2, "TServiceMotifRetard"},
        {2, "TServiceMoyenneEleveSaisie"},
        {2, "TServiceMutuelle", &Fabriquer<TServiceMutuelle>},
        {2, "TServiceNature", &Fabriquer<TServiceNature>},
        {2, "TServiceNatureFrais"},
        {2, "TServiceNaturePunition"},
        {2, "TServiceNatureSanction"},
        {2, "TServiceNatureSupport"},
        {2, "TServiceNatureTravaux"},
        {2, "TServiceNiveau", &Fabriquer<TServiceNiveau>},
        {2, "TServiceNiveauDAcquisition"},
        {2, "TServiceNiveauMaitriseEleveService"},
        {2, "TServiceNomenclatureMetaMatiereItalie"},
        {2, "TServiceNoteDEleve"},
        {2, "TServiceNoteDEleveMinimal", &Fabriquer<TServiceNoteDEleveMinimal>},
        {2, "TServiceNoteExamen"},
        {2, "TServiceO365Utilisateur"},
        {2, "TServiceObjetDossier"},
        {2, "TServiceObservation"},
        {2, "TServiceObservationIndividuEleve"},
        {2, "TServiceOffreDeStage"},
        {2, "TServiceOption"},
        {2, "TServiceOrientation"},
        {2, "TServiceOrientationEleve"},
        {2, "TServicePalier"},
        {2, "TServiceParcoursEducatif"},
        {2, "TServiceParenteCoursDirect", &Fabriquer<TServiceParenteCoursDirect>},
        {2,
         "TServicePartieDeClasse",
         &Fabriquer<TServicePartieDeClasse>,
         {IServicePartieDeClasseVerifiee::IID, IServiceGenerationPartieVerifiee::IID}},
        {2, "TServicePartition", &Fabriquer<TServicePartition>},
        {2, "TServicePassageInfirmerie"},
        {2, "TServicePays", &Fabriquer<TServicePays>},
        {2,
         "TServicePeriodeCalendrier",
         &Fabriquer<TServicePeriodeCalendrier>,
         {IServicePeriodeCalendrierVerifiee::IID}},
        {2, "TServicePeriodeNotation"},
        {2, "TServicePersonnel"},
        {2, "TServicePersonnelHistorique"},
        {2, "TServicePilierDeCompetence"},
        {2, "TServicePlacementCoursDirect", &Fabriquer<TServicePlacementCoursDirect>},
        {2, "TServicePlacementParBatch", &Fabriquer<TServicePlacementParBatch>},
        {2, "TServicePoleDisciplinaire"},
        {2, "TServicePonderation"},
        {2, "TServicePossessionMessage"},
        {2, "TServicePostit"},
        {2, "TServicePrecisionDroit", &Fabriquer<TServicePrecisionDroit>},
        {2, "TServicePrefsOptim", &Fabriquer<TServicePrefsOptim>},
        {2, "TServicePreselectionSemaine", &Fabriquer<TServicePreselectionSemaine>},
        {2, "TServicePresenceEleve"},
        {2, "TServicePresenceEleveRepas"},
        {2, "TServiceProfesseur", &Fabriquer<TServiceProfesseur>},
        {2, "TServiceProfesseurGEP"},
        {2, "TServiceProfesseurHistorique"},
        {2, "TServiceProfesseurPrevisionnel"},
        {2, "TServiceProfession", &Fabriquer<TServiceProfession>},
        {2, "TServiceProgrammationPunition"},
        {2, "TServiceProgression"},
        {2, "TServiceProjetIndividuel"},
        {2, "TServiceProjetIndividuelEleve"},
        {2, "TServiceProvenance", &Fabriquer<TServiceProvenance>},
        {2, "TServiceProvince", &Fabriquer<TServiceProvince>},
        {2, "TServicePublicationSurInternet"},
        {2, "TServicePunition"},
        {2, "TServiceQCM"},
        {2, "TServiceQCMEditeur"},
        {2, "TServiceQuestionnaireStage"},
        {2, "TServiceQuestionStage"},
        {2, "TServiceRaisonNonCotisationMutuelle", &Fabriquer<TServiceRaisonNonCotisationMutuelle>},
        {2, "TServiceRecreation", &Fabriquer<TServiceRecreation>},
        {2, "TServiceRegimeEleve"},
        {2, "TServiceRegroupementPeriode"},
        {2, "TServiceRelationAbsenceRessourceProf",
         &Fabriquer<TServiceRelationAbsenceRessourceProf>},
        {2, "TServiceRelationActeMedicalPassageInfirmerie"},
        {2,
         "TServiceRelationAlternancePeriodeCalendrierCalendrier",
         &Fabriquer<TServiceRelationAlternancePeriodeCalendrierCalendrier>,
         {IServiceRelationsAnnuellesCalendrier::IID,
          IServiceRelationAlternancePeriodeVerifiee::IID}},
        {2, "TServiceRelationAssouplissementMatiereRessource"},
        {2, "TServiceRelationBourseEleveGEP", &Fabriquer<TServiceRelationBourseEleveGEP>},
        {2, "TServiceRelationCahierDeTexteElement"},
        {2, "TServiceRelationClasseMatiere", &Fabriquer<TServiceRelationClasseMatiere>},
        {2, "TServiceRelationClasseMEF", &Fabriquer<TServiceRelationClasseMEF>},
        {2, "TServiceRelationClassePilierDeCompetence"},
        {2, "TServiceRelationClassePilierDeCompetenceMinimal",
         &Fabriquer<TServiceRelationClassePilierDeCompetenceMinimal>},
        {2, "TServiceRelationClassePP", &Fabriquer<TServiceRelationClassePP>},
        {2, "TServiceRelationClassePrevMEF", &Fabriquer<TServiceRelationClassePrevMEF>},
        {2, "TServiceRelationClasseResponsable", &Fabriquer<TServiceRelationClasseResponsable>},
        {2, "TServiceRelationClasseSessionRencontre",
         &Fabriquer<TServiceRelationClasseSessionRencontre>},
        {2, "TServiceRelationClasseSimulation", &Fabriquer<TServiceRelationClasseSimulation>},
        {2, "TServiceRelationConseilCoursMaintenu",
         &Fabriquer<TServiceRelationConseilCoursMaintenu>},
        {2, "TServiceRelationCoursEtiquette", &Fabriquer<TServiceRelationCoursEtiquette>},
        {2, "TServiceRelationCoursServiceGEP", &Fabriquer<TServiceRelationCoursServiceGEP>},
        {2, "TServiceRelationCoursSubstitut", &Fabriquer<TServiceRelationCoursSubstitut>},
        {2, "TServiceRelationDevoirService"},
        {2, "TServiceRelationDisciplineStructurePRV"},
        {2, "TServiceRelationDivisionMEFGEP"},
        {2, "TServiceRelationDocumentJointTAF"},
        {2, "TServiceRelationDossierInfoMedical"},
        {2, "TServiceRelationDossierProgression"},
        {2, "TServiceRelationDossierProgressionElement"},
        {2, "TServiceRelationEleveClassePrev", &Fabriquer<TServiceRelationEleveClassePrev>},
        {2, "TServiceRelationEleveCompetence"},
        {2, "TServiceRelationEleveElementPilier"},
        {2, "TServiceRelationEleveEngagement"},
        {2, "TServiceRelationEleveGEPResponsableGEP",
         &Fabriquer<TServiceRelationEleveGEPResponsableGEP>},
        {2, "TServiceRelationEleveGroupeCompatibilite",
         &Fabriquer<TServiceRelationEleveGroupeCompatibilite>},
        {2, "TServiceRelationEleveJeuCoefficient"},
        {2, "TServiceRelationElevePilierDeCompetence"},
        {2, "TServiceRelationEleveResponsable", &Fabriquer<TServiceRelationEleveResponsable>},
        {2, "TServiceRelationEleveService"},
        {2, "TServiceRelationEleveServiceMinimal", &Fabriquer<TServiceRelationEleveServiceMinimal>},
        {2, "TServiceRelationEleveSousItem"},
        {2, "TServiceRelationEntrepriseMetier"},
        {2, "TServiceRelationEtablissementLV1"},
        {2, "TServiceRelationEvaluationEleve"},
        {2, "TServiceRelationEvaluationSousItem"},
        {2, "TServiceRelationExamenScolaireMetaMatiere"},
        {2, "TServiceRelationExecutionQCMRepondant"},
        {2, "TServiceRelationFamille", &Fabriquer<TServiceRelationFamille>},
        {2, "TServiceRelationGroupeComposante", &Fabriquer<TServiceRelationGroupeComposante>},
        {2, "TServiceRelationGroupeDivisionGEP", &Fabriquer<TServiceRelationGroupeDivisionGEP>},
        {2, "TServiceRelationGroupeEleveGEP", &Fabriquer<TServiceRelationGroupeEleveGEP>},
        {2, "TServiceRelationIncompatibiliteEleveClassePrev",
         &Fabriquer<TServiceRelationIncompatibiliteEleveClassePrev>},
        {2, "TServiceRelationInspecteurDiscipline"},
        {2, "TServiceRelationMatiereEleve"},
        {2, "TServiceRelationMatiereEleveGEP"},
        {2, "TServiceRelationMatiereFacultativeSessionConseil"},
        {2, "TServiceRelationMatiereMatiereGEP"},
        {2, "TServiceRelationMatiereMEF"},
        {2, "TServiceRelationMatiereMEFGEP"},
        {2, "TServiceRelationMessageDocJointEtablissement"},
        {2, "TServiceRelationNiveauMetaMatiere"},
        {2, "TServiceRelationNiveauMetaMatiereMinimal",
         &Fabriquer<TServiceRelationNiveauMetaMatiereMinimal>},
        {2, "TServiceRelationNiveauPeriodeNotation"},
        {2, "TServiceRelationObservationIndividu"},
        {2, "TServiceRelationOptionEtablissement"},
        {2, "TServiceRelationOrientationEtablissement"},
        {2, "TServiceRelationOrientationNiveau"},
        {2, "TServiceRelationPalierPilierDeCompetence"},
        {2,
         "TServiceRelationPartiesDeClasse",
         &Fabriquer<TServiceRelationPartiesDeClasse>,
         {IServiceRelationPartiesDeClasseVerifiee::IID}},
        {2, "TServiceRelationPeriodeNotationClasse",
         &Fabriquer<TServiceRelationPeriodeNotationClasse>},
        {2, "TServiceRelationPeriodeNotationEleve"},
        {2, "TServiceRelationPeriodeNotationService"},
        {2, "TServiceRelationPersonnelRessource", &Fabriquer<TServiceRelationPersonnelRessource>},
        {2, "TServiceRelationProfAHE"},
        {2, "TServiceRelationProfesseurEtablissementVS"},
        {2, "TServiceRelationProfesseurGEPDisciplineGEP"},
        {2, "TServiceRelationProfesseurPrevisionnel"},
        {2, "TServiceRelationProfesseurProfesseurGEP"},
        {2, "TServiceRelationProfessionSituation", &Fabriquer<TServiceRelationProfessionSituation>},
        {2, "TServiceRelationProfilAutorisationNaturePunitionSanction"},
        {2, "TServiceRelationProfMatiere"},
        {2, "TServiceRelationProfMetaMatiere"},
        {2, "TServiceRelationProfNiveau"},
        {2, "TServiceRelationProfPoleDisciplinaire"},
        {2, "TServiceRelationProfsIncompatibles"},
        {2, "TServiceRelationProgressionProfesseur"},
        {2, "TServiceRelationProjetIndividuelEleveInfoMedicale"},
        {2, "TServiceRelationRelationsMatiereMEF"},
        {2, "TServiceRelationRemplacantMatiere", &Fabriquer<TServiceRelationRemplacantMatiere>},
        {2, "TServiceRelationRencontreMatiere", &Fabriquer<TServiceRelationRencontreMatiere>},
        {2, "TServiceRelationRencontreResponsable",
         &Fabriquer<TServiceRelationRencontreResponsable>},
        {2, "TServiceRelationRessourceEleveVuz", &Fabriquer<TServiceRelationRessourceEleveVuz>},
        {2, "TServiceRelationRessourceGestionnaire"},
        {2, "TServiceRelationRessourceJourDemiPension",
         &Fabriquer<TServiceRelationRessourceJourDemiPension>},
        {2, "TServiceRelationSalles", &Fabriquer<TServiceRelationSalles>},
        {2, "TServiceRelationSanctionSanctionsPrecedentes"},
        {2, "TServiceRelationServicePrevisionnelMatiereMEF"},
        {2, "TServiceRelationServicesPrevisionnels"},
        {2, "TServiceRelationSessionDeStageRessource"},
        {2, "TServiceRelationSessionRencontreProfSalle",
         &Fabriquer<TServiceRelationSessionRencontreProfSalle>},
        {2, "TServiceRelationSimulationClassePrev",
         &Fabriquer<TServiceRelationSimulationClassePrev>},
        {2, "TServiceRelationSpecialiteEtablissement"},
        {2, "TServiceRelationSpecialiteOption"},
        {2, "TServiceRelationStagePeriodeNotation"},
        {2, "TServiceRelationStructureMatiereMEF"},
        {2, "TServiceRelationStructureServiceClassePrev"},
        {2, "TServiceRelationSymptomeMedicalPassageInfirmerie"},
        {2, "TServiceRelationTravailAFaireEleve"},
        {2, "TServiceRencontreDirect", &Fabriquer<TServiceRencontreDirect>},
        {2, "TServiceReportPunition"},
        {2, "TServiceResponsable", &Fabriquer<TServiceResponsable>},
        {2, "TServiceResponsableGEP", &Fabriquer<TServiceResponsableGEP>},
        {2, "TServiceRessourceCoursDirect", &Fabriquer<TServiceRessourceCoursDirect>},
        {2, "TServiceRetard"},
        {2, "TServiceSaisiePrecision", &Fabriquer<TServiceSaisiePrecision>},
        {2, "TServiceSalle", &Fabriquer<TServiceSalle>},
        {2, "TServiceSanction"},
        {2, "TServiceScolaritePrevisionnelle"},
        {2, "TServiceSecteurDActivite"},
        {2, "TServiceSequence", &Fabriquer<TServiceSequence>},
        {2,
         "TServiceSequenceHoraire",
         &Fabriquer<TServiceSequenceHoraire>,
         {IServiceSequenceHoraireVerifiee::IID}},
        {2, "TServiceService"},
        {2, "TServiceServiceGEP"},
        {2, "TServiceServicePrevisionnel"},
        {2, "TServiceSessionConseil"},
        {2, "TServiceSessionDeStage"},
        {2, "TServiceSessionDeStageHistorique"},
        {2, "TServiceSessionRencontre", &Fabriquer<TServiceSessionRencontre>},
        {2, "TServiceSimulation", &Fabriquer<TServiceSimulation>},
        {2, "TServiceSimulationRepartitionEleve", &Fabriquer<TServiceSimulationRepartitionEleve>},
        {2, "TServiceSite", &Fabriquer<TServiceSite>},
        {2, "TServiceSituation", &Fabriquer<TServiceSituation>},
        {2, "TServiceSousCategorieObjetDossier"},
        {2, "TServiceSousFamille", &Fabriquer<TServiceSousFamille>},
        {2, "TServiceSousItem"},
        {2, "TServiceSousMatiere"},
        {2, "TServiceSpecialite"},
        {2, "TServicesSuiteNiveauMinimaux", &Fabriquer<TServicesSuiteNiveauMinimaux>},
        {2, "TServiceStage"},
        {2, "TServiceStatsPageInternet"},
        {2, "TServiceStatsUtilisateurInternet"},
        {2, "TServiceStatut", &Fabriquer<TServiceStatut>},
        {2, "TServiceStatutEleve", &Fabriquer<TServiceStatutEleve>},
        {2, "TServiceStructureAccueil"},
        {2, "TServiceStructureClassePrev"},
        {2, "TServiceStructurePRV"},
        {2,
         "TServiceSubstitutDirect",
         &Fabriquer<TServiceSubstitutDirect>,
         {IServiceSubstitutVerifie::IID, IServiceFairePlaceSubstitut::IID}},
        {2,
         "TServiceSuitesPlacementCours",
         &Fabriquer<TServiceSuitesPlacementCours>,
         {IAuteurConnecteCours::IID, ICorrespondancesNationalesCours::IID}},
        {2, "TServiceSuiviAbsenceRetard"},
        {2, "TServiceSuiviStage"},
        {2, "TServiceSujetDeStage"},
        {2, "TServiceSurMatiere"},
        {2, "TServiceSymptomeMedical"},
        {2, "TServiceThematiqueEPI"},
        {2, "TServiceTrajetSite", &Fabriquer<TServiceTrajetSite>},
        {2, "TServiceTravailAFaire"},
        {2, "TServiceTypeDeStage"},
        {2, "TServiceTypeInterventionInfirmerie"},
        {2, "TServiceVille"},
        {2, "TServiceViolation", &Fabriquer<TServiceViolation>, {IServiceViolation::IID}},
        {2, "TServiceVisaCahierDeTexte"},
        {2, "TServiceVisiteMedicale"},
        {2, "TServiceZone"},
        {3, "TAPICoursNormal", &Fabriquer<TAPICoursNormal>, {IServiceCours::IID}},
        {3, "TAPICoursHistorique", &Fabriquer<TAPICoursHistorique>},
        {3, "TAPIHabillageCours", &Fabriquer<TAPIHabillageCours>},
        {3, "TAPIRencontre", &Fabriquer<TAPIRencontre>, {IServiceRencontre::IID}},
        {3,
         "TAPISubstitut",
         &FabriquerSubstituts,
         {IServiceSubstitut::IID, IServiceEvaluationSubstitut::IID, ICalculServiceSubstitut::IID,
          IServiceSubstitutFeries::IID}},
    };
    // The list is a local static: it is built at the first call, not at program start, and the
    // language makes that construction happen once even if several threads arrive together. Later
    // calls return the same object, so the reference stays good until the program's statics are
    // destroyed, and callers need no copy.
    return l;
}

} // namespace

// The one way into the table from outside, as Lignes and the factories have internal linkage. The
// reference is to a const list, so callers can walk the rows but cannot add, reorder or complete
// them at run time.
const QList<TLigneServiceVuz> &LignesServicesVuz() { return Lignes(); }
