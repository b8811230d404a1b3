#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationDisciplineStructurePRV.h"

#include <cstdint>

// "RELATIONDISCIPLINESTRUCTUREPRV": the discipline of one place of a forecast structure (0: none
// chosen); the structure is one of the forecast structures whatever its genre.
struct TypeNetRelationDisciplineStructurePRV {
    uint32_t Ident;
    uint32_t IdentStructure;
    uint32_t IndiceStructure;
    uint32_t IdentDiscipline;
    TypeGenreStructure GenreStructure;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDisciplineStructurePRV, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentStructure), TAV_CHAMP(IndiceStructure),
                             TAV_CHAMP(IdentDiscipline), TAV_CHAMP(GenreStructure))

struct TDescriptionNetRelationDisciplineStructurePRV {
    static const TReferenceVuz<TypeRelationDisciplineStructurePRV,
                               TypeNetRelationDisciplineStructurePRV>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.IndiceStructure = ADe.IndiceStructure;
        AVers.GenreStructure = ADe.GenreStructure;
    }
};

class TNetRelationDisciplineStructurePRV
    : public TNetRelationVuz<TypeRelationDisciplineStructurePRV,
                             TypeNetRelationDisciplineStructurePRV,
                             TDescriptionNetRelationDisciplineStructurePRV> {
    TAV_CLASSE(TNetRelationDisciplineStructurePRV, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, school-management bases from 20.
struct TInstanciateurRelationDisciplineStructurePRV {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
