#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/MetaMatiere.h"
#include "school/enseignements/GenreEnseignement.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/DocumentConcerne.h"
#include "school/etablissement/Filiere.h"
#include "school/notation/Competence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/suivi/EpreuveBrevet.h"
#include "school/suivi/Orientation.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/NommagePartieVuz.h"
#include "school/types/ParametresImportSiecle.h"
#include "school/types/Telephone.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/GenreElementDossier.h"
#include "school/viescolaire/ModeCalculDJBulletin.h"

#include "core/graphisme/Couleurs.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>

// What the base patches ask of the services above that no other contract of this layer
// declares: each operation makes its change or raises. The services implement these beside
// their own interfaces, whose names they cannot share.

// The forecast courses.
#define TAV_METHODES_IServiceCoursPrevisionnelPatch(METHODE)                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoursPrevisionnel))
TAV_INTERFACE_DECRITE(IServiceCoursPrevisionnelPatch, IInterface,
                      "{4E7A2C19-8B3D-4F61-A0E5-97D2C6B18F43}",
                      TAV_METHODES_IServiceCoursPrevisionnelPatch)

// The cancellation rows of courses. The result is an IResultatOperationTableau, or nil with
// OOT_ContinuerSiErreur when every row was deleted.
#define TAV_METHODES_IServiceAnnulationCoursDirectPatch(METHODE)                                   \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAnnulations),            \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAnnulationCoursDirectPatch, IInterface,
                      "{B93F0D6E-52A8-4C17-8E4B-3A6F1D09C2E7}",
                      TAV_METHODES_IServiceAnnulationCoursDirectPatch)

// The history records: the resources of past years that no record names any more.
#define TAV_METHODES_IServiceHistoriquePatch(METHODE)                                              \
    METHODE(void, SupprimerRessourcesHistoriquesNonReferencees)
TAV_INTERFACE_DECRITE(IServiceHistoriquePatch, IInterface, "{0D5C8A73-E1F4-4B92-9C36-B7A82E5F14D0}",
                      TAV_METHODES_IServiceHistoriquePatch)

// The names of the predefined partitions.
#define TAV_METHODES_IServiceParametresRessourcesPatch(METHODE)                                    \
    METHODE(void, ModifierNomPartitionPredefini, (ENTREE, TypeNomPartitionPredefini, AGenreNom),   \
            (CONST, QString, ANom))
TAV_INTERFACE_DECRITE(IServiceParametresRessourcesPatch, IInterface,
                      "{7C2E5B80-1A94-4D3F-B6E8-52F09D7A3C16}",
                      TAV_METHODES_IServiceParametresRessourcesPatch)

// The groups' colour.
#define TAV_METHODES_IServiceGroupePatch(METHODE)                                                  \
    METHODE(void, ModifierCouleur, (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, TColor, ACouleur))
TAV_INTERFACE_DECRITE(IServiceGroupePatch, IInterface, "{6B1E4D27-93A0-4F5C-8D62-E07C3B95A1F8}",
                      TAV_METHODES_IServiceGroupePatch)

// The establishments the base serves.
#define TAV_METHODES_IServiceEtablissementBasePatch(METHODE)                                       \
    METHODE(void, ModifierParametresImportSiecle, (ENTREE, uint32_t, ANumeroEtablissementBase),    \
            (CONST, TypeParametresImportSiecle, AParametres))
TAV_INTERFACE_DECRITE(IServiceEtablissementBasePatch, IInterface,
                      "{E5A90F32-6C7B-4E18-93D4-0B8F2A61C7E9}",
                      TAV_METHODES_IServiceEtablissementBasePatch)

// The establishments: a deletion that the table and the references allow, the SIDI code.
#define TAV_METHODES_IServiceEtablissementPatch(METHODE)                                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEtablissement))                             \
    METHODE(void, ModifierCodeSIDISede, (ENTREE, uint32_t, ANumeroEtablissement),                  \
            (CONST, QString, ACode))
TAV_INTERFACE_DECRITE(IServiceEtablissementPatch, IInterface,
                      "{2B6D41A7-F08E-4C53-A91D-6E3C75B08F24}",
                      TAV_METHODES_IServiceEtablissementPatch)

// The teachers' main subjects, set from their courses.
#define TAV_METHODES_IServiceRelationProfMatierePatch(METHODE)                                     \
    METHODE(void, InitialiserMatierePrincipale)
TAV_INTERFACE_DECRITE(IServiceRelationProfMatierePatch, IInterface,
                      "{91F4C6D2-3E85-4A07-B29C-D58E16A04B73}",
                      TAV_METHODES_IServiceRelationProfMatierePatch)

// The subjects: Supprimer deletes one without blocking data and without forcing any course
// status; AffecterMetaMatiereParDefaut gives a subject the family its origin calls for.
#define TAV_METHODES_IServiceMatierePatch(METHODE)                                                 \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroMatiere))                                   \
    METHODE(void, AffecterMetaMatiereParDefaut, (ENTREE, uint32_t, ANumeroMatiere))
TAV_INTERFACE_DECRITE(IServiceMatierePatch, IInterface, "{C84A2E19-75D0-4B6F-8E31-A9F207D5C468}",
                      TAV_METHODES_IServiceMatierePatch)

// The subject families' national code.
#define TAV_METHODES_IServiceMetaMatierePatch(METHODE)                                             \
    METHODE(void, ModifierCodeBCN, (ENTREE, uint32_t, ANumeroMetaMatiere), (CONST, QString, ACode))
