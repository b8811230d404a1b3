#pragma once

#include "calc/contrats/DescriptionDateEffet.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the course verifier's corrections ask of the services above, beyond the course
// service: each operation raises when the service refuses (the verifier turns the message
// into its report line). The services layer's class, council and subject services
// implement these beside their own operations.

// Course operations of the corrections.
#define TAV_METHODES_IServiceCoursVerificateur(METHODE)                                            \
    /* Deletes the course over the date range (AValeur: the deletion mode, 3 for the               \
       verifier's). */                                                                             \
    METHODE(void, SupprimerCours, (CONST, TypeDateEffet, ADateEffet),                              \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, uint32_t, AValeur))                         \
    /* Turns the father's children into simple, independent courses: ACoursResultants the          \
       courses made, the answer the children that could not be turned. */                          \
    METHODE(TCardinalDynArray, TransformerFilsEnCoursSimples, (ENTREE, uint32_t, ANumeroPere),     \
            (SORTIE, TCardinalDynArray, ACoursResultants))                                         \
    /* Removes the father's distribution mode over the weeks; false when refused. */               \
    METHODE(bool, SupprimerModeRepartition, (CONST, TypeDateEffet, ADateEffet),                    \
            (ENTREE, uint32_t, ANumeroPere), (CONST, TypeDomaine, ADomaine))
TAV_INTERFACE_DECRITE(IServiceCoursVerificateur, IInterface,
                      "{E4FCA3E4-D75F-45CF-A7EF-0B70E2AF58FD}",
                      TAV_METHODES_IServiceCoursVerificateur)

// A class made from a name (the overlap search's stand-in classes of groups).
#define TAV_METHODES_IServiceCreationClasse(METHODE)                                               \
    METHODE(uint32_t, CreerClasse, (CONST, QString, ANom))
TAV_INTERFACE_DECRITE(IServiceCreationClasse, IInterface, "{32BFE0EC-AC37-40F9-A1E2-ACD2F6928CA4}",
                      TAV_METHODES_IServiceCreationClasse)

// Deletion of a class council.
#define TAV_METHODES_IServiceSuppressionConseilDeClasse(METHODE)                                   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroConseil))
TAV_INTERFACE_DECRITE(IServiceSuppressionConseilDeClasse, IInterface,
                      "{FEF07C8C-D6AD-4539-9380-D476B2612934}",
                      TAV_METHODES_IServiceSuppressionConseilDeClasse)

// The subject named as not designated, created when missing; 0 when it cannot be had.
#define TAV_METHODES_IServiceMatiereNonDesignee(METHODE)                                           \
    METHODE(uint32_t, ChercherOuCreerNonDesignee)
TAV_INTERFACE_DECRITE(IServiceMatiereNonDesignee, IInterface,
                      "{FDF9FEC4-6FC1-4752-8589-A244436DF2A8}",
                      TAV_METHODES_IServiceMatiereNonDesignee)
