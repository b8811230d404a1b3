#pragma once

// The school tables built so far in one base, for the school tests to share: created in the
// school base's order, each given the tables made before it, the genre association filled,
// the references declared, and on a memory store the reserved rows made and handed to their
// tables through the setters, as the stored forms' initial-rows step does after loading.
// Extend it with each new table rather than building another.

#include "data/base/BaseXi.h"
#include "data/tables/references/XiClientServeur.h"

#include "school/calendrier/DateDeJourCycle.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Niveau.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/LibelleCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/ModaliteGEP.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/cours/Ponderation.h"
#include "school/cours/ThematiqueEPI.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/eleves/DossierMedical.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/Grade.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/Signature.h"
#include "school/etablissement/Zone.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresContact.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/NatureSupport.h"
#include "school/personnels/Statut.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSalle.h"
#include "school/tables/O365.h"
#include "school/viescolaire/ActeurDossier.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SousCategorieObjetDossier.h"
#include "school/viescolaire/StructureAccueil.h"

#include <QString>
#include <cstdint>
#include <functional>

class TBaseEcoleEssai : public TBaseXi {
    TAV_CLASSE(TBaseEcoleEssai, TBaseXi)
public:
    // A French base: its levels follow the French settings.
    TBaseEcoleEssai();

    // A grid of ten one-hour places a day, Monday to Friday, its year, the contact block.
    void CreerParametres() override;
    void CreerTables() override;
    void DeclarerTablesParGenre() override;
    void CreerRequetes() override;
    // The reserved rows and protected sets.
    void Initialiser() override;

    TParametresGrille *Grille = nullptr;
    TParametresAnnee *Annee = nullptr;
    TParametresContact *ParametresContact = nullptr;
    TParametresConfiguration *Configuration = nullptr;

    TXiAlternance *XiAlternance = nullptr;
    TXiAuthentifiant *XiAuthentifiant = nullptr;
    TXiCalendrier *XiCalendrier = nullptr;
    TXiCivilite *XiCivilite = nullptr;
    TXiCompagnieAssurance *XiCompagnieAssurance = nullptr;
    TXiDepartement *XiDepartement = nullptr;
    TXiDossierMedical *XiDossierMedical = nullptr;
    TXiJourDeCycle *XiJourDeCycle = nullptr;
    TXiLibelleCours *XiLibelleCours = nullptr;
    TXiModaliteGEP *XiModaliteGEP = nullptr;
    TXiModalite *XiModalite = nullptr;
    TXiPays *XiPays = nullptr;
    TXiPonderation *XiPonderation = nullptr;
    TXiProvince *XiProvince = nullptr;
    TXiSite *XiSite = nullptr;
    TXiVille *XiVille = nullptr;
    TXiCoordonnees *XiCoordonnees = nullptr;
    TXiSalle *XiSalle = nullptr;
    TXiRelationSalles *XiRelationSalles = nullptr;
    TXiO365 *XiO365 = nullptr;
    TXiEntete *XiEntete = nullptr;
    TXiSignature *XiSignature = nullptr;
    TXiPilierDeCompetence *XiPilierDeCompetence = nullptr;
    TXiMetaMatiere *XiMetaMatiere = nullptr;
    TXiThematiqueEPI *XiThematiqueEPI = nullptr;
    TXiGenreEtablissement *XiGenreEtablissement = nullptr;
    TXiZone *XiZone = nullptr;
    TXiEtablissement *XiEtablissement = nullptr;
    TXiFonctionProf *XiFonctionProf = nullptr;
    TXiGrade *XiGrade = nullptr;
    TXiNiveau *XiNiveau = nullptr;
    TXiContraintesClasse *XiContraintesClasse = nullptr;
    TXiContrat *XiContrat = nullptr;
    TXiEtablissementBase *XiEtablissementBase = nullptr;
    TXiProfesseurGEP *XiProfesseurGEP = nullptr;
    TXiDivisionGEP *XiDivisionGEP = nullptr;
    TXiGroupeGEP *XiGroupeGEP = nullptr;
    TXiContraintesProfesseur *XiContraintesProfesseur = nullptr;
    TXiDisciplineGEP *XiDisciplineGEP = nullptr;
    TXiDiscipline *XiDiscipline = nullptr;
    TXiInspecteurPedagogique *XiInspecteurPedagogique = nullptr;
    TXiMatiere *XiMatiere = nullptr;
    TXiCours *XiCours = nullptr;

    TParametresPrevisionnel *Previsionnel = nullptr;
    TypeParametresSelonPays ParametresPays;
    TXiLibelleHoraire *XiLibelleHoraire = nullptr;
    TXiPeriodeCalendrier *XiPeriodeCalendrier = nullptr;
    TXiRelationAlternancePeriodeCalendrierCalendrier *XiRelationAPCC = nullptr;
    TXiJourFerie *XiJourFerie = nullptr;
    TXiDateDeJourCycle *XiDateDeJourCycle = nullptr;
    // The six official periods made and registered.
    TXiPeriodeNotation *XiPeriodeNotation = nullptr;
    TXiNiveauDAcquisition *XiNiveauDAcquisition = nullptr;
    // Each with its predefined rows.
    TXiStatut *XiStatut = nullptr;
    TXiModaliteAffectation *XiModaliteAffectation = nullptr;
    TXiModaliteService *XiModaliteService = nullptr;
    TXiNatureSupport *XiNatureSupport = nullptr;
    // The three predefined profiles.
    TXiAutorisationProfesseur *XiAutorisationProfesseur = nullptr;
    // The predefined profile, reserved and the default one.
    TXiAutorisationPersonnel *XiAutorisationPersonnel = nullptr;
    TXiActeurDossier *XiActeurDossier = nullptr;
    TXiLieuDossier *XiLieuDossier = nullptr;
    TXiMedia *XiMedia = nullptr;
    TXiSousCategorieObjetDossier *XiSousCategorieObjetDossier = nullptr;
    // The reserved "Envoi courrier" object.
    TXiObjetDossier *XiObjetDossier = nullptr;
    TXiStructureAccueil *XiStructureAccueil = nullptr;
    // The absence template to guardians, reserved.
    TXiSMSType *XiSMSType = nullptr;

    TRequetesSalle *RequetesSalle = nullptr;
    TRequetesDatesCycles *RequetesDatesCycles = nullptr;
    TRequetesDomaines *RequetesDomaines = nullptr;
    TRequetesPlaces *RequetesPlaces = nullptr;

    // A contact-details row of the table's defaults with that first address line.
    uint32_t CreerCoordonnees(const QString &AAdresse1);

    // The weighting protected at start (50/60), besides the reserved unit one (60/60).
    uint32_t PonderationParDefaut = 0;
    // The establishment of the main establishment base.
    uint32_t EtablissementPrincipal = 0;
};

// A new base on its own memory store, Initialiser run and the forbidden values declared.
TPtr<TBaseEcoleEssai> CreerBaseEcoleEssai();

// Runs AChanger inside a transaction of ABase, then rolls it back.
void FaireEtAnnuler(TBaseXi &ABase, const std::function<void()> &AChanger);
