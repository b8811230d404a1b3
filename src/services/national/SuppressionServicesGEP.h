#pragma once

// The national services that name a deleted division or national group go with the course
// correspondences that name them, all through their tables: no service owns these rows yet.

#include "school/base/BaseViVur.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/ServiceGEP.h"

#include "core/conteneurs/TableauxDynamiques.h"

inline void SupprimerServicesGEP(TBaseViVur &ABase, const TCardinalDynArray &AServices) {
    TCardinalDynArray correspondances;
    for (const uint32_t s : AServices)
        correspondances.append(ABase.XiRelationCoursServiceGEP->RelationsDeServiceGEP(s));
    ABase.XiRelationCoursServiceGEP->Supprimer(correspondances);
    ABase.XiServiceGEP->Supprimer(AServices);
}