TAV_INTERFACE_DECRITE(IServiceMetaMatierePatch, IInterface,
                      "{5F0B93E4-C2A6-4D81-B7F5-1E68D3A09C52}",
                      TAV_METHODES_IServiceMetaMatierePatch)

// The deletion of rows of one table at once, the same operation in several services: with
// AOption OOT_ContinuerSiErreur the result counts the rows deleted and failed, or is nil when
// every row went.
#define TAV_METHODES_SUPPRESSION_TABLEAU_PATCH(METHODE)                                            \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ANumeros),                       \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The orientations' establishments.
TAV_INTERFACE_DECRITE(IServiceRelationOrientationEtablissementPatch, IInterface,
                      "{A3C85E21-4F97-4B06-8D1E-6B2F90C7D354}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)
// The pupils' subjects.
TAV_INTERFACE_DECRITE(IServiceRelationMatiereElevePatch, IInterface,
                      "{3D71F9B8-20A5-4E6C-B94F-C8E05A1D7B26}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)
// The establishments' first languages.
TAV_INTERFACE_DECRITE(IServiceRelationEtablissementLV1Patch, IInterface,
                      "{F16B04D3-8C2E-4A79-A5D0-93E7B1C46F08}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)
// The classes' main teachers.
TAV_INTERFACE_DECRITE(IServiceRelationClassePPPatch, IInterface,
                      "{68E2A7C0-D39B-4F15-87A4-0C5D1E9B3F72}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)

// The departments, all deleted once their contact details moved to provinces.
TAV_INTERFACE_DECRITE(IServiceDepartementPatch, IInterface,
                      "{0E94C7B2-5D13-4A68-BF27-9C1A6E4D3F85}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)

// The provinces: a new one from a code and a label, its number.
#define TAV_METHODES_IServiceProvincePatch(METHODE)                                                \
    METHODE(uint32_t, Creer, (CONST, QString, ACode), (CONST, QString, ALibelle))
TAV_INTERFACE_DECRITE(IServiceProvincePatch, IInterface, "{A7F26E3B-1C84-4D95-8B0E-53D9F7A2C614}",
                      TAV_METHODES_IServiceProvincePatch)

// The entered averages' proposed and deliberated annotations.
#define TAV_METHODES_IServiceMoyenneEleveSaisiePatch(METHODE)                                      \
    METHODE(void, ModifierNumeroAnnotationProposee, (ENTREE, uint32_t, ANumeroMoyenneSaisie),      \
            (ENTREE, uint32_t, ANumeroAnnotation))                                                 \
    METHODE(void, ModifierNumeroAnnotationDeliberee, (ENTREE, uint32_t, ANumeroMoyenneSaisie),     \
            (ENTREE, uint32_t, ANumeroAnnotation))
TAV_INTERFACE_DECRITE(IServiceMoyenneEleveSaisiePatch, IInterface,
                      "{3C58B1E9-F720-4A6D-9E14-D6B08A25C7F3}",
                      TAV_METHODES_IServiceMoyenneEleveSaisiePatch)

// The establishment's attached documents: their owner.
#define TAV_METHODES_IServiceDocJointEtablissementPatch(METHODE)                                   \
    METHODE(void, ModifierProprietaire, (ENTREE, uint32_t, ANumeroDocument),                       \
            (ENTREE, TypeGenreIndividuAuteur, AGenre), (ENTREE, uint32_t, ANumeroProprietaire))
TAV_INTERFACE_DECRITE(IServiceDocJointEtablissementPatch, IInterface,
                      "{D52B8E16-07F3-4C9A-A64D-2E91B7C0F538}",
                      TAV_METHODES_IServiceDocJointEtablissementPatch)

// The common-core pillars of the competence elements of subject grids: the pillars added to
// and removed from each element at once (the service makes the elements' descriptors).
#define TAV_METHODES_IServiceLienSoclePatch(METHODE)                                               \
    METHODE(void, ModifierPiliersAffectesAuxElementsCompetence, (OUVERT, uint32_t, AElements),     \
            (OUVERT, uint32_t, APiliersAjoutes), (OUVERT, uint32_t, APiliersRetires))
TAV_INTERFACE_DECRITE(IServiceLienSoclePatch, IInterface, "{8E3D71A5-B29C-4F06-9D48-61C0E7B5A3F2}",
                      TAV_METHODES_IServiceLienSoclePatch)

// The disciplinary files of incidents: a file element made like a given row, a file opened for
// an element (its objects, the teacher and staff member who opened it, 0 when none, and the
// pupil), a pupil protagonist's web publication. Each gives the new row's number.
#define TAV_METHODES_IServiceElementDossierPatch(METHODE)                                          \
    METHODE(uint32_t, CreerSurModele, (CONST, TypeElementDossier, AModele))
TAV_INTERFACE_DECRITE(IServiceElementDossierPatch, IInterface,
                      "{4B0F93C2-7E61-4A58-B1D6-28E5C9F07A3D}",
                      TAV_METHODES_IServiceElementDossierPatch)
#define TAV_METHODES_IServiceDossierPatch(METHODE)                                                 \
    METHODE(uint32_t, CreerPourElementDeGenre, (ENTREE, TypeGenreElementDossier, AGenre),          \
            (ENTREE, uint32_t, ANumeroElement), (OUVERT, uint32_t, AObjets),                       \
            (ENTREE, uint32_t, ANumeroProfesseur), (ENTREE, uint32_t, ANumeroPersonnel),           \
            (ENTREE, uint32_t, ANumeroProtagoniste))
TAV_INTERFACE_DECRITE(IServiceDossierPatch, IInterface, "{E61C2A08-93B5-4F7D-8A40-C5D91B3E6F27}",
                      TAV_METHODES_IServiceDossierPatch)
#define TAV_METHODES_IServiceIncidentPatch(METHODE)                                                \
    METHODE(void, ModifierPublicationWebProtagoniste, (ENTREE, uint32_t, ANumeroIncident),         \
            (ENTREE, uint32_t, ANumeroProtagoniste), (ENTREE, bool, APublication))
TAV_INTERFACE_DECRITE(IServiceIncidentPatch, IInterface, "{9D27F5B1-C043-4E8A-B6D2-71A8E40C95B6}",
                      TAV_METHODES_IServiceIncidentPatch)

// The council convocations: whether the convoked person must attend.
#define TAV_METHODES_IServiceConvocationConseilPatch(METHODE)                                      \
    METHODE(void, ModifierEstObligatoire, (ENTREE, uint32_t, ANumeroConvocation),                  \
            (ENTREE, bool, AEstObligatoire))
TAV_INTERFACE_DECRITE(IServiceConvocationConseilPatch, IInterface,
                      "{D0947B3E-6A18-4C5F-9E27-B1F3C80A5D69}",
                      TAV_METHODES_IServiceConvocationConseilPatch)

// The classes' report templates and brevet publication dates.
#define TAV_METHODES_IServiceClassePatch(METHODE)                                                  \
    METHODE(void, ModifierMaquetteReleve, (ENTREE, uint32_t, ANumeroClasse),                       \
            (ENTREE, uint32_t, ANumeroMaquetteReleve))                                             \
    METHODE(void, ModifierDatePublierBrevet, (ENTREE, uint32_t, ANumeroClasse),                    \
            (ENTREE, double, ADate))
TAV_INTERFACE_DECRITE(IServiceClassePatch, IInterface, "{1F5A83C6-B72D-4E09-A64B-E39D20F7C815}",
                      TAV_METHODES_IServiceClassePatch)

// The coefficients of marking: a homework's, a service's and its high and low marks' in a
// period, a class's in a period; a class's closings and competence report in a period.
#define TAV_METHODES_IServiceDevoirPatch(METHODE)                                                  \
    METHODE(void, ModifierCoefficient, (ENTREE, uint32_t, ANumeroDevoir),                          \
            (ENTREE, double, ACoefficient))                                                        \
    METHODE(void, CalculerMoyenneEtEcartType, (ENTREE, uint32_t, ANumeroDevoir),                   \
            (ENTREE, bool, ANotifier))
TAV_INTERFACE_DECRITE(IServiceDevoirPatch, IInterface, "{87B3D2F0-4C61-4A9E-B05D-F2A6C931E74B}",
                      TAV_METHODES_IServiceDevoirPatch)
#define TAV_METHODES_IServiceRelationPeriodeNotationServicePatch(METHODE)                          \
    METHODE(void, ModifierCoefficientService, (ENTREE, uint32_t, ANumeroRelation),                 \
            (ENTREE, double, ACoefficient))                                                        \
    METHODE(void, ModifierCoefficientNoteHaute, (ENTREE, uint32_t, ANumeroRelation),               \
            (ENTREE, double, ACoefficient))                                                        \
    METHODE(void, ModifierCoefficientNoteBasse, (ENTREE, uint32_t, ANumeroRelation),               \
            (ENTREE, double, ACoefficient))
TAV_INTERFACE_DECRITE(IServiceRelationPeriodeNotationServicePatch, IInterface,
                      "{C5E017A9-3B8D-4F42-9A6C-1D70E4B28F35}",
                      TAV_METHODES_IServiceRelationPeriodeNotationServicePatch)
#define TAV_METHODES_IServiceRelationPeriodeNotationClassePatch(METHODE)                           \
    METHODE(void, ModifierCoefficient, (ENTREE, uint32_t, ANumeroRelation),                        \
            (ENTREE, double, ACoefficient))                                                        \
    METHODE(void, ModifierNoteCloture, (ENTREE, uint32_t, ANumeroRelation),                        \
            (ENTREE, bool, ACloturee))                                                             \
    METHODE(void, ModifierApprCloture, (ENTREE, uint32_t, ANumeroRelation),                        \
            (ENTREE, bool, ACloturee))                                                             \
    METHODE(void, ModifierPublierBulletinCompetence, (ENTREE, uint32_t, ANumeroRelation),          \
            (ENTREE, bool, APublie))
TAV_INTERFACE_DECRITE(IServiceRelationPeriodeNotationClassePatch, IInterface,
                      "{4A9F62D8-E05B-4C13-8F7A-B6D3091C5E27}",
                      TAV_METHODES_IServiceRelationPeriodeNotationClassePatch)

// The homework-book entries: ASuppressionFichierExterne deletes their outside files too.
#define TAV_METHODES_IServiceCahierDeTextePatch(METHODE)                                           \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ANumeros),                       \
            (ENTREE, bool, ASuppressionFichierExterne),                                            \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCahierDeTextePatch, IInterface,
                      "{9B4D17E3-A82C-4F56-B03E-5C61D8F2A947}",
                      TAV_METHODES_IServiceCahierDeTextePatch)

// The appreciations: AForcerSiCloture deletes them in closed periods too.
#define TAV_METHODES_IServiceAppreciationPatch(METHODE)                                            \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ANumeros),                       \
            (ENTREE, bool, AForcerSiCloture), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAppreciationPatch, IInterface,
                      "{E27C0A58-1F3B-4D94-86E5-A0B9C4D3715F}",
                      TAV_METHODES_IServiceAppreciationPatch)

// The pupils' brevet information of a stage.
#define TAV_METHODES_IServiceInfosBrevetElevePatch(METHODE)                                        \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroPalier),      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNoteEpreuveBrevet, (ENTREE, uint32_t, ANumeroInfos),                     \
            (ENTREE, TypeEpreuveBrevet, AEpreuve), (ENTREE, double, ANote))                        \
    /* APasserAuxCompetences passes the date on to the pupils' competences. */                     \
    METHODE(TPtr<IResultat>, ModifierDateAttestationSocleTableau, (OUVERT, uint32_t, ANumeros),    \
            (ENTREE, double, ADate), (ENTREE, bool, APasserAuxCompetences),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceInfosBrevetElevePatch, IInterface,
                      "{3C8F5D21-96E0-4B7A-A1D4-F72E0B8C6593}",
                      TAV_METHODES_IServiceInfosBrevetElevePatch)

// The speciality-option relations.
#define TAV_METHODES_IServiceRelationSpecialiteOptionPatch(METHODE)                                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceRelationSpecialiteOptionPatch, IInterface,
                      "{6D2A9F04-B15E-4C87-93A0-E8F51C2D7B36}",
                      TAV_METHODES_IServiceRelationSpecialiteOptionPatch)

// The educational pathway events: the grouped deletion, its result counting.
TAV_INTERFACE_DECRITE(IServiceParcoursEducatifPatch, IInterface,
                      "{B05E38C1-7D42-4A9F-8C16-3F9A2E04D8B5}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)

// The subject departments: a teacher taken off the coordinators of every department.
#define TAV_METHODES_IServicePoleDisciplinairePatch(METHODE)                                       \
    METHODE(void, SupprimerCoordinateurDeTousPoles, (ENTREE, uint32_t, ANumeroCoordinateur))
TAV_INTERFACE_DECRITE(IServicePoleDisciplinairePatch, IInterface,
                      "{2F81C7A6-E93D-4B50-A4E2-7C06D9B1F358}",
                      TAV_METHODES_IServicePoleDisciplinairePatch)

// The events published in the agenda: their grouped deletion and their start and end.
#define TAV_METHODES_IServiceInternetEvenementPatch(METHODE)                                       \
    TAV_METHODES_SUPPRESSION_TABLEAU_PATCH(METHODE)                                                \
    METHODE(void, ModifierDateHeureDebut, (ENTREE, uint32_t, ANumeroEvenement),                    \
            (ENTREE, double, ADateHeure))                                                          \
    METHODE(void, ModifierDateHeureFin, (ENTREE, uint32_t, ANumeroEvenement),                      \
            (ENTREE, double, ADateHeure))
TAV_INTERFACE_DECRITE(IServiceInternetEvenementPatch, IInterface,
                      "{C71E4B09-5A23-4D8F-9B60-E2D48F1A03C7}",
                      TAV_METHODES_IServiceInternetEvenementPatch)

// The grid settings: a sequence's length (a fraction of a day), the establishment's closing
// place.
#define TAV_METHODES_IServiceParametresGrillePatch(METHODE)                                        \
    METHODE(void, ModifierDureeSequence, (ENTREE, double, ADuree))                                 \
    METHODE(void, ModifierPlaceFermetureEtablissement, (ENTREE, uint32_t, APlace))
TAV_INTERFACE_DECRITE(IServiceParametresGrillePatch, IInterface,
                      "{85A3F6D0-2C19-4E7B-B4D8-0F6C92E15A3B}",
                      TAV_METHODES_IServiceParametresGrillePatch)

// The orientations, rewritten whole.
#define TAV_METHODES_IServiceOrientationPatch(METHODE)                                             \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroOrientation),                                \
            (VAR, TypeOrientation, AOrientation))
TAV_INTERFACE_DECRITE(IServiceOrientationPatch, IInterface,
                      "{3A6E9C12-D47F-4B85-A0C3-5B18F27E9D64}",
                      TAV_METHODES_IServiceOrientationPatch)

// The pupils' links with competence pillars: ADeverrouiller also deletes a locked link;
// Creer links a pupil to a pillar at a stage through a service (0: none).
#define TAV_METHODES_IServiceRelationElevePilierDeCompetencePatch(METHODE)                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation), (ENTREE, bool, ADeverrouiller))  \
    METHODE(uint32_t, Creer, (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroPilier),  \
            (ENTREE, uint32_t, ANumeroPalier), (ENTREE, uint32_t, ANumeroService))
TAV_INTERFACE_DECRITE(IServiceRelationElevePilierDeCompetencePatch, IInterface,
                      "{E8B26D73-0A45-4F19-9C8E-B37D51F6A20C}",
                      TAV_METHODES_IServiceRelationElevePilierDeCompetencePatch)

// The configuration's limit hour of taking charge of a meal absence, by meal.
#define TAV_METHODES_IServiceParametresConfigurationPatch(METHODE)                                 \
    METHODE(void, ModifierHeureLimiteDePriseEnChargeAbsenceRepasDeGenre, (ENTREE, double, AHeure), \
            (ENTREE, TypeGenreRepasEleve, AGenreRepas))
TAV_INTERFACE_DECRITE(IServiceParametresConfigurationPatch, IInterface,
                      "{1B7F40E5-C86A-4D23-9F51-A0E93D6C2B78}",
                      TAV_METHODES_IServiceParametresConfigurationPatch)

// The teachers' meta-subjects, derived from their services: deleted at once, recomputed by
// teacher.
#define TAV_METHODES_IServiceRelationProfMetaMatierePatch(METHODE)                                 \
    TAV_METHODES_SUPPRESSION_TABLEAU_PATCH(METHODE)                                                \
    METHODE(void, Recalculer, (ENTREE, uint32_t, ANumeroProfesseur))
TAV_INTERFACE_DECRITE(IServiceRelationProfMetaMatierePatch, IInterface,
                      "{7E05B9A2-31C4-4F68-8D1B-C6A2F0E593D4}",
                      TAV_METHODES_IServiceRelationProfMetaMatierePatch)

// The forecast distribution rows outside any simulation: pupils placed in next year's
// classes, pupils kept out of them, the simulations' classes.
TAV_INTERFACE_DECRITE(IServiceRelationEleveClassePrevPatch, IInterface,
                      "{5A1C7E39-D2B4-4F80-9E63-08B7F4C2A1D5}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)
TAV_INTERFACE_DECRITE(IServiceRelationIncompatibiliteEleveClassePrevPatch, IInterface,
                      "{C7409B2E-6F13-4A5D-B8E1-92D06C3F47A8}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)
TAV_INTERFACE_DECRITE(IServiceRelationSimulationClassePrevPatch, IInterface,
                      "{0E94D3B7-A258-4C61-8F0A-D5B13E7C9642}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)

// The answers to the news items, deleted together.
#define TAV_METHODES_IServiceInternetActualiteReponsePatch(METHODE)                                \
    METHODE(void, Supprimer, (OUVERT, uint32_t, AReponses))
TAV_INTERFACE_DECRITE(IServiceInternetActualiteReponsePatch, IInterface,
                      "{8B3F61C4-0D97-4E2A-A5C8-71E2B09D4F36}",
                      TAV_METHODES_IServiceInternetActualiteReponsePatch)

// A pupil taken out of a class part or a group over dates, both ends included; AOptions is
// the set of the membership change options as its 16 bits.
#define TAV_METHODES_IServiceGestionRessourcesDelevePatch(METHODE)                                 \
    METHODE(void, EnleverLEleveDeLaPartieEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),          \
            (ENTREE, uint32_t, ANumeroPartie), (ENTREE, double, ADebut), (ENTREE, double, AFin),   \
            (ENTREE, uint16_t, AOptions))                                                          \
    METHODE(void, EnleverLEleveDuGroupeEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),            \
            (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, double, ADebut), (ENTREE, double, AFin),   \
            (ENTREE, uint16_t, AOptions))
TAV_INTERFACE_DECRITE(IServiceGestionRessourcesDelevePatch, IInterface,
                      "{F4A2D815-3C6E-4B97-8E0D-A19C57B3E62F}",
                      TAV_METHODES_IServiceGestionRessourcesDelevePatch)

// The pupils' absences: the half-days counted on the report card and how they were counted.
#define TAV_METHODES_IServiceAbsenceElevePatch(METHODE)                                            \
    METHODE(void, ModifierDJBulletin, (ENTREE, uint32_t, ANumeroAbsence),                          \
            (ENTREE, int32_t, ADemiJournees), (ENTREE, TypeModeCalculDJBulletin, AMode))
TAV_INTERFACE_DECRITE(IServiceAbsenceElevePatch, IInterface,
                      "{6C0E8A47-B931-4D25-8F6A-E2D47B15C093}",
                      TAV_METHODES_IServiceAbsenceElevePatch)

// The follow-ups of absences and lateness, deleted by list.
#define TAV_METHODES_IServiceSuiviAbsenceRetardPatch(METHODE)                                      \
    METHODE(void, Supprimer, (OUVERT, uint32_t, ANumeros))
TAV_INTERFACE_DECRITE(IServiceSuiviAbsenceRetardPatch, IInterface,
                      "{A8D3F160-2E7B-4C94-B05A-19F6C2E8D471}",
                      TAV_METHODES_IServiceSuiviAbsenceRetardPatch)

// The punishments' sessions: how long one lasts, a fraction of a day.
#define TAV_METHODES_IServiceProgrammationPunitionPatch(METHODE)                                   \
    METHODE(void, ModifierDureeExecution, (ENTREE, uint32_t, ANumeroProgrammation),                \
            (ENTREE, double, ADuree))
TAV_INTERFACE_DECRITE(IServiceProgrammationPunitionPatch, IInterface,
                      "{3E71B59C-0A4D-4F28-96C3-D8B2E07F1A65}",
                      TAV_METHODES_IServiceProgrammationPunitionPatch)

// The punishments: whether one runs over several sessions.
#define TAV_METHODES_IServicePunitionPatch(METHODE)                                                \
    METHODE(void, ModifierRetenueMultiple, (ENTREE, uint32_t, ANumeroPunition),                    \
            (ENTREE, bool, ARetenueMultiple))
TAV_INTERFACE_DECRITE(IServicePunitionPatch, IInterface, "{D52A07E9-8C61-4B3F-A4E0-6F19B3C87D24}",
                      TAV_METHODES_IServicePunitionPatch)

// The postponements of punishments: the day a punishment is put off to.
#define TAV_METHODES_IServiceReportPunitionPatch(METHODE)                                          \
    METHODE(void, ModifierDateReport, (ENTREE, uint32_t, ANumeroReport), (ENTREE, double, ADate))
TAV_INTERFACE_DECRITE(IServiceReportPunitionPatch, IInterface,
                      "{9F26C0D8-4B17-4E53-A8D9-C35E71A0B6F2}",
                      TAV_METHODES_IServiceReportPunitionPatch)

// The report-card templates, rewritten whole.
#define TAV_METHODES_IServiceBulletinPatch(METHODE)                                                \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroBulletin), (CONST, TypeBulletin, ABulletin))
TAV_INTERFACE_DECRITE(IServiceBulletinPatch, IInterface, "{27E8B4A1-D06C-4F95-B3E2-8A1C5F09D764}",
                      TAV_METHODES_IServiceBulletinPatch)

// The head teacher's opinions: the documents an opinion is given for.
#define TAV_METHODES_IServiceAvisChefDEtablissementPatch(METHODE)                                  \
    METHODE(void, ModifierDocumentsConcernes, (ENTREE, uint32_t, ANumeroAvis),                     \
            (CONST, TypesDocumentsConcernes, ADocuments))
TAV_INTERFACE_DECRITE(IServiceAvisChefDEtablissementPatch, IInterface,
                      "{B41D6E93-07C2-4A58-9F3B-E6285D1C0A77}",
                      TAV_METHODES_IServiceAvisChefDEtablissementPatch)

// The report-card mentions: a new label, a deletion the references allow.
#define TAV_METHODES_IServiceMentionPatch(METHODE)                                                 \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroMention), (CONST, QString, ALibelle)) \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroMention))
TAV_INTERFACE_DECRITE(IServiceMentionPatch, IInterface, "{E07A5C32-9B18-4D6F-A2C4-3F81D6B09E55}",
                      TAV_METHODES_IServiceMentionPatch)

// The streams: a new short label, a row rewritten whole.
#define TAV_METHODES_IServiceFilierePatch(METHODE)                                                 \
    METHODE(void, ModifierLibelleCourt, (ENTREE, uint32_t, ANumeroFiliere),                        \
            (CONST, QString, ALibelleCourt))                                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroFiliere), (CONST, TypeFiliere, AFiliere))
