/*
 * Tells whether a forecast course concerns a level by going from its alignment to the services,
 * then to their classes, stopping at the first match.
 */
#include "school/requetes/RequetesCoursPrevisionnel.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/previsionnel/ClassePrev.h"

bool TRequetesCoursPrevisionnel::CoursConcerneNiveau(uint32_t ACours, uint32_t ANiveau) const {
    const TypeCoursPrevisionnel *cours = FCours.Get(ACours);
    if (!cours || cours->NumeroAlignementPrev == 0) return false;
    for (const uint32_t n : FServices.ServicesDeAlignement(cours->NumeroAlignementPrev)) {
        // The class may be missing, hence the null test; the service must exist.
        const TypeClassePrev *classe =
            FClassesPrev.Get(FServices.GetArticleExistant(n)->NumeroClassePrev);
        if (classe && classe->NumeroNiveau == ANiveau) return true;
    }
    return false;
}
