#pragma once

#include "school/previsionnel/GenreDureePrev.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiMEF;
class TXiRelationMatiereMEF;
class TXiRelationRelationsMatiereMEF;
class TXiStructurePRV;

// Whether a subject-MEF relation feeds next year's forecast, and its forecast structure.
class TRequetesRelationMatiereMEF : public TRequetesViVUR {
    TAV_CLASSE(TRequetesRelationMatiereMEF, TRequetesViVUR)
public:
    TRequetesRelationMatiereMEF(TXiRelationMatiereMEF &ARelations,
                                TXiRelationRelationsMatiereMEF &AMeresFilles, TXiMEF &AMEFs,
                                TXiStructurePRV &AStructures)
        : FRelations(ARelations), FMeresFilles(AMeresFilles), FMEFs(AMEFs),
          FStructures(AStructures) {}

    // Active, with hours, of a level's MEF, and without daughter.
    bool EstRelationMatiereMEFPrevue(uint32_t ARelation) const;
    // The structure of the relation's key for that kind of hours: its MEF's level, its
    // subject pair (the mother's subject and its own), modality, discipline, hours of that
    // kind and weighting. False, AStructure unchanged, when the relation or its MEF is
    // missing; else whether that structure exists (AStructure 0 when not).
    bool StructurePRVDeRelation(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                uint32_t &AStructure) const {
        return StructurePRVDeRelation(FRelations, FMEFs, FStructures, ARelation, AGenre,
                                      AStructure);
    }
    // The same matching for a query object holding the three tables.
    static bool StructurePRVDeRelation(const TXiRelationMatiereMEF &ARelations, const TXiMEF &AMEFs,
                                       const TXiStructurePRV &AStructures, uint32_t ARelation,
                                       TypeGenreDureePrev AGenre, uint32_t &AStructure);

private:
    TXiRelationMatiereMEF &FRelations;
    TXiRelationRelationsMatiereMEF &FMeresFilles;
    TXiMEF &FMEFs;
    TXiStructurePRV &FStructures;
};