TAV_INTERFACE_DECRITE(IServiceFilierePatch, IInterface, "{4D93A1F7-C25E-4B08-8E6D-B07F32C9A1E4}",
                      TAV_METHODES_IServiceFilierePatch)

// The school's telephone dialling code; AMiseAJourDonnees passes it on to the stored numbers.
#define TAV_METHODES_IServiceParametresContactPatch(METHODE)                                       \
    METHODE(void, ModifierIndicatifTelephonique, (CONST, QString, AIndicatif),                     \
            (ENTREE, bool, AMiseAJourDonnees))
TAV_INTERFACE_DECRITE(IServiceParametresContactPatch, IInterface,
                      "{C18F4B06-E75D-4A39-92B1-5D0A7E36F8C2}",
                      TAV_METHODES_IServiceParametresContactPatch)

// The contact details: the mobile phone; the department and the province of several at once.
#define TAV_METHODES_IServiceCoordonneesPatch(METHODE)                                             \
    METHODE(void, ModifierTelephonePortable, (ENTREE, uint32_t, ANumeroCoordonnees),               \
            (CONST, TypeTelephone, ATelephone))                                                    \
    METHODE(TPtr<IResultat>, ModifierNumeroDepartementTableau, (OUVERT, uint32_t, ACoordonnees),   \
            (ENTREE, uint32_t, ANumeroDepartement), (ENTREE, TypeOptionOperationTableau, AOption)) \
    METHODE(TPtr<IResultat>, ModifierNumeroProvinceTableau, (OUVERT, uint32_t, ACoordonnees),      \
            (ENTREE, uint32_t, ANumeroProvince), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCoordonneesPatch, IInterface,
                      "{71B3E9D0-4A26-4F8C-B5E7-08C6D2F1A943}",
                      TAV_METHODES_IServiceCoordonneesPatch)

