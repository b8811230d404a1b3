#pragma once

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/OptionOperationTableau.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "verify/contrats/ServiceAnnulationCours.h"
#include "verify/contrats/ServiceDisponibilite.h"
#include "verify/contrats/ServiceTravailAFaire.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OperationCours.h"
#include "school/cours/StatutDEP.h"
#include "school/cours/StatutMotif.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/familles/RelationFamille.h"
#include "school/occupation/Disponibilite.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreFamille.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The services the course services call that are built later, by the operations the course
// services need of them: each implementation completes its interface here. A course service
// looks one up only when there is something for it to do, so a base without it still
// deletes a course that has nothing of its kind.

// The homework-book entries of courses.
#define TAV_METHODES_IServiceCahierDeTexte(METHODE)                                                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCahierDeTexte),          \
            (ENTREE, bool, ASuppressionFichierExterne),                                            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, DetacherCDTsDuCours, (ENTREE, uint32_t, ANumeroCours),                           \
            (CONST, TypeDomaine, ADomaine), (SORTIE, TCardinalDynArray, ACDTsDetaches))            \
    METHODE(void, RattacherAuCours, (ENTREE, uint32_t, ANumeroCahierDeTexte),                      \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, bool, AActualiserDateTAF),                  \
            (ENTREE, bool, AVerifierRelationsTAFEleve))                                            \
    /* A resource being deleted leaves the detached entries: its detachment links go, and the      \
       entries and pupils' work that only it held are brought into line. */                        \
    METHODE(void, MAJDetachementSurSuppressionRessource,                                           \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource))
TAV_INTERFACE_DECRITE(IServiceCahierDeTexte, IInterface, "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}",
                      TAV_METHODES_IServiceCahierDeTexte)

// The links between a normal course and its substitute or history courses.
#define TAV_METHODES_IServiceRelationCoursSubstitut(METHODE)                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroCoursNormal),                                   \
            (ENTREE, uint32_t, ANumeroCoursSubstitut), (CONST, TypeDomaine, ADomaine),             \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierDomaine, (ENTREE, uint32_t, ANumeroRelationCoursSubstitut),              \
            (CONST, TypeDomaine, ADomaineEnleve), (CONST, TypeDomaine, ADomaineAjoute))            \
    METHODE(void, ModifierAuteur, (ENTREE, uint32_t, ANumeroRelationCoursSubstitut),               \
            (ENTREE, uint32_t, ANumeroAuteur), (ENTREE, TypeGenreIndividuAuteur, AGenreAuteur))    \
    METHODE(void, SupprimerAuteur, (ENTREE, uint32_t, ANumeroRelationCoursSubstitut))              \
    METHODE(TPtr<IResultat>, SupprimerAuteurTableau,                                               \
            (OUVERT, uint32_t, ATableauRelationsCoursSubstitut),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationCoursSubstitut))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsCoursSubstitut),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverSubstituts, (ENTREE, uint32_t, ANumeroCoursNormal),                       \
            (CONST, TypeDomaine, ADomaine), (ENTREE, uint32_t, ANumeroDeposant))
TAV_INTERFACE_DECRITE(IServiceRelationCoursSubstitut, IInterface,
                      "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}",
                      TAV_METHODES_IServiceRelationCoursSubstitut)

// The pupils present in courses and study halls.
#define TAV_METHODES_IServicePresenceEleve(METHODE)                                                \
    METHODE(void, TransfererCoursSurLeDomaine, (ENTREE, uint32_t, ANumeroCoursSource),             \
            (ENTREE, uint32_t, ANumeroCoursCible), (CONST, TypeDomaine, ADomaine))                 \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauPresences),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServicePresenceEleve, IInterface, "{530422DF-E799-41A9-86DB-D27F2178A790}",
                      TAV_METHODES_IServicePresenceEleve)

// The memos of courses: one memo per distinct text of a course, over some of its weeks.
#define TAV_METHODES_IServiceMemoCours(METHODE)                                                    \
    METHODE(void, Affecter, (ENTREE, uint32_t, ANumeroCours), (CONST, TypeDomaine, ADomaine),      \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, Enlever, (ENTREE, uint32_t, ANumeroCours), (CONST, TypeDomaine, ADomaine))       \
    METHODE(void, CorrigerDomainesPourCours, (ENTREE, uint32_t, ANumeroCours))                     \
    METHODE(void, SupprimerDeCours, (ENTREE, uint32_t, ANumeroCours))                              \
    METHODE(void, TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine,            \
            (ENTREE, uint32_t, ANumeroCoursInitial), (CONST, TypeDomaine, ADomaineInitial),        \
            (ENTREE, uint32_t, ANumeroCoursFinal), (CONST, TypeDomaine, ADomaineFinal))            \
    METHODE(void, CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine,                \
            (ENTREE, uint32_t, ANumeroCoursInitial), (CONST, TypeDomaine, ADomaineInitial),        \
            (ENTREE, uint32_t, ANumeroCoursFinal), (CONST, TypeDomaine, ADomaineFinal))            \
    METHODE(void, Remplacer, (ENTREE, uint32_t, ANumeroCoursFinal),                                \
            (CONST, TypeDomaine, ADomaineFinal), (OUVERT, QString, ALibelles),                     \
            (OUVERT, TypeDomaine, ADomaines))
