#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/suivi/EpreuveBrevet.h"
#include "school/suivi/Orientation.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/NommagePartieVuz.h"
#include "school/types/ParametresImportSiecle.h"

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

// The pupils' links with competence pillars: ADeverrouiller also deletes a locked link.
#define TAV_METHODES_IServiceRelationElevePilierDeCompetencePatch(METHODE)                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation), (ENTREE, bool, ADeverrouiller))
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