// The pupils' validations of competence elements, competences and sub-items: the date of
// several at once, failed rows skipped with OOT_ContinuerSiErreurRetourSucces.
#define TAV_METHODES_MODIFIER_DATE_TABLEAU_PATCH(METHODE)                                          \
    METHODE(TPtr<IResultat>, ModifierDateTableau, (OUVERT, uint32_t, ANumeros),                    \
            (ENTREE, double, ADate), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationEleveElementPilierPatch, IInterface,
                      "{2A6E0F94-D3B7-4C15-8E29-F4C71B05A8D3}",
                      TAV_METHODES_MODIFIER_DATE_TABLEAU_PATCH)
TAV_INTERFACE_DECRITE(IServiceRelationEleveSousItemPatch, IInterface,
                      "{93C5B7E1-0F48-4D2A-A6B3-7E02D8F91C64}",
                      TAV_METHODES_MODIFIER_DATE_TABLEAU_PATCH)
#define TAV_METHODES_IServiceRelationEleveCompetencePatch(METHODE)                                 \
    METHODE(TPtr<IResultat>, ModifierDateEvaluationTableau, (OUVERT, uint32_t, ANumeros),          \
            (ENTREE, double, ADate), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationEleveCompetencePatch, IInterface,
                      "{D8F13A62-5C09-4E7B-B41D-26A9E3C07F58}",
                      TAV_METHODES_IServiceRelationEleveCompetencePatch)