TAV_INTERFACE_DECRITE(IServiceMemoCours, IInterface, "{653B347D-F840-4D10-8415-8B941B7E4F8A}",
                      TAV_METHODES_IServiceMemoCours)

// The labels of courses by week: at most one relation per course and week.
#define TAV_METHODES_IServiceRelationCoursEtiquette(METHODE)                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroCours), (ENTREE, uint32_t, ANumeroEtiquette),   \
            (ENTREE, uint32_t, ACycle), (SORTIE, uint32_t, ANumeroCree))                           \
    METHODE(void, AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine,                           \
            (ENTREE, uint32_t, ANumeroCours), (CONST, TypeDomaine, AAncienDomaine),                \
            (CONST, TypeDomaine, ANouveauDomaine))                                                 \
    METHODE(void, PropagerEtiquetteDuCoursSurDomaine, (ENTREE, uint32_t, ANumeroCours),            \
            (ENTREE, uint32_t, ANumeroEtiquette), (CONST, TypeDomaine, ADomaineAjoute))            \
    METHODE(void, ChangerEtiquetteDuCours, (ENTREE, uint32_t, ANumeroCours),                       \
            (ENTREE, uint32_t, ANumeroEtiquette), (ENTREE, uint32_t, ACycle))                      \
    METHODE(void, ChangerEtiquetteDesCours, (OUVERT, uint32_t, ATableauCours),                     \
            (ENTREE, uint32_t, ANumeroEtiquette), (ENTREE, uint32_t, ACycle))                      \
    METHODE(void, AffecterEtiquettesCyclesSurCours, (ENTREE, uint32_t, ANumeroCours),              \
            (CONST, TypeDomaine, ADomaine), (OUVERT, uint32_t, ANumerosCycles),                    \
            (OUVERT, uint32_t, ATableauEtiquettes))                                                \
    METHODE(void, SupprimerSiCoursNonAnnule, (ENTREE, uint32_t, ANumeroCours),                     \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(void, SupprimerPourTousCoursNonAnnules, (CONST, TypeDomaine, ADomaine))                \
    METHODE(void, SupprimerEtiquetteDuCours, (ENTREE, uint32_t, ANumeroCours),                     \
            (ENTREE, uint32_t, ACycle))                                                            \
    METHODE(void, SupprimerEtiquetteDesCours, (OUVERT, uint32_t, ATableauCours),                   \
            (ENTREE, uint32_t, ACycle))                                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationCoursEtiquette))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EtiqueterCoursPourConseilSiPasDeja, (ENTREE, uint32_t, ANumeroCours),            \
            (CONST, TypeDomaine, ADomaine))
TAV_INTERFACE_DECRITE(IServiceRelationCoursEtiquette, IInterface,
                      "{2B6E90D4-7A13-4C5F-8E21-F4D83B0A6C57}",
                      TAV_METHODES_IServiceRelationCoursEtiquette)

// The reasons of resource absences (services/absences). The setters read the row, change one
// field and write it back; deleting a reason deletes its absences first.
#define TAV_METHODES_IServiceMotifAbsenceRessource(METHODE)                                        \
    METHODE(void, CreerSurModele, (VAR, TypeMotifAbsenceRessource, AMotifAbsence),                 \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, TColor, ACouleurMotif),                                          \
            (CONST, TypeTableauStatutsMotifs, AStatutMotif), (CONST, QString, ALibelle),           \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierCouleurMotif, (ENTREE, uint32_t, ANumeroMotifAbsenceRessource),          \
            (ENTREE, TColor, ACouleurMotif))                                                       \
    METHODE(void, ModifierStatutMotifDeGenre, (ENTREE, uint32_t, ANumeroMotifAbsenceRessource),    \
            (ENTREE, TypeGenreRessource, AGenre), (ENTREE, TypeStatutMotif, AStatutMotif))         \
    METHODE(void, ModifierStatutDEP, (ENTREE, uint32_t, ANumeroMotifAbsenceRessource),             \
            (ENTREE, TypeStatutDEP, AStatutDEP))                                                   \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroMotifAbsenceRessource),               \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierEtiquette, (ENTREE, uint32_t, ANumeroMotifAbsenceRessource),             \
            (ENTREE, uint32_t, ANumeroEtiquette))                                                  \
    METHODE(TPtr<IResultat>, ModifierEtiquetteTableau, (OUVERT, uint32_t, ATableauMotifs),         \
            (ENTREE, uint32_t, ANumeroEtiquette), (ENTREE, TypeOptionOperationTableau, AOption))   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroMotifAbsenceRessource))                     \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauMotifs),                 \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceMotifAbsenceRessource, IInterface,
                      "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}",
                      TAV_METHODES_IServiceMotifAbsenceRessource)

