#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/cours/OrigineCreationEtiquetteCours.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TRequetesSubstituts;
class TXiCours;
class TXiEtiquetteCours;
class TXiRelationCoursEtiquette;

// The weeks in which a course is changed, and the origin of the label it carries in a week.
class TRequetesEtiquetteCours : public TRequetesViVUR {
    TAV_CLASSE(TRequetesEtiquetteCours, TRequetesViVUR)
public:
    TRequetesEtiquetteCours(TXiEtiquetteCours &AEtiquettes, TXiRelationCoursEtiquette &ARelations,
                            TXiCours &ACours, TRequetesSubstituts &ASubstituts)
        : FEtiquettes(AEtiquettes), FRelations(ARelations), FCours(ACours),
          FSubstituts(ASubstituts) {}

    // Empty for a missing course. A replacement course exists only for its own weeks, so
    // they are its answer; any other course answers the weeks it is not held as planned.
    TypeDomaine DomaineNonAssureDeCours(uint32_t ACours);
    // OCEC_Utilisateur when the course carries no label in that cycle.
    TypeOrigineCreationEtiquetteCours OrigineEtiquetteDeCoursEtCycle(uint32_t ACours,
                                                                     uint32_t ACycle) const;

private:
    TXiEtiquetteCours &FEtiquettes;
    TXiRelationCoursEtiquette &FRelations;
    TXiCours &FCours;
    TRequetesSubstituts &FSubstituts;
};
