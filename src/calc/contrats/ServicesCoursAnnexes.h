#pragma once

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The further course services the calculation core and its verifiers call, registered in
// the base by the services that implement them. Each lists the operations called so far;
// whoever needs another adds it here.

// Course and relation writes of the verifiers' corrections, without the course rules.
#define TAV_METHODES_IServiceCorrectionCoursDirect(METHODE)                                        \
    METHODE(void, DoModifierCours_Corr, (ENTREE, uint32_t, ANumeroCours),                          \
            (VAR, TypeCours, AContenuCours))                                                       \
    METHODE(uint32_t, DoCreerRelationCoursRessource_Corr,                                          \
            (VAR, TypeRelationCoursRessource, AContenuRelation))
TAV_INTERFACE_DECRITE(IServiceCorrectionCoursDirect, IInterface,
                      "{4D16A8B7-21A7-46D5-8F7D-3D0C7ADD5925}",
                      TAV_METHODES_IServiceCorrectionCoursDirect)

// The resources of courses (relations and their precisions).
#define TAV_METHODES_IServiceRessourceCoursDirect(METHODE)
TAV_INTERFACE_DECRITE(IServiceRessourceCoursDirect, IInterface,
                      "{1F2D1512-4C5C-4520-BF4A-5FF615B56B13}",
                      TAV_METHODES_IServiceRessourceCoursDirect)

// The courses of class councils.
#define TAV_METHODES_IServiceCoursConseilDeClasse(METHODE)
TAV_INTERFACE_DECRITE(IServiceCoursConseilDeClasse, IInterface,
                      "{59599289-C1B3-4880-ACDE-586A420248D4}",
                      TAV_METHODES_IServiceCoursConseilDeClasse)

// The week frequencies of complex courses.
#define TAV_METHODES_IServiceGestionFrequences(METHODE)
TAV_INTERFACE_DECRITE(IServiceGestionFrequences, IInterface,
                      "{ACF354F1-1356-47CF-B64B-4A8D6179DAF2}",
                      TAV_METHODES_IServiceGestionFrequences)

// The integrity of groups, their components and their courses.
#define TAV_METHODES_IServiceIntegriteGAEV(METHODE)
TAV_INTERFACE_DECRITE(IServiceIntegriteGAEV, IInterface, "{E469ED15-A2FC-494C-9934-DC73C0013DB7}",
                      TAV_METHODES_IServiceIntegriteGAEV)