// The teachers' and the staff's rights profiles, each rewritten whole.
#define TAV_METHODES_IServiceAutorisationProfesseurPatch(METHODE)                                  \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroProfil),                            \
            (CONST, TypeAutorisationProfesseur, AProfil))
TAV_INTERFACE_DECRITE(IServiceAutorisationProfesseurPatch, IInterface,
                      "{78D00B46-CBAB-473C-A80A-49CE9F50E6B6}",
                      TAV_METHODES_IServiceAutorisationProfesseurPatch)
#define TAV_METHODES_IServiceAutorisationPersonnelPatch(METHODE)                                   \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroProfil),                                     \
            (VAR, TypeAutorisationPersonnel, AProfil))
TAV_INTERFACE_DECRITE(IServiceAutorisationPersonnelPatch, IInterface,
                      "{E91C09A8-95EE-4E84-A03D-C5F6CF9C688A}",
                      TAV_METHODES_IServiceAutorisationPersonnelPatch)

// The competences: a row rewritten whole, two rows' ranks swapped, an element's competences
// numbered again from 1.
#define TAV_METHODES_IServiceCompetencePatch(METHODE)                                              \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroCompetence),                        \
            (CONST, TypeCompetence, ACompetence))                                                  \
    METHODE(void, EchangerOrdre, (ENTREE, uint32_t, ANumeroCompetence),                            \
            (ENTREE, uint32_t, ANumeroAutre))                                                      \
    METHODE(void, RecalculerOrdreDsEltPilier, (ENTREE, uint32_t, ANumeroElement))
