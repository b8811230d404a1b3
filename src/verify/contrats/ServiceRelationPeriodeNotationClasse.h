#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The class relations of the marking periods: their closing and publication dates follow
// the ends of the official periods.
#define TAV_METHODES_IServiceRelationPeriodeNotationClasse(METHODE)                                \
    METHODE(void, ModifierDateClotureVS, (ENTREE, uint32_t, ANumeroRelation),                      \
            (ENTREE, double, ADate))                                                               \
    METHODE(void, ModifierDateNoteCloture, (ENTREE, uint32_t, ANumeroRelation),                    \
            (ENTREE, double, ADate))                                                               \
    METHODE(void, ModifierDateAppCloture, (ENTREE, uint32_t, ANumeroRelation),                     \
            (ENTREE, double, ADate))                                                               \
    METHODE(void, ModifierDateBulletin, (ENTREE, uint32_t, ANumeroRelation),                       \
            (ENTREE, double, ADate))                                                               \
    METHODE(void, ModifierDatePublicationBulletinCompetence, (ENTREE, uint32_t, ANumeroRelation),  \
            (ENTREE, double, ADate))                                                               \
    METHODE(void, ModifierDateReleve, (ENTREE, uint32_t, ANumeroRelation),                         \
            (ENTREE, double, ADate))                                                               \
    METHODE(void, ControleValiditeDatesCloturesEtPublications,                                     \
            (ENTREE, uint32_t, ANumeroRelation))                                                   \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroPeriodeNotation),                               \
            (ENTREE, uint32_t, ANumeroClasse), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceRelationPeriodeNotationClasse, IInterface,
                      "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}",
                      TAV_METHODES_IServiceRelationPeriodeNotationClasse)
