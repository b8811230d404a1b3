#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include "core/objets/Interface.h"

#include <cstdint>

// The group service, by the operations the partition service calls of it: the groups built on
// a class's split and their deletion.
struct IServiceGroupesDePartition : IInterface {
    TAV_GUID("{3E7B5D20-C941-4A6F-8B23-E05F1A9C7D48}")
    // One group per part of the class's split; ACreeDansTAV marks them as kept up to date
    // from the timetable.
    virtual void CreerUnGroupeParPartieDedoublement(uint32_t ANumeroClasse, bool ACreeDansTAV) = 0;
    virtual void Supprimer(uint32_t ANumeroGroupe,
                           const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                           const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut) = 0;

protected:
    ~IServiceGroupesDePartition() = default;
};