TAV_INTERFACE_DECRITE(IServiceCompetencePatch, IInterface, "{28602BDF-9CD5-49FD-BA1B-7C2191B10832}",
                      TAV_METHODES_IServiceCompetencePatch)

// The sub-items' labels.
#define TAV_METHODES_IServiceSousItemPatch(METHODE)                                                \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroSousItem), (CONST, QString, ALibelle))
TAV_INTERFACE_DECRITE(IServiceSousItemPatch, IInterface, "{605E175F-EA84-498E-A8D9-3871350450CE}",
                      TAV_METHODES_IServiceSousItemPatch)

// The report book's mappings: deleted at once, or moved to another kind of teaching.
#define TAV_METHODES_IServiceCorrespondanceLivretScolairePatch(METHODE)                            \
    TAV_METHODES_SUPPRESSION_TABLEAU_PATCH(METHODE)                                                \
    METHODE(void, ModifierGenreEnseignement, (ENTREE, uint32_t, ANumeroCorrespondance),            \
            (ENTREE, TypeGenreEnseignement, AGenre))
TAV_INTERFACE_DECRITE(IServiceCorrespondanceLivretScolairePatch, IInterface,
                      "{AFE834E7-9B70-44FC-997B-449F4C6933F0}",
                      TAV_METHODES_IServiceCorrespondanceLivretScolairePatch)

