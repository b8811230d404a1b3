#pragma once

#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the violation manager writes through: violation rows and the courses taking part in
// them, from whole records. A number that names no row raises EExceptionArticleInexistant
// before anything changes (0 included). The relation operations fill the two parent-course
// fields from the course table, in the caller's record as well as in the row. Supprimer
// takes the violation's relations with it; ToutSupprimer empties both tables; both roll
// back whole on failure. Found by GUID through the base's services.
#define TAV_METHODES_IServiceViolation(METHODE)                                                    \
    METHODE(void, CreerSurModele, (VAR, TypeViolation, AViolation),                                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerRelationCoursSurModele, (VAR, TypeRelationViolationCours, ARelation),       \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroViolation),                         \
            (VAR, TypeViolation, AViolation))                                                      \
    METHODE(void, ModifierRelationCoursSurModele,                                                  \
            (ENTREE, uint32_t, ANumeroRelationViolationCours),                                     \
            (VAR, TypeRelationViolationCours, ARelation))                                          \
    METHODE(void, SupprimerRelationCours, (ENTREE, uint32_t, ANumeroRelationViolationCours))       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroViolation))                                 \
    METHODE(void, ToutSupprimer)
TAV_INTERFACE_DECRITE(IServiceViolation, IInterface, "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}",
                      TAV_METHODES_IServiceViolation)
