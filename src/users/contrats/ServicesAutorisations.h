#pragma once

#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The teachers' rights profiles service: replaces the stored profile of an article by the
// record; its refusals are raised. Found in the school base's services.
#define TAV_METHODES_IServiceAutorisationProfesseur(METHODE)                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumero),                                  \
            (CONST, TypeAutorisationProfesseur, AArticle))
TAV_INTERFACE_DECRITE(IServiceAutorisationProfesseur, IInterface,
                      "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}",
                      TAV_METHODES_IServiceAutorisationProfesseur)

// The staff rights profiles service: within one change of the base, stores the profile as row
// ANumero (keeping that row's ident) and updates what depends on the exclusion entry being
// granted in both connection modes; a missing row or a refusal raises.
#define TAV_METHODES_IServiceAutorisationPersonnel(METHODE)                                        \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumero), (VAR, TypeAutorisationPersonnel, AArticle))
TAV_INTERFACE_DECRITE(IServiceAutorisationPersonnel, IInterface,
                      "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}",
                      TAV_METHODES_IServiceAutorisationPersonnel)