// The report book's teachings: one moved to another kind at a display rank, one deleted.
#define TAV_METHODES_IServiceEnseignementLivretScolairePatch(METHODE)                              \
    METHODE(void, DeplacerVersGenreEnseignementEtRangAffichage,                                    \
            (ENTREE, uint32_t, ANumeroEnseignement), (ENTREE, TypeGenreEnseignement, AGenre),      \
            (ENTREE, int32_t, ARang))                                                              \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEnseignement))
TAV_INTERFACE_DECRITE(IServiceEnseignementLivretScolairePatch, IInterface,
                      "{79CB33C4-09B2-4FCE-9BE9-6FA43409EC4B}",
                      TAV_METHODES_IServiceEnseignementLivretScolairePatch)

// The pupils' report-book information, deleted at once.
TAV_INTERFACE_DECRITE(IServiceInfosLivretScolaireElevePatch, IInterface,
                      "{CE2E3F8B-2CB3-4928-BE2C-8A4B189C09A9}",
                      TAV_METHODES_SUPPRESSION_TABLEAU_PATCH)

// The meta-subjects of the report book: the AP one found or made, a row rewritten whole
// (AForcer past the predefined rows' locks), the modern-language flag of one or several.
#define TAV_METHODES_IServiceMetaMatiereLivretScolairePatch(METHODE)                               \
    METHODE(void, ChercherOuCreerAP, (SORTIE, uint32_t, ANumeroMetaMatiere))                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroMetaMatiere),                                \
            (CONST, TypeMetaMatiere, AMetaMatiere), (ENTREE, bool, AForcer))                       \
    METHODE(void, ModifierEstLVE, (ENTREE, uint32_t, ANumeroMetaMatiere), (ENTREE, bool, AEstLVE)) \
    METHODE(TPtr<IResultat>, ModifierEstLVETableau, (OUVERT, uint32_t, ANumeros),                  \
            (ENTREE, bool, AEstLVE), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceMetaMatiereLivretScolairePatch, IInterface,
                      "{5E258446-D601-4A4A-AE60-9BB9335561DB}",
                      TAV_METHODES_IServiceMetaMatiereLivretScolairePatch)

// The subjects' personalised-support flag, which links them to the AP meta-subject.
#define TAV_METHODES_IServiceMatiereAPPatch(METHODE)                                               \
    METHODE(void, ModifierAP, (ENTREE, uint32_t, ANumeroMatiere), (ENTREE, bool, AAP))
