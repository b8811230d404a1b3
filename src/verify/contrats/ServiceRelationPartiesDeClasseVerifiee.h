#pragma once

#include "school/classes/RelationPartiesDeClasse.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the checks of the links between class parts ask of the link service above; each
// makes its change or raises (a link a course or a partition relies on is refused). The
// services layer's wider link interface cannot share its name.
#define TAV_METHODES_IServiceRelationPartiesDeClasseVerifiee(METHODE)                              \
    METHODE(void, CreerSurModele, (VAR, TypeRelationPartiesDeClasse, ARelationPartiesDeClasse),    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierObligatoire, (ENTREE, uint32_t, ANumeroRelationPartiesDeClasse),         \
            (ENTREE, bool, AObligatoire))                                                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationPartiesDeClasse))
TAV_INTERFACE_DECRITE(IServiceRelationPartiesDeClasseVerifiee, IInterface,
                      "{E2A96B3D-0C47-4D18-B5F9-6A83C1E07D25}",
                      TAV_METHODES_IServiceRelationPartiesDeClasseVerifiee)
