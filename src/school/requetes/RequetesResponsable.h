#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TRequetesEleve;
class TXiRelationEleveResponsable;
class TXiResponsable;

// What a guardian's pupils tell of him.
class TRequetesResponsable : public TRequetesViVUR {
    TAV_CLASSE(TRequetesResponsable, TRequetesViVUR)
public:
    TRequetesResponsable(TXiResponsable &AResponsables, TXiRelationEleveResponsable &ARelations,
                         TRequetesEleve &AEleves)
        : FResponsables(AResponsables), FRelations(ARelations), FEleves(AEleves) {}

    // The classes over the school year of every pupil linked to him, whatever the link;
    // {0} when there is none.
    void ClassesDesElevesDeResponsable(TypeEnsembleCardinal &AClasses, uint32_t AResponsable) const;

private:
    TXiResponsable &FResponsables;
    TXiRelationEleveResponsable &FRelations;
    TRequetesEleve &FEleves;
};