TAV_INTERFACE_DECRITE(IServiceMatiereAPPatch, IInterface, "{9EE1E129-B786-4E69-A09C-066E505B21A3}",
                      TAV_METHODES_IServiceMatiereAPPatch)

// The sent letters: whether deleting one deletes its stored files too (answering the mode it
// replaces), and their grouped deletion.
#define TAV_METHODES_IServiceLettreEnvoyeePatch(METHODE)                                           \
    METHODE(bool, ChangeModeSuppressionFichierExterne, (ENTREE, bool, ASupprimerFichiers))         \
    TAV_METHODES_SUPPRESSION_TABLEAU_PATCH(METHODE)
TAV_INTERFACE_DECRITE(IServiceLettreEnvoyeePatch, IInterface,
                      "{6AC36006-4951-4E74-BE3F-163008C6435C}",
                      TAV_METHODES_IServiceLettreEnvoyeePatch)

// The external files: AFichierAbsentAccepte lets a row go whose physical file is missing.
#define TAV_METHODES_IServiceFichierExternePatch(METHODE)                                          \
    METHODE(void, SupprimerFichier, (ENTREE, uint32_t, ANumeroFichier),                            \
            (ENTREE, bool, AFichierAbsentAccepte))
TAV_INTERFACE_DECRITE(IServiceFichierExternePatch, IInterface,
                      "{F620B388-F663-402C-8A0B-614B1A722FCE}",
                      TAV_METHODES_IServiceFichierExternePatch)

// The links of the stages with the pillars and meta-subjects.
#define TAV_METHODES_IServiceRelationPalierPilierDeCompetencePatch(METHODE)                        \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroPalier),                                        \
            (ENTREE, TypeGenreReferentiel, AGenre), (ENTREE, uint32_t, ANumeroReferentiel))
TAV_INTERFACE_DECRITE(IServiceRelationPalierPilierDeCompetencePatch, IInterface,
                      "{DD049F44-6A0F-4090-B2E9-56E15F291155}",
                      TAV_METHODES_IServiceRelationPalierPilierDeCompetencePatch)

// The levels' stages, and the classes' default competences from them.
#define TAV_METHODES_IServiceNiveauPatch(METHODE)                                                  \
    METHODE(void, AffecterPaliers, (ENTREE, uint32_t, ANumeroNiveau), (OUVERT, uint32_t, APaliers))
TAV_INTERFACE_DECRITE(IServiceNiveauPatch, IInterface, "{DAE35772-DE8D-4352-8B3D-56937649CA13}",
                      TAV_METHODES_IServiceNiveauPatch)
#define TAV_METHODES_IServiceClasseCompetencesPatch(METHODE)                                       \
    METHODE(void, AffecterCompetencesParDefaut, (OUVERT, uint32_t, AClasses))
TAV_INTERFACE_DECRITE(IServiceClasseCompetencesPatch, IInterface,
                      "{ABAEEB1A-605B-4110-BE86-5A3C15C19BEA}",
                      TAV_METHODES_IServiceClasseCompetencesPatch)

// The kinds of punishment and sanction a rights profile may give.
#define TAV_METHODES_IServiceRelationProfilAutorisationNaturePunitionSanctionPatch(METHODE)        \
    METHODE(void, AffecterNaturesPunitionALAutorisationProfNumero,                                 \
            (ENTREE, uint32_t, ANumeroProfil), (OUVERT, uint32_t, ANatures))                       \
    METHODE(void, AffecterNaturesSanctionALAutorisationProfNumero,                                 \
            (ENTREE, uint32_t, ANumeroProfil), (OUVERT, uint32_t, ANatures))                       \
    METHODE(void, AffecterNaturesPunitionALAutorisationPersonnelNumero,                            \
            (ENTREE, uint32_t, ANumeroProfil), (OUVERT, uint32_t, ANatures))                       \
    METHODE(void, AffecterNaturesSanctionALAutorisationPersonnelNumero,                            \
            (ENTREE, uint32_t, ANumeroProfil), (OUVERT, uint32_t, ANatures))
TAV_INTERFACE_DECRITE(IServiceRelationProfilAutorisationNaturePunitionSanctionPatch, IInterface,
                      "{05CC8810-AFD5-4A2E-B0FB-86488B442BE3}",
                      TAV_METHODES_IServiceRelationProfilAutorisationNaturePunitionSanctionPatch)

// The exams a class and a pupil prepare.
#define TAV_METHODES_IServiceClasseExamenPatch(METHODE)                                            \
    METHODE(void, ModifierExamenScolaire, (ENTREE, uint32_t, ANumeroClasse),                       \
            (ENTREE, uint32_t, ANumeroExamen))
TAV_INTERFACE_DECRITE(IServiceClasseExamenPatch, IInterface,
                      "{6F685FDC-46F5-4455-9667-59700DB78645}",
                      TAV_METHODES_IServiceClasseExamenPatch)
#define TAV_METHODES_IServiceEleveExamenPatch(METHODE)                                             \
    METHODE(void, ModifierExamenScolaire, (ENTREE, uint32_t, ANumeroEleve),                        \
            (ENTREE, uint32_t, ANumeroExamen))
TAV_INTERFACE_DECRITE(IServiceEleveExamenPatch, IInterface,
                      "{71E38D49-0651-466B-BD0A-DD5DFB07A6BD}",
                      TAV_METHODES_IServiceEleveExamenPatch)
