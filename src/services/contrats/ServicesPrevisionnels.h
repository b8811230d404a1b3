#pragma once

// The forecast teaching services and courses the forecast-class services call, built later:
// declared by the operations these callers need, their implementations complete them.

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// A headcount handed to the forecast services that asks them to compute it from the forecast
// instead of storing a figure (not the all-ones value: that one means "no figure").
inline constexpr uint32_t CValeurCalculee = 4294967195u;

#define TAV_METHODES_IServiceServicePrevisionnel(METHODE)                                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroServicePrevisionnel))                       \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauServicesPrevisionnels),  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierPonderation, (ENTREE, uint32_t, ANumeroServicePrevisionnel),             \
            (ENTREE, uint32_t, ANumeroPonderation))                                                \
    METHODE(void, DetacherDAlignement, (ENTREE, uint32_t, ANumeroServicePrevisionnel),             \
            (ENTREE, bool, AConserverProfesseurs))                                                 \
    METHODE(void, CreerDeMEFPourClassePrev, (ENTREE, uint32_t, ANumeroMEF),                        \
            (ENTREE, uint32_t, ANumeroClassePrev))                                                 \
    METHODE(TPtr<IResultat>, ModifierEffectifTableau,                                              \
            (OUVERT, uint32_t, ATableauServicesPrevisionnels), (ENTREE, uint32_t, AEffectif),      \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceServicePrevisionnel, IInterface,
                      "{26C0CD3C-7313-4ADD-9689-357DB65BCE61}",
                      TAV_METHODES_IServiceServicePrevisionnel)

#define TAV_METHODES_IServiceCoursPrevisionnel(METHODE)                                            \
    METHODE(void, ModifierNiveau, (ENTREE, uint32_t, ANumeroCoursPrevisionnel),                    \
            (ENTREE, uint32_t, ANumeroNiveau))
TAV_INTERFACE_DECRITE(IServiceCoursPrevisionnel, IInterface,
                      "{B408266F-A249-457E-9919-313AECA45512}",
                      TAV_METHODES_IServiceCoursPrevisionnel)

#define TAV_METHODES_IServiceRelationServicePrevisionnelMatiereMEF(METHODE)                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationServicePrevisionnelMatiereMEF, IInterface,
                      "{B2EF0C4C-EF94-485C-8F3F-5F37C8C60321}",
                      TAV_METHODES_IServiceRelationServicePrevisionnelMatiereMEF)
