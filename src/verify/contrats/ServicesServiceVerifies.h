#pragma once

#include "school/enseignements/Service.h"
#include "school/notation/RelationPeriodeNotationService.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the teaching-service checks ask of the services above: each operation makes its
// change or raises. The services layer's teaching-service service implements the first beside
// its own wider interface, whose name it cannot share; the others are whole names of their
// own.

// The teaching services.
#define TAV_METHODES_IServiceServiceVerifie(METHODE)                                               \
    /* A new service of the record's settings, with its co-teachers' sub-services. */              \
    METHODE(void, Creer, (VAR, TypeService, AService), (CONST, TCardinalDynArray, ACoEnseignants), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroService), (VAR, TypeService, AService))      \
    /* AAutoriserSuppressionGroupe: a group left without service may go with it. */                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroService),                                   \
            (ENTREE, bool, AAutoriserSuppressionGroupe))                                           \
    METHODE(void, CreerServicePartieGroupePourClasse, (ENTREE, uint32_t, ANumeroServiceGroupe),    \
            (ENTREE, uint32_t, ANumeroClasse), (SORTIE, uint32_t, ANumeroCree))                    \
    METHODE(void, CreerSousService, (ENTREE, uint32_t, ANumeroService),                            \
            (ENTREE, uint32_t, ANumeroSousMatiere), (ENTREE, double, ACoefficient),                \
            (ENTREE, bool, ADeplacerDevoirs), (ENTREE, bool, ASurNouveauSousService),              \
            (ENTREE, uint32_t, ANumeroProfesseur), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ModifierProfesseurResponsable, (ENTREE, uint32_t, ANumeroService),               \
            (ENTREE, uint32_t, ANumeroProfesseur))                                                 \
    METHODE(void, ModifierStatutCoEnseignement, (ENTREE, uint32_t, ANumeroService),                \
            (ENTREE, bool, AEstEnCoEnseignement))                                                  \
    /* A subject, or (with ANumeroMatiere 0) a sub-subject for a sub-service. */                   \
    METHODE(void, ModifierMatiere, (ENTREE, uint32_t, ANumeroService),                             \
            (ENTREE, uint32_t, ANumeroMatiere), (ENTREE, uint32_t, ANumeroSousMatiere))
TAV_INTERFACE_DECRITE(IServiceServiceVerifie, IInterface, "{E0AEBD4E-EBAD-4DF6-9DF3-BD81566BE3AF}",
                      TAV_METHODES_IServiceServiceVerifie)

// The sub-subjects.
#define TAV_METHODES_IServiceSousMatiere(METHODE)                                                  \
    /* A sub-subject named after the subject. */                                                   \
    METHODE(void, CreerDeMatiere, (ENTREE, uint32_t, ANumeroMatiere),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroMatiereMere), (CONST, QString, ALibelle),       \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceSousMatiere, IInterface, "{7B276705-EE31-4F44-8FD8-1D79C99261F3}",
                      TAV_METHODES_IServiceSousMatiere)

// The settings of a service in a grading period (period 0: its year row).
#define TAV_METHODES_IServiceRelationPeriodeNotationService(METHODE)                               \
    METHODE(void, CreerSurModele, (VAR, TypeRelationPeriodeNotationService, ARelation),            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroPeriode), (ENTREE, uint32_t, ANumeroService),   \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierPeriodeActive, (ENTREE, uint32_t, ANumeroRelation),                      \
            (ENTREE, bool, AActive))                                                               \
    METHODE(void, ModifierUniquementNotesSupA10, (ENTREE, uint32_t, ANumeroRelation),              \
            (ENTREE, bool, AValeur))
TAV_INTERFACE_DECRITE(IServiceRelationPeriodeNotationService, IInterface,
                      "{629FA70E-B81F-432F-9A57-ADC62BCE7A8A}",
                      TAV_METHODES_IServiceRelationPeriodeNotationService)

// The meta-subjects of a level.
#define TAV_METHODES_IServiceRelationNiveauMetaMatiere(METHODE)                                    \
    METHODE(void, AffecterNiveauALaMetaMatiere, (ENTREE, uint32_t, ANumeroNiveau),                 \
            (ENTREE, uint32_t, ANumeroMetaMatiere), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceRelationNiveauMetaMatiere, IInterface,
                      "{963016D3-7479-46BA-8031-544248CEDE13}",
                      TAV_METHODES_IServiceRelationNiveauMetaMatiere)

// The meta-subjects a teacher teaches at a level.
#define TAV_METHODES_IServiceRelationProfMetaMatiere(METHODE)                                      \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroProfesseur),                                    \
            (ENTREE, uint32_t, ANumeroMetaMatiere), (ENTREE, uint32_t, ANumeroNiveau),             \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceRelationProfMetaMatiere, IInterface,
                      "{06D3E044-4D26-4A66-8A36-31E43B221774}",
                      TAV_METHODES_IServiceRelationProfMetaMatiere)