// The links of courses to national services (services/national completes them). Creer
// answers the new row's number. SupprimerCorrespondancesRessource releases the national link
// of a group, class or class part (a class or part another group than ANumeroGroupeReference
// holds is left alone) and removes the links of every normal course of the resource;
// SupprimerCorrespondancesRessourcesLieesA does so for the members of a resource.
#define TAV_METHODES_IServiceRelationCoursServiceGEP(METHODE)                                      \
    METHODE(void, CreerSurModele, (VAR, TypeRelationCoursServiceGEP, ARelationCoursServiceGEP),    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(uint32_t, Creer, (ENTREE, uint32_t, ANumeroCours),                                     \
            (ENTREE, uint32_t, ANumeroServiceGEP))                                                 \
    METHODE(void, SupprimerCorrespondancesRessource,                                               \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource),   \
            (ENTREE, uint32_t, ANumeroGroupeReference))                                            \
    METHODE(void, SupprimerCorrespondancesRessourcesLieesA,                                        \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource),   \
            (ENTREE, uint32_t, ANumeroGroupeReference), (ENTREE, bool, AAussiLesPartiesLiees),     \
            (ENTREE, bool, ATraiterClassesDeGroupe))                                               \
    METHODE(void, EnleverCorrespondancesCoursNumero, (ENTREE, uint32_t, ANumeroCours))             \
    METHODE(TPtr<IResultat>, EnleverCorrespondancesTableauCours,                                   \
            (OUVERT, uint32_t, ATableauCours), (ENTREE, TypeOptionOperationTableau, AOption))      \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationCoursServiceGEP))                   \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsCoursServiceGEP),                                  \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationCoursServiceGEP, IInterface,
                      "{5F0D2B7E-8C41-4A93-B6E5-1D7A3C9F0E28}",
                      TAV_METHODES_IServiceRelationCoursServiceGEP)

// The availability service (IServiceDisponibilite) is declared with the verifiers, its lowest
// caller: verify/contrats/ServiceDisponibilite.h.

// The family memberships of the entities. A membership copies the family of its sub-family and
// is refused when its genre is not one of that family's. MettreAJourSousFamillesElements deletes
// each element's memberships outside the sub-families to leave, then adds one in each new
// sub-family; it and CopierArticles open no transaction of their own. The array deletion opens
// none and counts no success.
#define TAV_METHODES_IServiceRelationFamille(METHODE)                                              \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSousFamille),                                   \
            (ENTREE, TypeGenreFamille, AGenreFamilleElement), (ENTREE, uint32_t, ANumeroElement),  \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroRelationFamille),                   \
            (VAR, TypeRelationFamille, ARelationFamille))                                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationFamille))                           \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelationsFamille),       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, MettreAJourSousFamillesElements,                                      \
            (ENTREE, TypeGenreFamille, AGenreElements), (OUVERT, uint32_t, ANumerosElements),      \
            (OUVERT, uint32_t, ANouveauxNumerosSousFamilles),                                      \
            (OUVERT, uint32_t, ANumerosSousFamillesALaisser),                                      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, CopierArticles, (ENTREE, TypeGenreFamille, AGenreFamilleElement),     \
            (ENTREE, uint32_t, ANumeroElementSrc), (ENTREE, uint32_t, ANumeroElementDest),         \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationFamille, IInterface, "{C7A15E38-94D2-4B06-A3F9-1E6D2B8C05A4}",
                      TAV_METHODES_IServiceRelationFamille)

// The holders and objects of rights precisions, as they cross a call.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecPrecisionsDroitPour, TAV_CHAMP(GroupesUtilisateurs),
                             TAV_CHAMP(Utilisateurs), TAV_CHAMP(AutorisationsProfesseurs),
                             TAV_CHAMP(Professeurs), TAV_CHAMP(AutorisationsPersonnels),
                             TAV_CHAMP(Personnels))
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecPrecisionsDroitSur, TAV_CHAMP(Cours), TAV_CHAMP(Salles),
                             TAV_CHAMP(Materiels))

