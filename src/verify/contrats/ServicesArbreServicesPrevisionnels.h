#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/GenreStructure.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/previsionnel/GenreDureePrev.h"

#include "core/numerique/Duree.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// What the forecast-service and structure checks ask of the forecast services above, so that
// the trees, their counters, the forecast courses and the alignments stay consistent: no
// check writes those rows itself. Each operation raises when refused. The services layer's
// services keep their own wider interfaces and implement these beside them.

// A service's deletion, a service made or rewritten from a row, its alignment made, detached
// and deleted, a father's children made, and its three durations set together.
#define TAV_METHODES_IServiceArbreServicePrevisionnel(METHODE)                                     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroServicePrevisionnel))                       \
    METHODE(void, CreerSurModele, (VAR, TypeServicePrevisionnel, AServicePrevisionnel),            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroServicePrevisionnel),               \
            (VAR, TypeServicePrevisionnel, AServicePrevisionnel))                                  \
    METHODE(void, CreerAlignement, (ENTREE, uint32_t, ANumeroServicePrevisionnel))                 \
    METHODE(void, SupprimerAlignement, (ENTREE, uint32_t, ANumeroServicePrevisionnel))             \
    METHODE(void, DetacherDAlignement, (ENTREE, uint32_t, ANumeroServicePrevisionnel),             \
            (ENTREE, bool, AConserverProfesseurs))                                                 \
    METHODE(void, CreerFilsDePere, (ENTREE, uint32_t, ANumeroServicePrevisionnel),                 \
            (ENTREE, bool, ACreationManuelle))                                                     \
    METHODE(void, ActualisationDuree, (ENTREE, uint32_t, ANumeroServicePrevisionnel),              \
            (ENTREE, TypeDuree, ADureeClasse), (ENTREE, TypeDuree, ADureeDedoublee),               \
            (ENTREE, TypeDuree, ADureeReduite))
TAV_INTERFACE_DECRITE(IServiceArbreServicePrevisionnel, IInterface,
                      "{782F2BE6-8C3A-4301-AC1E-C3354E732319}",
                      TAV_METHODES_IServiceArbreServicePrevisionnel)

// A forecast course made for a service (or a whole alignment), deleted (alone or several,
// the result saying which were refused), or rewritten from a row.
#define TAV_METHODES_IServiceCoursPrevisionnelVerifie(METHODE)                                     \
    METHODE(void, CreerPourService, (ENTREE, uint32_t, ANumeroServicePrevisionnel),                \
            (ENTREE, uint32_t, ANumeroAlignementPrevisionnel))                                     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoursPrevisionnel))                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCoursPrevisionnels),     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroCoursPrevisionnel),                 \
            (VAR, TypeCoursPrevisionnel, ACoursPrevisionnel))
TAV_INTERFACE_DECRITE(IServiceCoursPrevisionnelVerifie, IInterface,
                      "{F56F6D08-77F3-4337-B0B9-865B99B8DA04}",
                      TAV_METHODES_IServiceCoursPrevisionnelVerifie)

// A child linked under its father.
#define TAV_METHODES_IServiceRelationServicesPrevisionnelsVerifiee(METHODE)                        \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroServicePere),                                   \
            (ENTREE, uint32_t, ANumeroServiceFils))
TAV_INTERFACE_DECRITE(IServiceRelationServicesPrevisionnelsVerifiee, IInterface,
                      "{B4D374FF-953B-45EB-866C-C495396D7E36}",
                      TAV_METHODES_IServiceRelationServicesPrevisionnelsVerifiee)

// A class-forecast structure deleted, its number of structures set, or the grouping of the
// services that share it undone.
#define TAV_METHODES_IServiceStructureClassePrevVerifiee(METHODE)                                  \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroStructureClassePrev))                       \
    METHODE(void, ModifierNombreStructures, (ENTREE, uint32_t, ANumeroStructureClassePrev),        \
            (ENTREE, uint32_t, ANombreStructures))                                                 \
    METHODE(void, SupprimerLeRegroupement, (ENTREE, uint32_t, ANumeroStructureClassePrev))
TAV_INTERFACE_DECRITE(IServiceStructureClassePrevVerifiee, IInterface,
                      "{17C86E0F-6329-45A3-86BD-02C5DC74BC96}",
                      TAV_METHODES_IServiceStructureClassePrevVerifiee)

// A forecast structure deleted.
#define TAV_METHODES_IServiceStructurePRVVerifiee(METHODE)                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroStructurePRV))
TAV_INTERFACE_DECRITE(IServiceStructurePRVVerifiee, IInterface,
                      "{9AC55905-E549-437F-91C6-9DC3184B7332}",
                      TAV_METHODES_IServiceStructurePRVVerifiee)

// A discipline line of a forecast structure made (its index among the lines of its kind) or
// deleted.
#define TAV_METHODES_IServiceRelationDisciplineStructurePRVVerifiee(METHODE)                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroStructurePRV),                                  \
            (ENTREE, uint32_t, AIndiceStructure), (ENTREE, uint32_t, ANumeroDiscipline),           \
            (ENTREE, TypeGenreStructure, AGenreStructure))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationDisciplineStructurePRV))
TAV_INTERFACE_DECRITE(IServiceRelationDisciplineStructurePRVVerifiee, IInterface,
                      "{68B62426-FF4B-4617-9DD9-68958C4A36F3}",
                      TAV_METHODES_IServiceRelationDisciplineStructurePRVVerifiee)
