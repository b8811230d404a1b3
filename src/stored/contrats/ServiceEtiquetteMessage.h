#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The message labels' service as the labels' stored form calls it once the table is read: the
// example labels of a member of staff or a teacher, whose content is the service's. The
// services layer's message-label service implements it. A refusal raises.
#define TAV_METHODES_IServiceEtiquetteMessage(METHODE)                                             \
    METHODE(void, CreerArticlesExemples, (ENTREE, uint32_t, ANumeroIndividu),                      \
            (ENTREE, TypeGenreIndividuAuteur, AGenreIndividu))
TAV_INTERFACE_DECRITE(IServiceEtiquetteMessage, IInterface,
                      "{623A47C0-F2CB-4306-B797-C594D3D47C87}",
                      TAV_METHODES_IServiceEtiquetteMessage)