// The rights precisions: who holds one kind of right on one course, room or equipment.
#define TAV_METHODES_IServicePrecisionDroit(METHODE)                                               \
    METHODE(void, Creer, (ENTREE, TypeGenrePrecisionDroit, AGenre),                                \
            (CONST, TypePrecisionDroitPour, APour), (CONST, TypePrecisionDroitSur, ASur),          \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerTableauPour, (ENTREE, TypeGenrePrecisionDroit, AGenre),                     \
            (CONST, TypeRecPrecisionsDroitPour, ATableauPour),                                     \
            (CONST, TypePrecisionDroitSur, ASur), (ENTREE, TypeOptionOperationTableau, AOption))   \
    METHODE(void, CreerTableauPourTableauSur, (ENTREE, TypeGenrePrecisionDroit, AGenre),           \
            (CONST, TypeRecPrecisionsDroitPour, ATableauPour),                                     \
            (CONST, TypeRecPrecisionsDroitSur, ATableauSur),                                       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierPour, (ENTREE, uint32_t, ANumeroPrecisionDroit),                         \
            (CONST, TypePrecisionDroitPour, APour))                                                \
    METHODE(TPtr<IResultat>, ModifierTableauPour, (OUVERT, uint32_t, ATableauArticles),            \
            (CONST, TypePrecisionDroitPour, APour), (ENTREE, TypeOptionOperationTableau, AOption)) \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPrecisionDroit))                            \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauArticles),               \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServicePrecisionDroit, IInterface, "{6DF05687-ED38-4C2C-A9A2-C4500193D075}",
                      TAV_METHODES_IServicePrecisionDroit)

// The courses a class council keeps, with the place and duration they had. Creer checks
// nothing of its own; SupprimerTableau opens no transaction and counts the successes.
#define TAV_METHODES_IServiceRelationConseilCoursMaintenu(METHODE)                                 \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroConseil),                                       \
            (ENTREE, uint32_t, ANumeroCoursMaintenu), (ENTREE, uint32_t, AAnciennePlace),          \
            (ENTREE, uint32_t, AAncienneDuree), (ENTREE, bool, AEstCoEnseignement),                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationConseilCoursMaintenu))              \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsConseilCoursMaintenu),                             \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationConseilCoursMaintenu, IInterface,
                      "{627D9A8C-B80D-445B-A0F1-94E02F09483C}",
                      TAV_METHODES_IServiceRelationConseilCoursMaintenu)

// The record of each course's last modification: what kind of operation, when, by whom.
#define TAV_METHODES_IServiceModificationCours(METHODE)                                            \
    METHODE(void, Ajouter, (ENTREE, uint32_t, ANumeroCours),                                       \
            (ENTREE, TypeOperationCours, AOperationCours), (CONST, TDateTime, ADateModification),  \
            (ENTREE, TypeGenreIndividuAuteur, AGenreModifiant),                                    \
            (ENTREE, uint32_t, ANumeroModifiant), (SORTIE, uint32_t, ANumero))                     \
    METHODE(void, ModifierModifiant, (ENTREE, uint32_t, ANumeroModificationCours),                 \
            (ENTREE, uint32_t, ANumeroModifiant),                                                  \
            (ENTREE, TypeGenreIndividuAuteur, AGenreModifiant))                                    \
    METHODE(void, SupprimerModifiant, (ENTREE, uint32_t, ANumeroModificationCours))                \
    METHODE(TPtr<IResultat>, SupprimerModifiantTableau,                                            \
            (OUVERT, uint32_t, ATableauModificationsCours),                                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroModificationCours))                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauModificationsCours),     \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceModificationCours, IInterface,
                      "{37A3E972-759A-400B-A43D-4CA837F043E1}",
                      TAV_METHODES_IServiceModificationCours)

// The services through which an import's orphans go.
#define TAV_METHODES_IServiceDossierProgression(METHODE)                                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDossier),                                   \
            (ENTREE, bool, ASuppressionFichierExterne), (ENTREE, bool, ASansRecalculOrdre))
TAV_INTERFACE_DECRITE(IServiceDossierProgression, IInterface,
                      "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}",
                      TAV_METHODES_IServiceDossierProgression)
#define TAV_METHODES_IServiceContenuDeCours(METHODE)                                               \
    METHODE(void, Supprimer, (OUVERT, uint32_t, ATableauContenus),                                 \
            (ENTREE, bool, ASuppressionFichierExterne))
TAV_INTERFACE_DECRITE(IServiceContenuDeCours, IInterface, "{71F4C2A9-0B5E-4D38-9E63-A8D27B1C54E0}",
                      TAV_METHODES_IServiceContenuDeCours)
#define TAV_METHODES_IServiceDossierMedical(METHODE)                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDossierMedical))
TAV_INTERFACE_DECRITE(IServiceDossierMedical, IInterface, "{8832A548-23D8-4102-905C-D700B0BD8488}",
                      TAV_METHODES_IServiceDossierMedical)
