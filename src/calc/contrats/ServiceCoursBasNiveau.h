#pragma once

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The low-level writes of courses and course-resource relations: every reference of the
// record checked, parent and child kept in step, the change of the timetable signalled. The
// calculation and the resource substitution write through it; the course services implement
// it. No transaction of its own: the caller's holds.
// HistoriserStdPlace is the second form of HistoriserStd (C++ cannot tell two described
// operations of one name apart): the domain is taken on the day of APlace.
#define TAV_METHODES_IServiceCoursBasNiveau(METHODE)                                               \
    METHODE(uint32_t, DoCreerCours, (VAR, TypeCours, AContenuCours))                               \
    METHODE(void, DoModifierCours, (ENTREE, uint32_t, ANumeroCours),                               \
            (VAR, TypeCours, AContenuCours))                                                       \
    METHODE(void, DoSupprimerCours, (ENTREE, uint32_t, ANumeroCours))                              \
    METHODE(void, DoModifierRelationCoursRessource, (ENTREE, uint32_t, ANumeroRelation),           \
            (VAR, TypeRelationCoursRessource, AContenuRelation))                                   \
    METHODE(uint32_t, DoCreerRelationCoursRessource,                                               \
            (VAR, TypeRelationCoursRessource, AContenuRelation))                                   \
    METHODE(void, DoSupprimerRelationCoursRessource, (OUVERT, uint32_t, ANumerosRelation))         \
    METHODE(TPtr<IResultat>, DoSupprimerRelationsCoursRessources,                                  \
            (OUVERT, uint32_t, AListeRelations), (ENTREE, TypeOptionOperationTableau, AOption))    \
    METHODE(void, HistoriserStd, (ENTREE, uint32_t, ACours), (CONST, TypeDateEffet, ADateEffet))   \
    METHODE(void, HistoriserStdPlace, (ENTREE, uint32_t, ACours), (ENTREE, uint32_t, APlace),      \
            (CONST, TypeDateEffet, ADateEffet))
TAV_INTERFACE_DECRITE(IServiceCoursBasNiveau, IInterface, "{9D19CE53-4446-41BE-96F0-017846A56FA3}",
                      TAV_METHODES_IServiceCoursBasNiveau)
