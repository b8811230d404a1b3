#pragma once

#include "queries/eleves/RequetesVisuLienParente.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// A pupil's guardians in one text, and the family link of a pupil-guardian relation.
class TRequetesVisuRelationEleveResponsable : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuRelationEleveResponsable, TRequetesViVUR)
public:
    TRequetesVisuRelationEleveResponsable(TXiRelationEleveResponsable &ARelations,
                                          TRequetesVisuResponsable &AResponsables,
                                          TRequetesVisuLienParente &ALiens)
        : FRelations(ARelations), FResponsables(AResponsables), FLiens(ALiens) {}

    // AQuels 1 or 2: that guardian in MNP_Civ_Nom; 3: both, "%s et de %s" (AFormeEtDe) or
    // "%s et %s", or the one there is; any other value: "".
    QString StrResponsablesDeEleve(uint32_t AEleve, uint8_t AQuels, bool AFormeEtDe) const;
    QString StrLienParente(uint32_t ARelation) const;

private:
    TXiRelationEleveResponsable &FRelations;
    TRequetesVisuResponsable &FResponsables;
    TRequetesVisuLienParente &FLiens;
};
